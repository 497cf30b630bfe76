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

# The screen's size, into screen_w and screen_h.
read_screen_size() {
  read -r screen_w screen_h < <(xwininfo -root | awk '/Width:/ {w = $NF} /Height:/ {h = $NF} END {print w, h}')
}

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
# the first row of its column at design x 615 (mirrored in a window read right
# to left, whose background picture lies at the right) that shows the blue
# background. dx and dy
# are how far the layout has moved the elements from their design places to
# keep them in the middle of the client area.
# With the program at a scale (velarine_scale=2: QT_SCALE_FACTOR), sizes and
# places are the program's pixels, the screen's divided by the scale; win_x
# and win_y stay the screen's.
velarine_scale=1
measure_window() {
  local wid=$1 info menu_rows
  info=$(xwininfo -id "$wid")
  win_x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
  win_y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
  win_w=$(($(awk '/Width:/ {print $NF}' <<<"$info") / velarine_scale))
  win_h=$(($(awk '/Height:/ {print $NF}' <<<"$info") / velarine_scale))
  menu_rows=$("$GRAB" column $((win_x + $(placed 615) * velarine_scale)) "$win_y" $((80 * velarine_scale)) 2>/dev/null |
    awk '$3 > $1 + 40 && $3 > $2 + 20 { print NR - 1; exit }')
  menu_h=${menu_rows:+$((menu_rows / velarine_scale))}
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
  xdotool mousemove $((win_x + $1 * velarine_scale)) $((win_y + (menu_h + $2) * velarine_scale)) click 1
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
client_pixel() { "$GRAB" pixel $((win_x + $1 * velarine_scale)) $((win_y + (menu_h + $2) * velarine_scale)) 2>/dev/null; }
# A PNG of the rectangle X Y W H of the client area, in its pixels.
client_grab() {
  "$GRAB" save "$5" $((win_x + $1 * velarine_scale)) $((win_y + (menu_h + $2) * velarine_scale)) \
    $(($3 * velarine_scale)) $(($4 * velarine_scale)) 2>/dev/null
}

turn_label_shown() { # light grey in the turn label's top border
  "$GRAB" column $((win_x + 91 + dx)) $((win_y + menu_h + 189 + dy)) 9 |
    awk '$1 > 180 && $2 > 180 && $3 > 180 { found = 1 } END { exit !found }'
}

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

# Whether one of the program's menus is open: a visible window of the
# program's that no window manager manages, as Qt opens its menus. (Their
# window type tells less: a menu opened again after In&fo may carry a normal
# window's.)
menu_open() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$velarine_pid" 2>/dev/null); do
    xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes' && return 0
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

# --- A game of an own deck whose one timed card runs five seconds ---
write_five_second_deck() {
  {
    echo "# Ten cards; the last one timed for five seconds."
    for n in $(seq 9); do echo "Our card $n"; done
    echo "Our quick kiss {0:05}"
  } >"$1"
}

# Shuffles and plays the deck through: ten cards, the timed one started and
# run to its alarm, and the closing message. The built-in deal has three
# timed cards, of 30 s and 3 min; this one has one, whose alarm comes five
# seconds after its press.
play_five_second_deck() {
  local card timed=0 press_time red_after navy_after
  click_shuffle
  for card in $(seq 10); do
    reveal_card
    check "card $card: the card panel is on show" card_shown
    timer_panel_is navy || continue
    timed=$((timed + 1))
    click_start
    press_time=$(date +%s.%N)
    # The red comes 100 ms after the countdown's last tick, which ends the run
    # one second after 0:00 has shown; it lasts a second.
    check "the five-second card turns red" wait_until 8 timer_panel_is red
    red_after=$(seconds_since "$press_time")
    check "when its five seconds are up ($red_after s)" between "$red_after" 5.9 6.9
    check "and navy again" wait_until 3 timer_panel_is navy
    navy_after=$(seconds_since "$press_time")
    check "a second later ($navy_after s)" between "$navy_after" 6.8 8.0
  done
  check "one timed card in the deal" test "$timed" -eq 1
  click_heart
  check "after the tenth card: the closing message" wait_windows 2
  answer_message "$wid"
  check "the closing message closes" wait_windows 1
}

# --- Start-up, and the main window's places, under any window manager ---
# Sizes and places are read from the screen and the windows, never assumed:
# openbox, mutter and KWin frame and maximise a window each in their own way.

now_ns() { date +%s%N; }
ms_since() { echo $((($(now_ns) - $1) / 1000000)); }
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

# start_and_reach_the_main_window [ARG...]: starts the program, checks its
# splash (at once, centred, alone; a click on it ignored unless
# click_during_start_up=no) and waits for the main window, maximised about
# six seconds later with its elements in the middle. Sets wid; ends the
# script if the main window never comes.
click_during_start_up=yes
start_and_reach_the_main_window() {
  local started waited
  read_screen_size
  started=$(now_ns)
  start_velarine "$@"
  check "the splash appears at once" wait_splash
  echo "splash after $(ms_since "$started") ms"
  check "the splash is centred" splash_is_centred
  check "the splash is the only window" test "$(windows_titled)" -eq 0

  if [[ $click_during_start_up == yes ]]; then
    # Before the main window is shown, a click on the picture is ignored.
    xdotool mousemove $((screen_w / 2)) $((screen_h / 2)) click 1
    check "a click on the splash during start-up changes nothing" stays splash_shown
  fi

  wait_main_window || { fail "the main window opens, maximised"; cat "$VELARINE_DESKTOP/velarine.log" >&2; exit 1; }
  waited=$(ms_since "$started")
  echo "main window after $waited ms"
  check "the main window comes about six seconds after the start" test "$waited" -ge 5500 -a "$waited" -le 9000
  check "the splash has gone" wait_until 2 not splash_shown
  check "it fills the screen's width" test "$win_w" -eq "$screen_w"
  check "the elements are in the middle of the client area" layout_is_centred
}

# Restored by the window manager the client area has its design size and
# every element its design place; maximised again, they are back in the middle.
restore_and_maximise() {
  local maximised_dx=$dx
  check "at the design place there is only the background" blue_at 414 216
  wmctrl -i -r "$wid" -b remove,maximized_vert,maximized_horz
  wait_until 3 not maximised "$wid" && wait_laid_out
  check "restored: the client area has its design size" test "$win_w" -eq 620 -a $((win_h - menu_h)) -eq 423
  check "restored: every element is back at its design place" layout_is_centred

  wmctrl -i -r "$wid" -b add,maximized_vert,maximized_horz
  wait_until 3 maximised "$wid" && wait_laid_out
  check "maximised again: the elements are in the middle once more" test "$dx" -eq "$maximised_dx"
  check "maximised again: the layout is centred" layout_is_centred
}

# --- In&fo over the main window in play ---
# For its six seconds the splash is in front of the maximised main window and
# leaves it the keyboard. Seen from outside: the screen's centre shows the
# fire of the splash's heart (light orange) where the main window's heart is
# deep red; the splash lies above the main window in the window manager's
# stacking order; the main window keeps the input focus and stays the active
# window, and Alt+H opens its Help menu. Needs wid and the screen's size.

fire_at_centre() {
  local r g b
  read -r r g b <<<"$("$GRAB" pixel $((screen_w / 2)) $((screen_h / 2)) 2>/dev/null)"
  ((${r:-0} > 200 && ${g:-0} > 100 && ${b:-255} < 100))
}
above_main_window() { # above_main_window WINDOW, by _NET_CLIENT_LIST_STACKING, bottom first
  local w below=
  [[ -n $1 ]] || return 1
  for w in $(xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | sed 's/.*# //; s/,/ /g'); do
    ((w == wid)) && below=yes
    ((w == $1)) && { [[ -n $below ]]; return; }
  done
  return 1
}
keyboard_with_main_window() {
  local focus active
  focus=$(xdotool getwindowfocus 2>/dev/null)
  active=$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | awk '{print $NF}')
  [[ -n $focus && -n $active ]] && ((focus == wid && active == wid))
}
help_menu_opens() {
  xdotool key alt+h
  wait_until 2 menu_open || return 1
  xdotool key Escape
  wait_until 2 not menu_open
}

