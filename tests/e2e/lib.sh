# Helpers for driving the real program on the desktop of scripts/with-desktop.
# Needs VELARINE (the executable) and GRAB (grab-screen) set by the caller.

title='^Velarine Version 3\.0$'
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

# Client origin of the main window on the screen, and the menu bar's height:
# the first row of its left column that shows the blue background.
measure_window() {
  local wid=$1 info
  info=$(xwininfo -id "$wid")
  win_x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
  win_y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
  win_w=$(awk '/Width:/ {print $NF}' <<<"$info")
  win_h=$(awk '/Height:/ {print $NF}' <<<"$info")
  menu_h=$("$GRAB" column $((win_x + 615)) "$win_y" 80 2>/dev/null |
    awk '$3 > $1 + 40 && $3 > $2 + 20 { print NR - 1; exit }')
}

# Screen position of a point given in the client area's design pixels.
click_at() {
  xdotool mousemove $((win_x + $1)) $((win_y + menu_h + $2)) click 1
  sleep 0.25 # the press animation takes 160 ms
}

# "R G B" of a point, and a PNG of a rectangle X Y W H, in the client area's design pixels.
pixel_at() { "$GRAB" pixel $((win_x + $1)) $((win_y + menu_h + $2)) 2>/dev/null; }
grab_at() { "$GRAB" save "$5" $((win_x + $1)) $((win_y + menu_h + $2)) "$3" "$4" 2>/dev/null; }

click_heart() { click_at 93 298; }
click_shuffle() { click_at 47 403; }

# The card panel is on show when its top-left margin has the panel's rust colour.
card_shown() {
  local rgb
  rgb=$("$GRAB" pixel $((win_x + 296)) $((win_y + menu_h + 141)) 2>/dev/null)
  read -r r g b <<<"$rgb"
  ((r > 150 && r < 215 && g > 45 && g < 95 && b < 45))
}

# Closes the message box on show with its OK button (Enter).
answer_message() {
  local box
  box=$(xdotool search --onlyvisible --name "$title" | while read -r w; do
    [[ $w != "$1" ]] && echo "$w"; done | head -n1)
  [[ -n $box ]] && xdotool windowactivate --sync "$box" key Return 2>/dev/null
}

wait_exit() {
  local pid=$1
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.05; done
  return 1
}
