# Helpers for driving the real program on the desktop of scripts/with-desktop.
# Needs VELARINE (the executable) and GRAB (grab-screen) set by the caller.

# The main window's caption, with the version CTest passes (VELARINE_VERSION).
main_title="Velarine Version ${VELARINE_VERSION:?the version, from CTest}"
title="^${main_title//./\\.}\$"
splash_title='^Intro$'
failures=0

fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }
check() { local what=$1; shift; if "$@"; then pass "$what"; else fail "$what"; fi; }
not() { ! "$@"; }

# start_velarine [--in FOLDER] [ARG...]: starts the program with the
# arguments given, from the folder it lies in, where time.wav is, or from
# FOLDER; with the environment changed by velarine_env (env's arguments).
velarine_env=()
start_velarine() {
  local folder
  folder=$(dirname "$VELARINE")
  [[ ${1:-} == --in ]] && { folder=$2; shift 2; }
  (cd "$folder" && exec env "${velarine_env[@]}" "$VELARINE" "$@") >"$VELARINE_DESKTOP/velarine.log" 2>&1 &
  velarine_pid=$!
}

# As on a desktop, a private runtime folder; else Qt mentions the missing
# one at start-up.
use_runtime_folder() {
  export XDG_RUNTIME_DIR=$VELARINE_DESKTOP/run
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
}

now_us() { echo "${EPOCHREALTIME/./}"; }
now_ms() { echo $(($(now_us) / 1000)); }

# wait_until SECONDS COMMAND...: runs COMMAND every 50 ms until it succeeds;
# fails when it has not by SECONDS from now (a fraction is fine).
wait_until() {
  local deadline
  printf -v deadline '%.0f' "${1}e6"
  deadline=$(($(now_us) + deadline))
  shift
  until "$@"; do
    (($(now_us) < deadline)) || return 1
    sleep 0.05
  done
}

# stays COMMAND...: COMMAND holds through the next half second, long enough
# for the program to have answered what was just sent to it. For the checks
# that something does not happen (no message, no exit), where there is no
# event to wait for.
stays() { ! wait_until 0.5 not "$@"; }

windows_titled() { xdotool search --onlyvisible --name "$title" 2>/dev/null | wc -l; }
windows_are() { [[ $(windows_titled) -eq $1 ]]; }

# Waits until exactly n windows carry the program's caption (the main window
# and, while one is open, a message box).
wait_windows() { wait_until 5 windows_are "$1"; }

main_window() { xdotool search --onlyvisible --name "$title" | head -n1; }
splash_window() { xdotool search --onlyvisible --name "$splash_title" 2>/dev/null | head -n1; }
splash_shown() { [[ -n $(splash_window) ]]; }
wait_splash() { wait_until 3 splash_shown; }
maximised() { xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q MAXIMIZED_HORZ; }

# The main window is the one with the program's caption that the window
# manager has maximised (the splash, captioned "Intro", may still show). Sets wid.
find_main_window() {
  local w
  for w in $(xdotool search --onlyvisible --name "$title" 2>/dev/null); do
    maximised "$w" && { wid=$w; return 0; }
  done
  return 1
}

# Whether the program has laid its elements out for the window's present size
# and painted them: the heart button's white face is where the layout puts it.
# Measures the window (measure_window) on the way.
laid_out() {
  local r g b size
  measure_window "$wid"
  [[ -n $menu_h ]] || return 1
  size="$win_w $win_h"
  read -r r g b <<<"$(client_pixel $(($(placed $((43 + dx)) 100) + 17)) $((298 + dy)))"
  ((r > 180 && g > 180 && b > 180)) || return 1
  measure_window "$wid" # and the size held while the picture was read
  [[ -n $menu_h && "$win_w $win_h" == "$size" ]]
}
wait_laid_out() { wait_until 5 laid_out; }

# Waits for the main window: the splash opens it about six seconds after the
# start, the window manager maximises it after its first show, and the program
# lays the elements out for that size. Sets wid and measures the window.
wait_main_window() { wait_until 15 find_main_window && wait_laid_out; }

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

# Where a point, or the left edge of a box WIDTH wide, drawn X pixels from the
# client area's left edge stands: there; read right to left (mirrored=1, as
# in Arabic) the window is mirrored, and it stands as far from the right edge.
# A picture is not mirrored itself: a point in one is its box's edge and the
# offset in it.
#   placed X [WIDTH]
placed() { if [[ -n ${mirrored:-} ]]; then echo $((win_w - $1 - ${2:-1})); else echo "$1"; fi; }

# Clicks a point given in the client area's pixels.
click_at() {
  wait_past_double_click
  xdotool mousemove $((win_x + $1)) $((win_y + menu_h + $2)) click 1
  last_click_ms=$(now_ms)
}

# Two clicks on one spot less than the double-click interval (400 ms) apart
# make a double-click, not a second press: clicks are kept 450 ms apart.
last_click_ms=0
wait_past_double_click() {
  local left=$((last_click_ms + 450 - $(now_ms)))
  ((left > 0)) && sleep "$(printf '0.%03d' "$left")"
  return 0
}

click_heart() { click_at $(($(placed $((43 + dx)) 100) + 50)) $((298 + dy)); }
click_shuffle() { click_at "$(placed 47)" $((403 + dy)); } # "Shuffle Cards" moves only up and down

# "R G B" of a point in the client area's pixels.
client_pixel() { "$GRAB" pixel $((win_x + $1)) $((win_y + menu_h + $2)) 2>/dev/null; }
# A PNG of the rectangle X Y W H of the client area, in its pixels.
client_grab() { "$GRAB" save "$5" $((win_x + $1)) $((win_y + menu_h + $2)) "$3" "$4" 2>/dev/null; }

