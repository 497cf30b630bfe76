#!/usr/bin/env bash
# A Wayland session without X (WAYLAND_DISPLAY set, DISPLAY not): the program
# starts there too. A headless compositor stands in for the desktop; the
# windows are seen in the program's own protocol log.
#   wayland.sh VELARINE
set -uo pipefail
VELARINE=$(realpath "$1")
source "$(dirname "$0")/lib.sh"

session=$(mktemp -d /tmp/velarine-wayland.XXXXXX) # private: the runtime folder must be 0700
compositor=
cleanup() {
  [[ -n $compositor ]] && kill "$compositor" 2>/dev/null
  [[ -n ${velarine_pid:-} ]] && kill "$velarine_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$session"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$session
weston --backend=headless-backend.so --socket=velarine --width=1024 --height=768 --idle-time=0 \
  >"$session/weston.log" 2>&1 &
compositor=$!
wait_until 5 test -S "$session/velarine" || { fail "the compositor starts"; cat "$session/weston.log" >&2; exit 1; }

log=$session/velarine.log
(cd "$(dirname "$VELARINE")" && exec env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=velarine \
  WAYLAND_DEBUG=client DBUS_SESSION_BUS_ADDRESS=disabled: "$VELARINE") 2>"$log" &
velarine_pid=$!

check "the splash opens" wait_until 3 grep -q 'set_title("Intro")' "$log"
check "the main window follows, maximised" wait_until 10 grep -q 'set_title("Velarine Version '"$VELARINE_VERSION"'")' "$log"
check "asked to be maximised" grep -q 'set_maximized' "$log"
check "the program is still running" kill -0 "$velarine_pid"
check "no word about a missing display" not grep -q 'no display found' "$log"

if ((failures > 0)); then
  grep -v '^\[' "$log" >&2
  exit 1
fi
