#!/usr/bin/env bash
# Pass This Card and the levels in the real program: a deck of three levels
# named on the command line, cards passed by the menu, by the key and by the
# heart's action for a screen reader, then a game of one level chosen in the
# Levels submenu (pass_and_levels.py plays, through the keyboard and AT-SPI).
#   pass_and_levels.sh VELARINE   (run inside scripts/with-desktop)
set -uo pipefail
VELARINE=$(realpath "$1")
source "$(dirname "$0")/lib.sh"

check "the accessibility bus is up" start_accessibility_bus

deck=$VELARINE_DESKTOP/levels.velarine
{
  echo "# Three levels of eight cards, and two cards of no level."
  for level in gentle warm hot; do
    echo "[game cards: $level]"
    for n in $(seq 8); do echo "${level^} $n"; done
  done
  echo "[game cards]"
  echo "Always 1"
  echo "Always 2"
} >"$deck"

/usr/bin/python3 "$(dirname "$0")/pass_and_levels.py" "$a11y/ready" &
player=$!
wait_until 10 test -s "$a11y/ready"
start_velarine "$deck"
wait "$player"
code=$?
check "the cards are passed and the levels chosen as the players do" test "$code" -eq 0
check "E&xit ends the program" wait_exit "$velarine_pid"
kill "$velarine_pid" 2>/dev/null

finish
