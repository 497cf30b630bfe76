#!/usr/bin/env bash
# The thirty-second card played to its end in the real program: the timer
# panel flashes red once and time.wav reaches the sound server whole, once.
# Then the screen saver is held off during a countdown and let go at exit.
#   alarm.sh VELARINE GRAB_SCREEN LOUD_SPANS SCREEN_SAVER_STAND_IN   (inside scripts/with-desktop)
set -uo pipefail
VELARINE=$(realpath "$1")
GRAB=$(realpath "$2")
LOUD_SPANS=$(realpath "$3")
STAND_IN=$(realpath "$4")
source "$(dirname "$0")/lib.sh"
scratch=$VELARINE_DESKTOP
helpers=()
trap 'for pid in "${helpers[@]}"; do kill "$pid" 2>/dev/null; done' EXIT

# The main window shows after the splash window.
wait_main_window() {
  for _ in $(seq 300); do [[ $(windows_titled) -ge 1 ]] && break; sleep 0.05; done
  [[ $(windows_titled) -ge 1 ]] || return 1
  wid=$(main_window)
  sleep 0.5 # the window manager maximises it after the first show
  measure_window "$wid"
}

click_start() { click_at $((271 + dx)) $((401 + dy)); }                    # Command3

# Draws cards until the timer panel shows, and starts it. The three-minute
# cards drop from 3:00 to 2:59 at the press, the thirty-second card stays
# at 0:30 for its first second: unchanged digits tell the card apart.
start_thirty_second_card() {
  click_shuffle
  for _ in $(seq 10); do
    click_heart
    sleep 0.2
    timer_panel_is navy || continue
    [[ ${1:-} == any ]] && { click_start; return 0; }
    digits before
    press_time=$(date +%s.%N)
    click_start
    digits after
    cmp -s "$scratch/before.png" "$scratch/after.png" && return 0
    echo "a three-minute card: on to the next"
  done
  return 1
}

seconds_since() { awk -v t0="$1" -v now="$(date +%s.%N)" 'BEGIN { print now - t0 }'; }
sleep_until() { local left; left=$(awk -v t="$2" -v s="$(seconds_since "$1")" 'BEGIN { print t - s }'); awk -v l="$left" 'BEGIN { exit !(l > 0) }' && sleep "$left"; }

# As on a desktop; else Qt mentions the missing folder at start-up.
export XDG_RUNTIME_DIR=$scratch/run
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The sound server's monitor, kept flowing by a stream of silence.
pacat --raw --rate=44100 --channels=2 --format=s16le /dev/zero &
helpers+=($!)
parec -d nullsink.monitor --raw --format=s16le --rate=44100 --channels=2 --latency-msec=20 >"$scratch/sink.raw" &
helpers+=($!)

start_velarine
wait_main_window || { fail "the main window opens"; cat "$scratch/velarine.log" >&2; exit 1; }
check "the thirty-second card is found and started" start_thirty_second_card
sleep_until "$press_time" 31.5
check "the panel is red half a second into the alarm" timer_panel_is red
sleep_until "$press_time" 32.6
check "and navy again after the red second" timer_panel_is navy
sleep_until "$press_time" 34.5 # the sound has played out

kill "${helpers[1]}"
sleep 0.3
mapfile -t alarms < <("$LOUD_SPANS" 2 44100 <"$scratch/sink.raw")
read -r _ sound_ms < <(tail -c +45 "$(dirname "$VELARINE")/time.wav" | "$LOUD_SPANS" 1 44100)
check "the alarm reaches the sound server once" test "${#alarms[@]}" -eq 1
read -r _ heard_ms <<<"${alarms[0]:-0 0}"
echo "time.wav sounds for $sound_ms ms; the sound server got $heard_ms ms"
check "whole: about as long as time.wav sounds" test $((heard_ms > sound_ms - 60 && heard_ms < sound_ms + 150)) -eq 1

choose_exit "$wid"
check "E&xit ends the program" wait_exit "$velarine_pid"
check "and it said nothing on the way" test ! -s "$scratch/velarine.log"

# Again, on a session bus with a stand-in for the desktop's screen saver.
dbus-daemon --session --nofork --print-address=1 >"$scratch/bus" 2>"$scratch/bus.log" &
helpers+=($!)
for _ in $(seq 100); do [[ -s $scratch/bus ]] && break; sleep 0.05; done
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$scratch/bus")
"$STAND_IN" >"$scratch/screen-saver.log" &
helpers+=($!)
for _ in $(seq 100); do grep -q ready "$scratch/screen-saver.log" && break; sleep 0.05; done

start_velarine
wait_main_window || { fail "the main window opens again"; exit 1; }
check "a timed card is started" start_thirty_second_card any
sleep 0.5
check "the screen saver is held off" grep -qx "Inhibit velarine 1" "$scratch/screen-saver.log"
choose_exit "$wid"
check "E&xit ends the program in the middle of the countdown" wait_exit "$velarine_pid"
check "and lets the screen saver go" grep -qx "UnInhibit 1" "$scratch/screen-saver.log"
check "saying nothing" test ! -s "$scratch/velarine.log"

finish
