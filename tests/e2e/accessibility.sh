#!/usr/bin/env bash
# The real program read and played through AT-SPI, as a screen reader does:
# on a session bus of the test's own, with the accessibility bus and registry.
#   accessibility.sh VELARINE   (run inside scripts/with-desktop)
set -uo pipefail
VELARINE=$(realpath "$1")
source "$(dirname "$0")/lib.sh"

check "the accessibility bus is up" start_accessibility_bus

# The screen reader listens first, as on a desktop where it runs before any program.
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
