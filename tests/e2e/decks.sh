#!/usr/bin/env bash
# Own decks in the real program. A deck named on the command line is played
# through: ten of its cards, its one timed card (five seconds) run to its
# alarm, the closing message. A deck that cannot be used is told in a
# message box over the main window and on the terminal; then the built-in
# game plays. A deck on standard input is read before any window shows.
#   decks.sh VELARINE GRAB_SCREEN   (inside scripts/with-desktop)
set -uo pipefail
VELARINE=$(realpath "$1")
GRAB=$(realpath "$2")
source "$(dirname "$0")/lib.sh"
scratch=$VELARINE_DESKTOP
log=$scratch/velarine.log

use_runtime_folder
export QT_LOGGING_RULES="velarine.deck=true"

deck=$scratch/ours.velarine
write_five_second_deck "$deck"

start_velarine "$deck"
wait_main_window || { fail "the main window opens with a deck"; finish; }
check "the deck is read" grep -qF "velarine.deck: read $deck with 10 game cards (1 timed), 0 suggestion cards" "$log"

play_five_second_deck
choose_exit "$wid"
check "E&xit ends the program" wait_exit "$velarine_pid"
check "it said nothing but what it read" test -z "$(grep -v '^velarine\.deck: ' "$log")"

# A bad time on line 2: refused, and the built-in game plays. Qt's own
# options go on working beside a deck.
bad=$scratch/bad.velarine
printf 'One card\nTwo cards {3:5}\n' >"$bad"
start_velarine -name velarine "$bad"
wait_main_window || { fail "the main window opens after a bad deck"; finish; }
check "a message box over the main window" wait_windows 2
refusal="velarine: cannot use the deck $bad: line 2: the card ends in {3:5}"
check "the terminal hears of it too" grep -qF "$refusal" "$log"
check "on one line" test "$(grep -c '^velarine: ' "$log")" -eq 1
answer_message "$wid"
check "the message closes" wait_windows 1
click_shuffle
check "the built-in game: the shuffle shows no message" test "$(windows_titled)" -eq 1
timed=0
for card in $(seq 10); do
  reveal_card
  check "built-in card $card: the card panel is on show" card_shown
  timer_panel_is navy && timed=$((timed + 1))
done
check "the built-in three timed cards" test "$timed" -eq 3
choose_exit "$wid"
check "E&xit ends the program" wait_exit "$velarine_pid"

# A deck from standard input ("-"), through a pipe that stays open: the
# program reads it as any command-line tool does, before any window shows, so
# no window waits on the pipe. Once the pipe ends, the splash and the main
# window come, the deck in use.
input=$scratch/input
mkfifo "$input"
exec 7<>"$input" # a writer that keeps the pipe open
# Started here, not by start_velarine: a command put in the background takes
# its standard input from /dev/null unless its own redirection says otherwise;
# and without the writer's descriptor, which would keep the pipe from ending.
(cd "$(dirname "$VELARINE")" && exec "$VELARINE" - 7>&-) <"$input" >"$log" 2>&1 &
velarine_pid=$!
check "no window shows while standard input is read" stays not splash_shown
check "nor the main window" test "$(windows_titled)" -eq 0
cat "$deck" >&7
exec 7>&-
wait_main_window || fail "the main window opens once standard input ends"
check "the deck from standard input is in use" grep -qF "velarine.deck: read - with 10 game cards (1 timed), 0 suggestion cards" "$log"
check "nothing about a terminal: the pipe is none" not grep -qF "Ctrl-D" "$log"
choose_exit "$wid"
check "E&xit ends the program" wait_exit "$velarine_pid"

finish
