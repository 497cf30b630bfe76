#!/usr/bin/env bash
# The File menu's deck commands in the real program, with the keyboard alone.
# A sample deck opened through File > Open Deck and its dialog is played. Ten
# cards typed in File > Edit Cards are used, played (their one timed card
# tells them from the built-in deal's three) and saved with Save As; under
# strace, that save is the one file the run writes. A second run opens the
# saved file with Ctrl+O and plays it.
#   deck_editor.sh VELARINE GRAB_SCREEN   (inside scripts/with-desktop)
set -uo pipefail
VELARINE=$(realpath "$1")
GRAB=$(realpath "$2")
source "$(dirname "$0")/lib.sh"
scratch=$VELARINE_DESKTOP
log=$scratch/velarine.log
use_runtime_folder
export QT_LOGGING_RULES="velarine.deck=true"

window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1; }
shown() { [[ -n $(window_named "$1") ]]; }
# Types a file's path into the file dialog on show and takes it: Alt+N
# goes to its "File name" box wherever the focus is.
answer_file_dialog() {
  wait_until 5 shown "$1" || return 1
  xdotool windowactivate --sync "$(window_named "$1")" key alt+n ctrl+a type --delay 5 "$2"
  xdotool key Return
}
# Plays a deal of ten; says how many of its cards were timed.
play_a_deal() {
  local timed=0
  click_shuffle
  for card in $(seq 10); do
    reveal_card
    card_shown || fail "card $card on show"
    timer_panel_is navy && timed=$((timed + 1))
  done
  click_heart
  wait_windows 2 && answer_message "$wid"
  wait_windows 1
  echo "$timed"
}

# 1. A sample deck through the File menu and its dialog, played.
start_velarine
wait_main_window || { fail "the main window opens"; finish; }
choose f o
check "File > Open Deck opens its dialog" wait_until 5 shown "Open Deck"
samples=$("$VELARINE" --help | sed -n 's/^Sample decks: //p')
[[ -n $samples ]] || samples=$(realpath "$(dirname "$0")/../../assets/decks")
answer_file_dialog "Open Deck" "$samples/playful.velarine"
check "the sample deck is read" wait_until 5 grep -qF "velarine.deck: read $samples/playful.velarine with" "$log"
timed=$(play_a_deal)
check "its deal is played" test -n "$timed"
choose_exit "$wid"
check "E&xit ends the program" wait_exit "$velarine_pid"

# 2. Ten cards typed in the editor, used, played and saved, under strace.
saved=$scratch/typed.velarine
trace=$scratch/trace.txt
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
calls=open,openat,openat2,creat,rename,renameat,renameat2,unlink,unlinkat,rmdir,mkdir,mkdirat,link,linkat,symlink,symlinkat,truncate,mknod,mknodat
(cd "$(dirname "$VELARINE")" && exec strace -f -qq -e trace="$calls" -o "$trace" "$VELARINE") >"$log" 2>&1 &
velarine_pid=$!
wait_main_window || { fail "the main window opens under strace"; finish; }
choose f e
check "File > Edit Cards opens the editor" wait_until 5 shown "Edit Cards"
editor=$(window_named "Edit Cards")
xdotool windowactivate --sync "$editor" key ctrl+a Delete
xdotool type --delay 5 "[game cards]"
for n in $(seq 9); do xdotool key Return type --delay 5 "Typed card $n"; done
xdotool key Return type --delay 5 "Typed quick kiss {0:05}"
xdotool key alt+u
check "Use These Cards puts them in use" wait_until 5 grep -qF "in use: (the deck editor)" "$log"
xdotool key alt+s
answer_file_dialog "Save Deck As" "$saved"
check "Save As writes the file" wait_until 5 test -s "$saved"
check "as typed" test "$(grep -c '^Typed ' "$saved")" -eq 10
xdotool key alt+c
check "a saved editor closes without a question" wait_until 5 not shown "Edit Cards"
timed=$(play_a_deal)
check "the next deal is the typed cards: one timed card ($timed)" test "$timed" = 1
choose_exit "$wid"
check "E&xit ends the program" wait_exit "$velarine_pid" 10
# What succeeded and writes: the save's new file (named beside the old
# name, or made unnamed in its folder) and its rename over it; nothing else.
written=$(awk '!/= -1 / && (!/open/ || /O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND/) && /\(/' "$trace")
others=$(grep -vF "$saved" <<<"$written" | grep -vE "\"$scratch/?\", .*O_TMPFILE")
check "the save is the one file written" test -n "$written" -a -z "$others"
[[ -n $others ]] && echo "$others" >&2

# 3. A second run opens the saved file with Ctrl+O and plays it.
start_velarine
wait_main_window || { fail "the main window opens again"; finish; }
xdotool windowactivate --sync "$wid" key ctrl+o
answer_file_dialog "Open Deck" "$saved"
check "the saved deck is read" wait_until 5 grep -qF "velarine.deck: read $saved with 10 game cards (1 timed)" "$log"
timed=$(play_a_deal)
check "and played: one timed card ($timed)" test "$timed" = 1
choose_exit "$wid"
check "E&xit ends the program" wait_exit "$velarine_pid"

finish
