#!/usr/bin/env bash
# The real program: a game interrupted by a visit to the suggestion cards and
# the help panels, then finished, all through mouse and keyboard.
#   card_sets.sh VELARINE GRAB_SCREEN   (run inside scripts/with-desktop)
# With VELARINE_E2E_SHOTS set to a folder, it leaves screenshots there.
set -uo pipefail
VELARINE=$(realpath "$1")
GRAB=$(realpath "$2")
source "$(dirname "$0")/lib.sh"
shots=${VELARINE_E2E_SHOTS:-$VELARINE_DESKTOP}

# The main window, once it is up: the program's caption on a window larger
# than any splash. Start-up may take a few seconds.
wait_main_window() {
  local w width
  for _ in $(seq 300); do
    for w in $(xdotool search --onlyvisible --name "$title" 2>/dev/null); do
      width=$(xwininfo -id "$w" 2>/dev/null | awk '/Width:/ {print $NF}')
      ((${width:-0} >= 600)) && { echo "$w"; return 0; }
    done
    sleep 0.05
  done
  return 1
}

caption_is() { [[ $(xdotool getwindowname "$wid") == "$1" ]]; }

# Alt plus the menu's access key, then the item's.
menu() {
  xdotool windowactivate --sync "$wid" key "alt+$1"
  sleep 0.3
  xdotool key "$2"
  sleep 0.3
}

# The window background, at a corner of the 1024 x 768 picture that no
# element reaches.
background() {
  local r g b x
  x=$((win_w < 1024 ? win_w : 1024))
  read -r r g b <<<"$("$GRAB" pixel $((win_x + x - 8)) $((win_y + menu_h + 8)))"
  case $1 in
    blue) ((b > r + 40 && b > g + 20)) ;;
    grey) ((r < 140 && (r - b) * (r - b) < 400 && (g - b) * (g - b) < 400)) ;;
  esac
}

screen() { "$GRAB" save "$1"; }
no_message() { test "$(windows_titled)" -eq "$1"; }

start_velarine
wid=$(wait_main_window) || { fail "the main window opens"; cat "$VELARINE_DESKTOP/velarine.log" >&2; exit 1; }
sleep 0.5 # the window manager maximises it after the first show
measure_window "$wid"
check "the menu bar is measured" test -n "$menu_h"

click_shuffle
for card in 1 2 3; do
  click_heart
  check "card $card: on show" card_shown
done
screen "$shots/before_visit.png"

menu c s
check "Suggestion Cards: the caption" caption_is "Suggestion Cards"
check "Suggestion Cards: the grey background" background grey
check "Suggestion Cards: no card yet" not card_shown
click_heart
check "the suggestion heart shows a card" card_shown
screen "$shots/suggestion_mode.png"
for _ in 1 2 3; do
  cp "$shots/suggestion_mode.png" "$shots/previous.png"
  click_heart
  screen "$shots/suggestion_mode.png"
  check "each click shows another suggestion card" not cmp -s "$shots/previous.png" "$shots/suggestion_mode.png"
done

click_shuffle
check "Shuffle Cards in suggestion mode: no message" no_message 0
check "Shuffle Cards in suggestion mode: the card panel hides" not card_shown
click_heart
check "after the shuffle the heart shows a card" card_shown

menu h i
check "Instructions: the panel opens" card_shown
screen "$shots/instructions.png"
menu h a
check "About: the panel opens" card_shown
screen "$shots/about.png"
check "About replaces Instructions" not cmp -s "$shots/instructions.png" "$shots/about.png"
menu h i

menu c g
check "Game Cards: the caption" caption_is "Velarine Version 3.0"
check "Game Cards: the blue background" background blue
screen "$shots/after_visit.png"
check "Game Cards: the board as it was left, the same card on show" cmp -s "$shots/before_visit.png" "$shots/after_visit.png"

for card in 4 5 6 7 8 9 10; do
  click_heart
  check "card $card: on show" card_shown
  check "card $card: no message" no_message 1
done
click_heart
check "after the tenth card: the closing message" wait_windows 2
answer_message "$wid"
check "the closing message closes" wait_windows 1

choose_exit "$wid"
check "E&xit ends the program" wait_exit "$velarine_pid"

finish
