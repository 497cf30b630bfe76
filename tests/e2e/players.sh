#!/usr/bin/env bash
# The players' names on the real program: the dialog while it is open (the
# main window cannot be closed or used), closed by its title bar, names
# entered after both refusals, a whole deck with the turn label alternating,
# and E&xit afterwards ending the process with code 0.
#   players.sh VELARINE GRAB_SCREEN   (run inside scripts/with-desktop)
set -uo pipefail
VELARINE=$(realpath "$1")
GRAB=$(realpath "$2")
source "$(dirname "$0")/lib.sh"

first=Ann
second=WWWWWWWWWWWWWWWWWWWW # twenty wide letters: the turn label grows to show them

open_dialog() {
  choose f c
  wait_until 5 names_dialog_open
}

# Where the design layout lies on the screen: at the client area's corner, or
# centred in it once the layout pass moves it. The heart button's white face
# tells which.
light() { local r g b; read -r r g b <<<"$1"; ((r > 180 && g > 180 && b > 180)); }
locate_layout() {
  local try
  for try in "0 0" "$(((win_w - 620) / 2)) $(((win_h - menu_h - 423) / 2))"; do
    read -r off_x off_y <<<"$try"
    light "$("$GRAB" pixel $((win_x + off_x + 60)) $((win_y + menu_h + off_y + 298)))" && return 0
  done
  return 1
}

# Whether some pixel of a short column across the turn label's top border, at
# design position x, is the label's light grey.
grey_near_label_top() {
  local x=$1
  "$GRAB" column $((win_x + off_x + x)) $((win_y + menu_h + off_y + 189)) 9 |
    awk '$1 > 180 && $2 > 180 && $3 > 180 { found = 1 } END { exit !found }'
}

# The turn label as the players see it: hidden, the first name (in the designed
# box) or the second (wider than the box).
turn_label() {
  if ! grey_near_label_top 91; then echo hidden
  elif grey_near_label_top 166; then echo "$second"
  else echo "$first"; fi
}

turn_label_is() { [[ $(turn_label) == "$1" ]]; }

start_velarine
wait_main_window ||
  { fail "the main window opens within 15 s"; cat "$VELARINE_DESKTOP/velarine.log" >&2; exit 1; }
wait_until 5 not splash_shown
check "the design layout is found" locate_layout
check "no names: no turn label" test "$(turn_label)" = hidden

# While the dialog is on screen the main window takes no input: neither the
# window manager's close nor a click on the File menu reaches it, so E&xit
# cannot be chosen. The dialog then closes by its title bar, changing nothing.
check "Choose Player Names opens the dialog" open_dialog
# The dialog is centred again once the window manager has framed it.
check "the dialog is centred on the screen by its outer size" wait_until 3 names_dialog_centred
wmctrl -i -c "$wid"
xdotool mousemove $((win_x + 18)) $((win_y + menu_h / 2)) click 1
check "the File menu does not open" stays not menu_open
check "the main window stays while the dialog is open" kill -0 "$velarine_pid"
check "the dialog stays too" names_dialog_open
wmctrl -i -c "$(names_dialog)"
check "the title bar's close closes the dialog" wait_until 5 not names_dialog_open
check "and the program goes on" kill -0 "$velarine_pid"
check "still no turn label" test "$(turn_label)" = hidden

# Ok with both boxes empty asks for each name in turn and leaves the focus in
# the second box, where the second name is typed.
check "the dialog opens afresh" open_dialog
xdotool key Tab Tab space
check "Ok with empty boxes asks for player 1" wait_windows 2
answer_message "$wid"
check "then for player 2" wait_until 5 windows_are 2
answer_message "$wid"
check "the dialog stays open" wait_until 2 windows_are 1
xdotool windowactivate --sync "$(names_dialog)"
xdotool type --delay 20 "$second"
xdotool key shift+Tab
xdotool type --delay 20 "$first"
xdotool key Tab Tab Return Escape
check "Enter and Escape leave the dialog open" stays names_dialog_open
xdotool key space
check "Ok with both names closes the dialog" wait_until 5 not names_dialog_open
check "the label names player 1" wait_until 2 turn_label_is "$first"

# A whole deck: player 1's name with the shuffle and on odd cards, player 2's
# on even cards and after the closing click; the next shuffle is player 1's.
# A shuffle shows nothing else, so the label is read once it names the player
# expected; if it never does, the label as it is goes into the record.
click_shuffle
wait_until 1 turn_label_is "$first"
seen=$(turn_label)
for card in $(seq 10); do
  reveal_card
  seen+=" $(turn_label)"
done
click_heart
check "the closing message" wait_windows 2
answer_message "$wid"
wait_windows 1
seen+=" $(turn_label)"
click_shuffle
wait_until 1 turn_label_is "$first"
seen+=" $(turn_label)"
expected="$first"
for card in $(seq 5); do expected+=" $first $second"; done
expected+=" $second $first"
echo "turn label: $seen"
check "the turn label alternates through the deck" test "$seen" = "$expected"

"$GRAB" save "$VELARINE_DESKTOP/players.png" 2>/dev/null
choose_exit
check "E&xit after the dialog was used ends the program" wait_exit "$velarine_pid"
wait "$velarine_pid"
check "with exit code 0" test $? -eq 0

finish
