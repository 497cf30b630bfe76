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

digits_changed() { digits now && ! cmp -s "$scratch/before.png" "$scratch/now.png"; }

# Draws cards until the timer panel shows, and starts it. The three-minute
# cards drop from 3:00 to 2:59 at the press, the thirty-second card stays
# at 0:30 for its first whole second: digits unchanged for 600 ms tell it apart.
start_thirty_second_card() {
  click_shuffle
  for _ in $(seq 10); do
    reveal_card || return 1
    timer_panel_is navy || continue
    [[ ${1:-} == any ]] && { click_start; return 0; }
    digits before
    click_start
    press_time=$(date +%s.%N)
    wait_until 0.6 digits_changed || return 0
    echo "a three-minute card: on to the next"
  done
  return 1
}

# Whether the sound server has had a loud stretch that ended at least 600 ms
# before the end of what it has played so far.
sound_played_out() {
  local bytes start length
  bytes=$(stat -c %s "$scratch/sink.raw")
  read -r start length < <("$LOUD_SPANS" 2 44100 <"$scratch/sink.raw" | tail -n1)
  [[ -n ${length:-} ]] && ((start + length + 600 < bytes / 4 * 1000 / 44100))
}

# A well-formed 16-bit mono WAV at 8 Hz, a rate the sound server cannot be
# given: sixteen frames at half the full scale.
le16() { printf "$(printf '\\x%02x\\x%02x' $(($1 & 255)) $(($1 >> 8 & 255)))"; }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16)); }
write_8hz_wav() {
  { printf RIFF; le32 68; printf 'WAVEfmt '; le32 16; le16 1; le16 1; le32 8; le32 16; le16 2; le16 16
    printf data; le32 32; for _ in $(seq 16); do le16 16384; done; } >"$1"
}
nothing_heard_in() { [[ -z $("$LOUD_SPANS" 2 44100 <"$1") ]]; }

use_runtime_folder

# The sound server's monitor, kept flowing by a stream of silence.
pacat --raw --rate=44100 --channels=2 --format=s16le /dev/zero &
helpers+=($!)
parec -d nullsink.monitor --raw --format=s16le --rate=44100 --channels=2 --latency-msec=20 >"$scratch/sink.raw" &
helpers+=($!)

start_velarine
wait_main_window || { fail "the main window opens"; cat "$scratch/velarine.log" >&2; exit 1; }
check "the thirty-second card is found and started" start_thirty_second_card
# The red comes 100 ms after the countdown's last tick and lasts a second.
check "the panel turns red" wait_until 33 timer_panel_is red
red_at=$(seconds_since "$press_time")
check "when the thirty seconds are up ($red_at s)" between "$red_at" 30.0 31.5
check "and navy again after the red second" wait_until 3 timer_panel_is navy
navy_at=$(seconds_since "$press_time")
check "one second later ($navy_at s)" between "$navy_at" 30.9 32.6
check "the sound has played out" wait_until 6 sound_played_out

kill "${helpers[1]}"
wait "${helpers[1]}" 2>/dev/null
mapfile -t alarms < <("$LOUD_SPANS" 2 44100 <"$scratch/sink.raw")
read -r _ sound_ms < <(tail -c +45 "$(dirname "$VELARINE")/time.wav" | "$LOUD_SPANS" 1 44100)
check "the alarm reaches the sound server once" test "${#alarms[@]}" -eq 1
read -r _ heard_ms <<<"${alarms[0]:-0 0}"
echo "time.wav sounds for $sound_ms ms; the sound server got $heard_ms ms"
check "whole: about as long as time.wav sounds" test $((heard_ms > sound_ms - 60 && heard_ms < sound_ms + 150)) -eq 1

choose_exit
check "E&xit ends the program" wait_exit "$velarine_pid"
check "and it said nothing on the way" test ! -s "$scratch/velarine.log"

# Again from a folder whose time.wav is at 8 Hz: the flash, silence, and E&xit.
# A sound would reach the server within the red second, so by navy it would
# have been heard.
mkdir "$scratch/low"
write_8hz_wav "$scratch/low/time.wav"
parec -d nullsink.monitor --raw --format=s16le --rate=44100 --channels=2 --latency-msec=20 >"$scratch/sink-low.raw" &
helpers+=($!)
start_velarine --in "$scratch/low"
wait_main_window || { fail "the main window opens from the folder of the 8 Hz sound"; exit 1; }
check "the thirty-second card is found and started" start_thirty_second_card
check "the panel turns red at an 8 Hz time.wav's alarm" wait_until 33 timer_panel_is red
check "and navy again" wait_until 3 timer_panel_is navy
check "silence at the sound server" stays nothing_heard_in "$scratch/sink-low.raw"
check "the program lives on" kill -0 "$velarine_pid"
choose_exit
check "E&xit ends the program" wait_exit "$velarine_pid"
check "and it said nothing on the way" test ! -s "$scratch/velarine.log"

# Again, on a session bus with a stand-in for the desktop's screen saver.
dbus-daemon --session --nofork --print-address=1 >"$scratch/bus" 2>"$scratch/bus.log" &
helpers+=($!)
wait_until 5 test -s "$scratch/bus"
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$scratch/bus")
"$STAND_IN" >"$scratch/screen-saver.log" &
helpers+=($!)
wait_until 5 grep -q ready "$scratch/screen-saver.log"

start_velarine
wait_main_window || { fail "the main window opens again"; exit 1; }
check "a timed card is started" start_thirty_second_card any
check "the screen saver is held off" wait_until 2 grep -qx "Inhibit velarine 1" "$scratch/screen-saver.log"
choose_exit
check "E&xit ends the program in the middle of the countdown" wait_exit "$velarine_pid"
check "and lets the screen saver go" grep -qx "UnInhibit 1" "$scratch/screen-saver.log"
check "saying nothing" test ! -s "$scratch/velarine.log"

finish
