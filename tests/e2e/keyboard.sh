#!/usr/bin/env bash
# The real program played with the keyboard alone: the players' names through
# the File menu's access keys, the shuffle, the whole deck and its closing
# message with Space and Enter on the heart, the thirty-second card started
# through Tab and Space and run to its alarm, and a visit to the suggestion
# cards and back. Nothing but key presses reach the program.
#   keyboard.sh VELARINE GRAB_SCREEN   (run inside scripts/with-desktop)
set -uo pipefail
VELARINE=$(realpath "$1")
GRAB=$(realpath "$2")
source "$(dirname "$0")/lib.sh"
scratch=$VELARINE_DESKTOP

caption_is() { [[ $(xdotool getwindowname "$wid") == "$1" ]]; }
program_windows() { xdotool search --onlyvisible --pid "$velarine_pid" 2>/dev/null | wc -l; }
more_windows_than() { (($(program_windows) > $1)); }
full_width() { [[ $(xwininfo -id "$wid" | awk '/Width:/ {print $NF}') -eq 1024 ]]; }
dialog_open() { xdotool search --onlyvisible --name '^Choose Players Names$' >/dev/null 2>&1; }

# Alt and the menu's access key, then the item's once the menu is open.
menu() {
  local before
  before=$(program_windows)
  xdotool key "alt+$1"
  wait_until 2 more_windows_than "$before" || return 1
  xdotool key "$2"
}

# What the heart button and the card panel show, for comparing.
heart_shot() { client_grab $((43 + dx)) $((248 + dy)) 100 100 "$scratch/$1.png"; }
card_shot() { client_grab $((294 + dx)) $((139 + dy)) 250 73 "$scratch/$1.png"; }
same() { cmp -s "$scratch/$1.png" "$scratch/$2.png"; }
heart_at_rest() { heart_shot now && same now "rest-$1"; }
ring_on() { heart_shot now && ! same now without-ring; }
card_changed() { card_shot now && ! same now card; }


# The press animation: the pressed picture 80 ms after the click, the heart
# at rest 80 ms later. A look may miss the pressed picture; by the time it
# has looked for 0.3 s the animation is over.
animation_over() {
  wait_until 0.3 not heart_at_rest "$1"
  wait_until 2 heart_at_rest "$1"
}

# Space on the heart: a new card, no message, and the heart at rest again.
reveal() {
  card_shot card
  xdotool key space
  wait_until 2 card_changed && windows_are 1 && animation_over blue
}

# On a timed card: Tab round past the card panel and "Shuffle Cards" to
# "Start Timer", Space. The three-minute cards drop from 3:00 to 2:59 at once,
# the thirty-second card shows 0:30 for its first whole second: digits
# unchanged for 600 ms tell it apart, and that one is run to its alarm. Then
# Tab on to the heart.
digits_changed() { digits after && ! same before after; }
start_timer() {
  xdotool key Tab Tab Tab
  digits before
  xdotool key space
  local pressed
  pressed=$(date +%s.%N)
  if ! wait_until 0.6 digits_changed; then
    echo "the thirty-second card: waiting for its alarm"
    check "the thirty-second card turns red at its end" wait_until 35 timer_panel_is red
    local red_after
    red_after=$(seconds_since "$pressed")
    check "thirty-one seconds after Start Timer, as the clock runs down past 0:00 ($red_after s)" \
      between "$red_after" 30.5 32.5
    check "and navy again a second later" wait_until 2 timer_panel_is navy
    alarm_run=yes
  fi
  check "Start Timer takes the Space: no message" windows_are 1
  xdotool key Tab
}

start_velarine
wait_main_window || { fail "the main window opens, maximised"; cat "$scratch/velarine.log" >&2; exit 1; }
check "at the screen's full width" full_width

# The names: Alt+F, C; each name typed into its box, Tab to Ok, Space.
check "Choose Player Names opens with Alt+F, C" menu f c
check "the names dialog is up" wait_until 5 dialog_open
xdotool type --delay 20 Ann
xdotool key Tab
xdotool type --delay 20 Ben
xdotool key Tab space
check "Ok closes the dialog" wait_until 5 not dialog_open

# "Shuffle Cards" has the focus; Tab goes on to the heart.
xdotool key space
check "Space on Shuffle Cards deals: no message" stays windows_are 1
check "the turn label shows" wait_until 2 turn_label_shown
heart_shot without-ring
xdotool key Tab
check "Tab: the ring shows around the heart" wait_until 2 ring_on
heart_shot rest-blue

alarm_run=no
for number in $(seq 10); do
  check "card $number: Space reveals it, with no message" reveal
  timer_panel_is navy && [[ $alarm_run == no ]] && start_timer
done
check "the thirty-second card came and rang" test "$alarm_run" = yes

xdotool key space
check "the eleventh Space: the closing message" wait_windows 2
xdotool key Return
check "Enter closes it" wait_windows 1
check "the focus is back on the heart, at rest" animation_over blue
xdotool key Return
check "Enter on the heart: the closing message again" wait_windows 2
xdotool key Return
check "closed again" wait_windows 1

# A visit to the suggestion cards: their heart takes the focus, and back.
check "Alt+C, S: the suggestion cards" menu c s
check "their caption" wait_until 2 caption_is "Suggestion Cards"
card_shot card
xdotool key space
check "Space on the suggestion heart shows a suggestion card" wait_until 2 card_changed
check "Alt+C, G: back to the game cards" menu c g
check "their caption" wait_until 2 caption_is "$main_title"
check "the focus is on the game heart" animation_over blue
xdotool key space
check "the deck is still finished: the closing message" wait_windows 2
xdotool key Return
check "closed" wait_windows 1

check "Alt+F, X" menu f x
check "E&xit ends the program" wait_exit "$velarine_pid"

finish
