# Helpers for driving the real program on the desktop of scripts/with-desktop.
# Needs VELARINE (the executable) and GRAB (grab-screen) set by the caller.

title='^Velarine Version 3\.0$'
splash_title='^Intro$'
failures=0

fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }
check() { local what=$1; shift; if "$@"; then pass "$what"; else fail "$what"; fi; }
not() { ! "$@"; }

# Starts the program from the folder it lies in, where time.wav is.
start_velarine() {
  (cd "$(dirname "$VELARINE")" && exec "$VELARINE") >"$VELARINE_DESKTOP/velarine.log" 2>&1 &
  velarine_pid=$!
}

windows_titled() { xdotool search --onlyvisible --name "$title" 2>/dev/null | wc -l; }

# Waits until exactly n windows carry the program's caption (the main window
# and, while one is open, a message box).
wait_windows() {
  local n=$1
  for _ in $(seq 100); do [[ $(windows_titled) -eq $n ]] && return 0; sleep 0.05; done
  return 1
}

main_window() { xdotool search --onlyvisible --name "$title" | head -n1; }
splash_window() { xdotool search --onlyvisible --name "$splash_title" 2>/dev/null | head -n1; }

# The splash opens the main window about six seconds after the start.
wait_main_window() {
  for _ in $(seq 300); do [[ $(windows_titled) -ge 1 ]] && return 0; sleep 0.05; done
  return 1
}

# Client origin of the main window on the screen, and the menu bar's height:
# the first row of its left column that shows the blue background. dx and dy
# are how far the layout has moved the elements from their design places to
# keep them in the middle of the client area.
measure_window() {
  local wid=$1 info
  info=$(xwininfo -id "$wid")
  win_x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
  win_y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
  win_w=$(awk '/Width:/ {print $NF}' <<<"$info")
  win_h=$(awk '/Height:/ {print $NF}' <<<"$info")
  menu_h=$("$GRAB" column $((win_x + 615)) "$win_y" 80 2>/dev/null |
    awk '$3 > $1 + 40 && $3 > $2 + 20 { print NR - 1; exit }')
  dx=$(((win_w - 620) / 2))
  dy=$(((win_h - ${menu_h:-0} - 423) / 2))
}

# Screen position of a point given in the client area's design pixels.
click_at() {
  xdotool mousemove $((win_x + $1)) $((win_y + menu_h + $2)) click 1
  sleep 0.45 # the press animation takes 160 ms; a click within 400 ms on the same spot is a double-click
}

click_heart() { click_at $((93 + dx)) $((298 + dy)); }
click_shuffle() { click_at 47 $((403 + dy)); } # "Shuffle Cards" moves only up and down

# "R G B" of a point in the client area's pixels.
client_pixel() { "$GRAB" pixel $((win_x + $1)) $((win_y + menu_h + $2)) 2>/dev/null; }
# A PNG of the rectangle X Y W H of the client area, in its pixels.
client_grab() { "$GRAB" save "$5" $((win_x + $1)) $((win_y + menu_h + $2)) "$3" "$4" 2>/dev/null; }

# The card panel is on show when its top-left margin has the panel's rust colour.
card_shown() {
  read -r r g b <<<"$(client_pixel $((296 + dx)) $((141 + dy)))"
  ((r > 150 && r < 215 && g > 45 && g < 95 && b < 45))
}

# The timer panel's ground below the digits is red or navy.
timer_panel_is() {
  local r g b
  read -r r g b <<<"$(client_pixel $((160 + dx)) $((414 + dy)))"
  case $1 in
    red) ((r > 200 && g < 60 && b < 60)) ;;
    navy) ((r < 40 && g < 40 && b > 100 && b < 160)) ;;
  esac
}
# A PNG of the timer's digits (Label2 and Label3) in the scratch folder.
digits() { client_grab $((168 + dx)) $((390 + dy)) 54 20 "$VELARINE_DESKTOP/$1.png"; }

# Closes the message box on show with its OK button (Enter).
answer_message() {
  local box
  box=$(xdotool search --onlyvisible --name "$title" | while read -r w; do
    [[ $w != "$1" ]] && echo "$w"; done | head -n1)
  [[ -n $box ]] && xdotool windowactivate --sync "$box" key Return 2>/dev/null
}

# Waits for the process to end, at most the given seconds (5 by default).
wait_exit() {
  local pid=$1 tries=$((${2:-5} * 20))
  for _ in $(seq "$tries"); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.05; done
  return 1
}

# Chooses E&xit from the File menu of the given window, by its access keys.
choose_exit() {
  xdotool windowactivate --sync "$1" key alt+f
  sleep 0.3
  xdotool key x
}

# Ends a script: after any failure, shows what the program printed and fails.
finish() {
  ((failures == 0)) && exit 0
  echo "--- program output ---" >&2
  cat "$VELARINE_DESKTOP/velarine.log" >&2
  exit 1
}
