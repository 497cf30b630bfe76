#!/usr/bin/env bash
# A deck and the cards chosen together last for the run: the program, played
# with a deck to a timed card's alarm, through a round of Choose Cards
# Together and a game of the cards it left, and ended, writes no file. Every
# call that could write, create, rename or remove one is traced with strace;
# only attempts that failed (such as making a folder that is already there)
# may show.
#   nothing_written.sh VELARINE GRAB_SCREEN   (inside scripts/with-desktop)
set -uo pipefail
VELARINE=$(realpath "$1")
GRAB=$(realpath "$2")
source "$(dirname "$0")/lib.sh"
scratch=$VELARINE_DESKTOP
use_runtime_folder

deck=$scratch/ours.velarine
for n in $(seq 10); do echo "Our card $n {0:05}"; done >"$deck"

trace=$scratch/trace.txt
# LeakSanitizer cannot look at a process that is traced and says so at exit;
# the sanitized build's other tests check for leaks.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
calls=open,openat,openat2,creat,rename,renameat,renameat2,unlink,unlinkat,rmdir,mkdir,mkdirat,link,linkat,symlink,symlinkat,truncate,mknod,mknodat
(cd "$(dirname "$VELARINE")" && exec strace -f -qq -e trace="$calls" -o "$trace" "$VELARINE" "$deck") \
  >"$scratch/velarine.log" 2>&1 &
velarine_pid=$!
wait_main_window || { fail "the main window opens under strace"; finish; }
click_shuffle
reveal_card
check "the first card is timed" timer_panel_is navy
click_start
check "its alarm flashes" wait_until 10 timer_panel_is red
check "and ends" wait_until 3 timer_panel_is navy

# A round of Choose Cards Together by keyboard: the first partner turns the
# first card down, the second leaves every card at Yes; then a new game, of
# the nine cards left.
consent_window() { xdotool search --onlyvisible --name '^Choose Cards Together$' 2>/dev/null | head -n1; }
consent_open() { [[ -n $(consent_window) ]]; }
consent_keys() { # one key at a time, each step's page made before the next
  local key
  for key in "$@"; do
    xdotool windowactivate --sync "$(consent_window)" key "$key"
    sleep 0.3
  done
}
xdotool windowactivate --sync "$wid" key ctrl+shift+y
check "Ctrl+Shift+Y opens Choose Cards Together" wait_until 5 consent_open
consent_keys Return n Return Return Return # privacy, card 1 No, Done, hand-over, Done: the result
check "the round ends with Play These Cards" consent_open
consent_keys Return
check "and its window closes" wait_until 5 not consent_open
choose f n # New Game: the game under way kept its ten cards
click_shuffle
for card in $(seq 9); do check "card $card of the agreed nine" reveal_card; done
click_heart
check "after the ninth: the closing message" wait_windows 2
answer_message "$wid"
check "which closes" wait_windows 1
choose_exit "$wid"
check "E&xit ends the program" wait_exit "$velarine_pid" 10

check "the deck was read" grep -qF "\"$deck\", O_RDONLY" "$trace"
check "and the program said nothing about it" test ! -s "$scratch/velarine.log"
# A call that succeeded and writes: any of the calls above but an open
# without a writing flag.
written=$(awk '!/= -1 / && (!/open/ || /O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND/) && /\(/' "$trace")
check "no file written, made or removed" test -z "$written"
[[ -n $written ]] && echo "$written" >&2

finish
