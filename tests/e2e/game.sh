#!/usr/bin/env bash
# The real program, played through a whole game with mouse and keyboard.
#   game.sh VELARINE GRAB_SCREEN   (run inside scripts/with-desktop)
set -uo pipefail
VELARINE=$(realpath "$1")
GRAB=$(realpath "$2")
source "$(dirname "$0")/lib.sh"

# Without a display the program says so in one line and how to run it anyway.
message=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$VELARINE" 2>&1)
code=$?
check "no display: exit code 1" test "$code" -eq 1
check "no display: one line naming xvfb-run" test "$(wc -l <<<"$message")" -eq 1 -a -n "$(grep xvfb-run <<<"$message")"

start_velarine
wait_main_window || { fail "the main window opens, maximised"; cat "$VELARINE_DESKTOP/velarine.log" >&2; exit 1; }
check "it fills the screen's width" test "$win_w" -eq 1024
check "the menu bar is measured" test -n "$menu_h"

click_heart
check "heart before shuffling: the shuffle prompt" wait_windows 2
answer_message "$wid"
check "the prompt closes with Enter" wait_windows 1
check "no card is shown" not card_shown

click_shuffle
check "shuffling shows no message" stays windows_are 1
for card in $(seq 10); do
  check "card $card: a new card shows" reveal_card
  check "card $card: no message" windows_are 1
  check "card $card: the card panel is on show" card_shown
done

click_heart
check "after the tenth card: the closing message" wait_windows 2
answer_message "$wid"
check "the closing message closes" wait_windows 1
check "the tenth card stays on show" card_shown

choose_exit
check "E&xit ends the program" wait_exit "$velarine_pid"

finish
