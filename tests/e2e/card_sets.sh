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

caption_is() { [[ $(xdotool getwindowname "$wid") == "$1" ]]; }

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
screen_is() { screen "$VELARINE_DESKTOP/screen-now.png" && cmp -s "$1" "$VELARINE_DESKTOP/screen-now.png"; }

start_velarine
wait_main_window || { fail "the main window opens"; cat "$VELARINE_DESKTOP/velarine.log" >&2; exit 1; }
check "the menu bar is measured" test -n "$menu_h"

click_shuffle
for card in 1 2 3; do
  check "card $card: a new card shows" reveal_card
  check "card $card: on show" card_shown
done
screen "$shots/before_visit.png"

choose c s
check "Suggestion Cards: the caption" wait_until 2 caption_is "Suggestion Cards"
check "Suggestion Cards: the grey background" wait_until 2 background grey
check "Suggestion Cards: no card yet" not card_shown
check "the suggestion heart shows a card" reveal_card
check "on the card panel" card_shown
screen "$shots/suggestion_mode.png"
for _ in 1 2 3; do
  check "each click shows another suggestion card" reveal_card
done
screen "$shots/suggestion_mode.png"

check "Shuffle Cards in suggestion mode: the card panel hides" changes_card click_shuffle
check "it is hidden" not card_shown
check "and no message" windows_are 0
check "after the shuffle the heart shows a card" reveal_card
check "on the card panel" card_shown

check "Instructions: the panel opens" changes_card choose h i
check "on the card panel's place" card_shown
screen "$shots/instructions.png"
check "About replaces Instructions" changes_card choose h a
check "on the card panel's place" card_shown
screen "$shots/about.png"
choose h i

choose c g
check "Game Cards: the caption" wait_until 2 caption_is "$main_title"
check "Game Cards: the blue background" wait_until 2 background blue
check "Game Cards: the board as it was left, the same card on show" wait_until 2 screen_is "$shots/before_visit.png"
screen "$shots/after_visit.png"

for card in 4 5 6 7 8 9 10; do
  check "card $card: a new card shows" reveal_card
  check "card $card: on show" card_shown
  check "card $card: no message" windows_are 1
done
click_heart
check "after the tenth card: the closing message" wait_windows 2
answer_message "$wid"
check "the closing message closes" wait_windows 1

choose_exit
check "E&xit ends the program" wait_exit "$velarine_pid"

finish
