#!/usr/bin/env bash
# A Wayland session without X (WAYLAND_DISPLAY set, DISPLAY not): the program
# starts there too. A headless compositor stands in for the desktop: weston,
# or GNOME's mutter on a 1920 x 1080 virtual monitor. The windows are seen in
# the program's own protocol log. Under mutter the program is also played:
# In&fo over the main window and a whole game of an own deck with its
# five-second card, read through AT-SPI (wayland_player.py).
#   wayland.sh VELARINE [weston|mutter]
set -uo pipefail
VELARINE=$(realpath "$1")
compositor_name=${2:-weston}
source "$(dirname "$0")/lib.sh"

session=$(mktemp -d /tmp/velarine-wayland.XXXXXX) # private: the runtime folder must be 0700
compositor=
cleanup() {
  [[ -n ${velarine_pid:-} ]] && kill "$velarine_pid" 2>/dev/null
  [[ -n $compositor ]] && kill "$compositor" 2>/dev/null
  wait "$compositor" 2>/dev/null
  stop_buses
  wait 2>/dev/null
  rm -rf "$session"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$session
bus=disabled:
program_args=()
case $compositor_name in
  weston)
    weston --backend=headless-backend.so --socket=velarine --width=1024 --height=768 --idle-time=0 \
      >"$session/compositor.log" 2>&1 &
    compositor=$!
    ;;
  mutter)
    # mutter needs a session bus; the accessibility bus joins it, as in a
    # GNOME session. Its settings and caches go to a home of its own.
    export VELARINE_DESKTOP=$session
    start_accessibility_bus || { fail "the accessibility bus is up"; cat "$a11y/launcher.log" >&2; exit 1; }
    trap cleanup EXIT # start_accessibility_bus set its own
    trap 'exit 1' INT TERM
    bus=$DBUS_SESSION_BUS_ADDRESS
    mkdir -m 700 "$session/home"
    started=$(now_ms)
    HOME=$session/home mutter --wayland --headless --no-x11 --virtual-monitor 1920x1080 \
      --wayland-display velarine >"$session/compositor.log" 2>&1 &
    compositor=$!
    write_five_second_deck "$session/ours.velarine"
    program_args=("$session/ours.velarine")
    ;;
  *) echo "usage: $0 VELARINE [weston|mutter]" >&2; exit 2 ;;
esac
compositor_up() { kill -0 "$compositor" 2>/dev/null && test -S "$XDG_RUNTIME_DIR/velarine"; }
wait_until 10 compositor_up || { fail "$compositor_name starts"; cat "$session/compositor.log" >&2; exit 1; }
[[ $compositor_name == mutter ]] && echo "mutter listens after $(($(now_ms) - started)) ms"

log=$session/velarine.log
(cd "$(dirname "$VELARINE")" && exec env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=velarine \
  WAYLAND_DEBUG=client DBUS_SESSION_BUS_ADDRESS="$bus" "$VELARINE" "${program_args[@]}") 2>"$log" &
velarine_pid=$!

check "the splash opens" wait_until 3 grep -q 'set_title("Intro")' "$log"
check "the main window follows, maximised" wait_until 10 grep -q 'set_title("Velarine Version '"$VELARINE_VERSION"'")' "$log"
check "asked to be maximised" grep -q 'set_maximized' "$log"
check "the program is still running" kill -0 "$velarine_pid"
check "no word about a missing display" not grep -q 'no display found' "$log"

if [[ $compositor_name == mutter ]]; then
  /usr/bin/python3 "$(dirname "$0")/wayland_player.py" "$log"
  check "In&fo and a whole game played through, read through AT-SPI" test $? -eq 0
  check "E&xit ends the program" wait_exit "$velarine_pid"
fi

if ((failures > 0)); then
  grep -v '^\[' "$log" >&2
  exit 1
fi