# In&fo with the mouse: a click on the menu bar's last title (Help: the last
# run of dark letters along the bar's middle row, or of the highlight's blue
# behind light letters: after Alt+H and Escape the menu bar keeps Help
# highlighted for the keyboard), then on the first item of the menu it opens
# (Info).
help_title_x() {
  "$GRAB" row "$win_x" $((win_y + menu_h / 2)) "$win_w" 2>/dev/null | awk '
    function letter() { return $1 < 110 && $2 < 110 && $3 < 110 }
    function highlight() { return $3 > 150 && $3 - $1 > 80 }
    letter() || highlight() { if (!first || NR - last > 10) first = NR; last = NR }
    END { if (first) print int((first + last) / 2) - 1 }'
}
open_menu() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$velarine_pid" 2>/dev/null); do
    xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes' && { echo "$w"; return 0; }
  done
  return 1
}
info_by_mouse() {
  local x menu
  x=$(help_title_x)
  [[ -n $x ]] || return 1
  wait_until 2 not menu_open
  wait_past_double_click
  xdotool mousemove $((win_x + x)) $((win_y + menu_h / 2)) click 1
  wait_until 2 menu_open || return 1
  menu=$(open_menu)
  geometry "$menu"
  echo "In&fo by mouse: Help at x $x; its menu ${gw}x${gh} at $gx,$gy"
  xdotool mousemove $((gx + gw / 2)) $((gy + 12)) click 1
  last_click_ms=$(now_ms)
  wait_until 2 not menu_open || { echo "In&fo by mouse: the menu is still open after the click on Info"; return 1; }
}

