#!/usr/bin/env bash
# The program's windows on a real desktop: the splash at start-up, the main
# window it opens maximised with its elements in the middle, restoring and
# maximising, "In&fo" in front of the main window by keyboard and by mouse,
# and both ways out (E&xit, the window manager's close).
#   windows.sh VELARINE GRAB_SCREEN [all|start-and-exit]   (inside scripts/with-desktop)
# start-and-exit is the short round for unusual screen sizes.
set -uo pipefail
VELARINE=$(realpath "$1")
GRAB=$(realpath "$2")
rounds=${3:-all}
source "$(dirname "$0")/lib.sh"

exit_within_two_seconds() {
  local what=$1 asked code
  asked=$(now_ns)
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

[[ $rounds == all ]] || click_during_start_up=no
start_and_reach_the_main_window
echo "screen ${screen_w}x${screen_h}"
if ((screen_w > 1024)); then
  check "beyond the background picture its texture goes on, nothing black" blue_at $((win_w - 20)) $((win_h - menu_h - 20))
fi

if [[ $rounds == all ]]; then
  restore_and_maximise
  info_round
  choose h f
  check "In&fo shows the splash once more" wait_splash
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
