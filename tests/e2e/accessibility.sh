#!/usr/bin/env bash
# The real program read and played through AT-SPI, as a screen reader does:
# on a session bus of the test's own, with the accessibility bus and registry.
#   accessibility.sh VELARINE   (run inside scripts/with-desktop)
set -uo pipefail
VELARINE=$(realpath "$1")
source "$(dirname "$0")/lib.sh"

a11y=$VELARINE_DESKTOP/a11y
mkdir -p -m 700 "$a11y/run"
bus_pids=()
stop_buses() { for pid in "${bus_pids[@]}"; do kill "$pid" 2>/dev/null; done; }
trap stop_buses EXIT
trap 'exit 1' INT TERM

# with-desktop switches the session bus off; this test brings its own.
export XDG_RUNTIME_DIR=$a11y/run
export DBUS_SESSION_BUS_ADDRESS=unix:path=$a11y/session
dbus-daemon --session --nofork --nopidfile --address="$DBUS_SESSION_BUS_ADDRESS" >"$a11y/session.log" 2>&1 &
bus_pids+=($!)
wait_until 5 test -S "$a11y/session"

# The launcher starts the accessibility bus; the registry starts on it when first asked.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$a11y/launcher.log" 2>&1 &
bus_pids+=($!)
a11y_bus() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null |
    grep -q 'string "unix'
}
check "the accessibility bus is up" wait_until 5 a11y_bus

# Qt exposes its tree when the session says a screen reader runs; this says so for the program alone.
# The screen reader listens first, as on a desktop where it runs before any program.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
/usr/bin/python3 "$(dirname "$0")/screen_reader.py" "$a11y/listening" &
reader=$!
wait_until 10 test -s "$a11y/listening"
start_velarine
wait "$reader"
code=$?
check "the screen reader finds, presses and hears everything" test "$code" -eq 0

kill "$velarine_pid" 2>/dev/null
wait_exit "$velarine_pid"

((failures > 0)) && { echo "--- accessibility bus ---" >&2; cat "$a11y/launcher.log" >&2; }
finish