# in_front_for_a_second HOW: In&fo chosen by keyboard (Alt+H, F) or by
# mouse, and the splash a second later. Sets info_ns, when it was chosen.
in_front_for_a_second() {
  local how=$1 splash
  if [[ $how == keyboard ]]; then choose h f; else check "In&fo by mouse: Help, then Info" info_by_mouse; fi
  info_ns=$(now_ns)
  if wait_splash; then pass "In&fo by $how: the splash shows"; else
    fail "In&fo by $how: the splash shows"
    wait_until 5 splash_shown && echo "In&fo by $how: the splash came $(ms_since "$info_ns") ms after"
  fi
  splash=$(splash_window)
  sleep "$(awk -v ms="$(ms_since "$info_ns")" 'BEGIN { print ms < 1000 ? (1000 - ms) / 1000 : 0 }')"
  echo "In&fo by $how: the splash read $(ms_since "$info_ns") ms later"
  check "In&fo by $how, a second later: the screen's centre shows the splash" fire_at_centre
  check "In&fo by $how: the splash lies above the main window" above_main_window "$splash"
  check "In&fo by $how: the main window keeps the keyboard" keyboard_with_main_window
  check "In&fo by $how: Alt+H opens the main window's Help menu" help_menu_opens
  check "In&fo by $how: the splash is centred" splash_is_centred
}
# The splash goes six seconds after In&fo created it: by seven, the main
# window's heart is back at the centre.
gone_by_seven_seconds() {
  local left
  left=$(awk -v ms="$(ms_since "$info_ns")" 'BEGIN { print ms < 7000 ? (7000 - ms) / 1000 : 0 }')
  check "seven seconds after In&fo the splash has gone" wait_until "$left" not splash_shown
  check "and the main window's heart is at the centre again" wait_until 1 not fire_at_centre # once it has painted the place
  check "the main window still has the keyboard" keyboard_with_main_window
}

# In&fo by keyboard, then by mouse; a click hides the splash, and In&fo
# shows it again in the same place, in front again, still going six seconds
# after it was first shown.
info_round() {
  in_front_for_a_second keyboard
  gone_by_seven_seconds
  in_front_for_a_second mouse
  xdotool mousemove $((screen_w / 2)) $((screen_h / 2)) click 1
  last_click_ms=$(now_ms)
  check "a click on the splash hides it" wait_until 2 not splash_shown
  check "the main window keeps the keyboard" keyboard_with_main_window
  local shown_first=$info_ns
  choose h f
  check "In&fo shows the hidden splash again" wait_splash
  check "in the same place" splash_is_centred
  check "in front again" wait_until 1 fire_at_centre
  check "above the main window" above_main_window "$(splash_window)"
  info_ns=$shown_first
  gone_by_seven_seconds
}

# --- The names dialog ---
names_dialog_title='^Choose Players Names$'
names_dialog() { xdotool search --onlyvisible --name "$names_dialog_title" 2>/dev/null | head -n1; }
names_dialog_open() { [[ -n $(names_dialog) ]]; }
# The dialog's outer box (its frame, as the window manager reports it,
# included) sits in the middle of the screen, halves rounded up.
names_dialog_centred() {
  local dlg l r t b
  dlg=$(names_dialog)
  [[ -n $dlg ]] || return 1
  geometry "$dlg"
  read -r l r t b <<<"$(xprop -id "$dlg" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
  read_screen_size
  echo "names dialog: client ${gw}x${gh} at $gx,$gy, frame ${l:-?} ${r:-?} ${t:-?} ${b:-?}, screen ${screen_w}x${screen_h}"
  [[ -n $b ]] && ((gw == 299 && gh == 113)) &&
    ((gx - l == (screen_w - (gw + l + r) + 1) / 2)) && ((gy - t == (screen_h - (gh + t + b) + 1) / 2))
}

# Ends a script: after any failure, shows what the program printed and fails.
finish() {
  ((failures == 0)) && exit 0
  echo "--- program output ---" >&2
  cat "$VELARINE_DESKTOP/velarine.log" >&2
  exit 1
}
