#!/usr/bin/env bash
# The program's windows on a real desktop: the splash at start-up, the main
# window it opens maximised with its elements in the middle, restoring and
# maximising, "In&fo", and both ways out (E&xit, the window manager's close).
#   windows.sh VELARINE GRAB_SCREEN [all|start-and-exit]   (inside scripts/with-desktop)
# start-and-exit is the short round for unusual screen sizes.
set -uo pipefail
VELARINE=$(realpath "$1")
GRAB=$(realpath "$2")
rounds=${3:-all}
source "$(dirname "$0")/lib.sh"

read -r screen_w screen_h < <(xwininfo -root | awk '/Width:/ {w = $NF} /Height:/ {h = $NF} END {print w, h}')
echo "screen ${screen_w}x${screen_h}"

now() { date +%s%N; }
ms_since() { echo $((($(now) - $1) / 1000000)); }
geometry() { # sets gx gy gw gh: the window's place and size on the screen
  local info
  info=$(xwininfo -id "$1")
  gx=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
  gy=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
  gw=$(awk '/Width:/ {print $NF}' <<<"$info")
  gh=$(awk '/Height:/ {print $NF}' <<<"$info")
}
colour_at() { read -r r g b <<<"$(client_pixel "$1" "$2")"; }
red_at() { colour_at "$@"; ((r > 120 && r > 2 * g && r > 2 * b)); }
blue_at() { colour_at "$@"; ((b > 80 && b > r + 30 && b > g + 20)); }
button_face_at() { colour_at "$@"; ((r > 150 && g > 150 && b > 150)); }

# The splash alone, centred on the screen by real division.
splash_is_centred() {
  local splash
  splash=$(splash_window)
  [[ -n $splash ]] || return 1
  geometry "$splash"
  [[ $gw -eq 400 && $gh -eq 320 && $gx -eq $(((screen_w - 400) / 2)) && $gy -eq $(((screen_h - 320) / 2)) ]]
}

# The heart window's middle (design 414, 216) shows the heart where the layout
# put it; "Shuffle Cards" keeps its left edge.
layout_is_centred() {
  red_at $((414 + dx)) $((216 + dy)) && red_at $((93 + dx)) $((298 + dy)) && button_face_at 47 $((403 + dy))
}

start_and_reach_the_main_window() {
  started=$(now)
  start_velarine
  check "the splash appears at once" wait_splash
  echo "splash after $(ms_since "$started") ms"
  check "the splash is centred" splash_is_centred
  check "the splash is the only window" test "$(windows_titled)" -eq 0

  if [[ $rounds == all ]]; then
    # Before the main window is shown, a click on the picture is ignored.
    xdotool mousemove $((screen_w / 2)) $((screen_h / 2)) click 1
    check "a click on the splash during start-up changes nothing" stays splash_shown
  fi

  wait_main_window || { fail "the main window opens, maximised"; cat "$VELARINE_DESKTOP/velarine.log" >&2; exit 1; }
  local waited
  waited=$(ms_since "$started")
  echo "main window after $waited ms"
  check "the main window comes about six seconds after the start" test "$waited" -ge 5500 -a "$waited" -le 9000
  check "the splash has gone" wait_until 2 not splash_shown
  check "it fills the screen's width" test "$win_w" -eq "$screen_w"
  check "the elements are in the middle of the client area" layout_is_centred
}

exit_within_two_seconds() {
  local what=$1 asked code
  asked=$(now)
  if wait_exit "$velarine_pid" 2; then
    wait "$velarine_pid"
    code=$?
    echo "ended $(ms_since "$asked") ms after $what"
    check "$what: exit code 0" test "$code" -eq 0
  else
    fail "$what: the program ends within two seconds"
    kill "$velarine_pid"
  fi
  check "$what: no window is left" test "$(windows_titled)" -eq 0 -a -z "$(splash_window)"
}

start_and_reach_the_main_window
if ((screen_w > 1024)); then
  check "beyond the background picture its texture goes on, nothing black" blue_at $((win_w - 20)) $((win_h - menu_h - 20))
fi

if [[ $rounds == all ]]; then
  check "at the design place there is only the background" blue_at 414 216
  maximised_dx=$dx

  wmctrl -i -r "$wid" -b remove,maximized_vert,maximized_horz
  wait_until 3 not maximised "$wid" && wait_laid_out
  check "restored: the client area has its design size" test "$win_w" -eq 620 -a $((win_h - menu_h)) -eq 423
  check "restored: every element is back at its design place" layout_is_centred

  wmctrl -i -r "$wid" -b add,maximized_vert,maximized_horz
  wait_until 3 maximised "$wid" && wait_laid_out
  check "maximised again: the elements are in the middle once more" test "$dx" -eq "$maximised_dx"
  check "maximised again: the layout is centred" layout_is_centred

  choose h f # Help, In&fo
  check "In&fo shows the splash" wait_splash
  check "In&fo: the splash is centred" splash_is_centred
  # With the main window visible, a click on the picture hides the splash;
  # In&fo brings it back where it was.
  xdotool mousemove $((screen_w / 2)) $((screen_h / 2)) click 1
  check "a click on the splash hides it" wait_until 2 not splash_shown
  choose h f
  check "In&fo shows the hidden splash again" wait_splash
  check "in the same place" splash_is_centred
  choose_exit
  exit_within_two_seconds "E&xit while the splash is shown"

  # Second run: the window manager closes the main window, the splash shown.
  start_and_reach_the_main_window
  choose h f
  check "In&fo shows the splash again" wait_splash
  wmctrl -i -c "$wid"
  exit_within_two_seconds "closing the main window through the window manager"
else
  choose_exit
  exit_within_two_seconds "E&xit"
fi

finish