# The card panel is on show when its top-left margin has the panel's rust colour.
card_shown() {
  read -r r g b <<<"$(client_pixel "$(placed $((296 + dx)))" $((141 + dy)))"
  ((r > 150 && r < 215 && g > 45 && g < 95 && b < 45))
}

# The card panel's place as a picture, and whether it still looks so.
card_picture() { client_grab "$(placed $((294 + dx)) 250)" $((139 + dy)) 250 73 "$1"; }
card_differs_from() {
  card_picture "$VELARINE_DESKTOP/card-now.png" && ! cmp -s "$1" "$VELARINE_DESKTOP/card-now.png"
}

# changes_card COMMAND...: runs COMMAND (a click, a menu choice) and waits
# until the card panel's place shows something else: a card appears, another
# card or help text takes its place, or the panel hides.
changes_card() {
  wait_past_double_click
  card_picture "$VELARINE_DESKTOP/card-before.png"
  "$@"
  wait_until 3 card_differs_from "$VELARINE_DESKTOP/card-before.png"
}

# Clicks the heart and waits for the next card and for the end of the press
# animation: the heart button looks as before the click again.
heart_picture() { client_grab "$(placed $((43 + dx)) 100)" $((248 + dy)) 100 100 "$1"; }
heart_is() { heart_picture "$VELARINE_DESKTOP/heart-now.png" && cmp -s "$1" "$VELARINE_DESKTOP/heart-now.png"; }
reveal_card() {
  wait_past_double_click
  heart_picture "$VELARINE_DESKTOP/heart-before.png"
  changes_card click_heart && wait_until 2 heart_is "$VELARINE_DESKTOP/heart-before.png"
}

# The timer panel's ground below the digits is red or navy: is_rgb "R G B" red|navy.
is_rgb() {
  local r g b
  read -r r g b <<<"$1"
  case $2 in
    red) ((r > 200 && g < 60 && b < 60)) ;;
    navy) ((r < 40 && g < 40 && b > 100 && b < 160)) ;;
  esac
}
timer_panel_is() { is_rgb "$(client_pixel "$(placed $((160 + dx)))" $((414 + dy)))" "$1"; } # Frame1's ground below the digits
click_start() { click_at "$(placed $((271 + dx)))" $((401 + dy)); }                    # Command3

# Seconds since a time taken with date +%s.%N, and whether a number lies in a range.
seconds_since() { awk -v t0="$1" -v now="$(date +%s.%N)" 'BEGIN { print now - t0 }'; }
between() { awk -v x="$1" -v lo="$2" -v hi="$3" 'BEGIN { exit !(x >= lo && x <= hi) }'; }

# A PNG of the timer's digits (Label2 and Label3) in the scratch folder.
digits() { client_grab "$(placed $((168 + dx)) 54)" $((390 + dy)) 54 20 "$VELARINE_DESKTOP/$1.png"; }

# Closes the message box on show with its OK button (Enter).
answer_message() {
  local box
  box=$(xdotool search --onlyvisible --name "$title" | while read -r w; do
    [[ $w != "$1" ]] && echo "$w"; done | head -n1)
  [[ -n $box ]] && xdotool windowactivate --sync "$box" key Return 2>/dev/null
}

# Waits for the process to end, at most the given seconds (5 by default).
ended() { ! kill -0 "$1" 2>/dev/null; }
wait_exit() { wait_until "${2:-5}" ended "$1"; }

# Whether one of the program's menus is open: a window of the program's with
# a menu's window type.
menu_open() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$velarine_pid" 2>/dev/null); do
    xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '_MENU' && return 0
  done
  return 1
}

# choose KEY ITEM: an item of the main window's menus by their access keys,
# Alt and the menu's key, then the item's once the menu has opened.
choose() {
  wait_until 2 not menu_open
  xdotool windowactivate --sync "$wid" key "alt+$1"
  wait_until 2 menu_open
  xdotool key "$2"
}
choose_exit() { choose f x; }

# start_accessibility_bus: a session bus of the script's own (with-desktop
# switches the session bus off) with the accessibility bus on it, both
# stopped when the script ends; Qt exposes the program's tree to it as when a
# screen reader runs. Sets a11y, the folder of their logs.
bus_pids=()
stop_buses() { for pid in "${bus_pids[@]}"; do kill "$pid" 2>/dev/null; done; }
a11y_bus() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null |
    grep -q 'string "unix'
}
start_accessibility_bus() {
  a11y=$VELARINE_DESKTOP/a11y
  mkdir -p -m 700 "$a11y/run"
  trap stop_buses EXIT
  trap 'exit 1' INT TERM
  export XDG_RUNTIME_DIR=$a11y/run
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$a11y/session
  dbus-daemon --session --nofork --nopidfile --address="$DBUS_SESSION_BUS_ADDRESS" >"$a11y/session.log" 2>&1 &
  bus_pids+=($!)
  wait_until 5 test -S "$a11y/session" || return 1
  # The launcher starts the accessibility bus; the registry starts on it when first asked.
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$a11y/launcher.log" 2>&1 &
  bus_pids+=($!)
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  wait_until 5 a11y_bus
}

# Ends a script: after any failure, shows what the program printed and fails.
finish() {
  ((failures == 0)) && exit 0
  echo "--- program output ---" >&2
  cat "$VELARINE_DESKTOP/velarine.log" >&2
  exit 1
}
