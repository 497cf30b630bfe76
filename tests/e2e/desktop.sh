#!/usr/bin/env bash
# The paths players take most, in one start of the real program, under
# whichever window manager scripts/with-desktop runs (mutter and KWin; openbox
# has a test of its own for each): the splash at start-up and the main window
# it opens; restoring and maximising; In&fo in front of the main window by
# keyboard and by mouse, leaving it the keyboard; the names dialog; a whole
# game of an own deck with its five-second card run to its alarm; E&xit.
#   desktop.sh VELARINE GRAB_SCREEN   (inside scripts/with-desktop --wm WM --size 1920x1080)
set -uo pipefail
VELARINE=$(realpath "$1")
GRAB=$(realpath "$2")
source "$(dirname "$0")/lib.sh"

echo "window manager: ${VELARINE_WM:-openbox}"
use_runtime_folder
deck=$VELARINE_DESKTOP/ours.velarine
write_five_second_deck "$deck"

start_and_reach_the_main_window "$deck"
check "the ground reaches the far corner, nothing black" blue_at $((win_w - 20)) $((win_h - menu_h - 20))
restore_and_maximise
info_round

check "Choose Player Names opens with Alt+F, C" choose f c
check "the names dialog is up" wait_until 5 names_dialog_open
check "the dialog is centred on the screen by its outer size" wait_until 3 names_dialog_centred
xdotool type --delay 20 Ann
xdotool key Tab
xdotool type --delay 20 Ben
xdotool key Tab space
check "Ok closes the dialog" wait_until 5 not names_dialog_open

click_heart
check "heart before shuffling: the shuffle prompt" wait_windows 2
answer_message "$wid"
check "the prompt closes with Enter" wait_windows 1
play_five_second_deck
check "the turn label shows" turn_label_shown

choose_exit
check "E&xit ends the program" wait_exit "$velarine_pid"
wait "$velarine_pid"
check "with exit code 0" test $? -eq 0

finish
