#!/usr/bin/env bash
# Choose Cards Together in the real program, with the built-in cards: a whole
# round by the keyboard alone (xdotool), one card turned down by the first
# partner and another left at Maybe by both, the window read through AT-SPI
# at each step, then games in which neither card ever comes
# (choose_cards.py plays and reads).
#   choose_cards.sh VELARINE   (run inside scripts/with-desktop)
set -uo pipefail
VELARINE=$(realpath "$1")
source "$(dirname "$0")/lib.sh"

check "the accessibility bus is up" start_accessibility_bus

/usr/bin/python3 "$(dirname "$0")/choose_cards.py" "$a11y/ready" &
player=$!
wait_until 10 test -s "$a11y/ready"
start_velarine
wait "$player"
code=$?
check "a round of choices by keyboard, and games of the agreed cards alone" test "$code" -eq 0
check "E&xit ends the program" wait_exit "$velarine_pid"
kill "$velarine_pid" 2>/dev/null

finish
