#!/usr/bin/env bash
# Installs the program into a scratch prefix and checks it as a desktop would
# see it: menu entry, icons, metainfo, the sound in the data folder, and the
# installed program starting from another working directory.
#   install.sh BUILD_DIR   (run inside scripts/with-desktop)
set -uo pipefail
BUILD=$(realpath "$1")
source "$(dirname "$0")/lib.sh"

prefix="$VELARINE_DESKTOP/prefix"
cmake --install "$BUILD" --prefix "$prefix" >"$VELARINE_DESKTOP/install.log" 2>&1 ||
  { fail "cmake --install"; cat "$VELARINE_DESKTOP/install.log" >&2; exit 1; }

app_id=${VELARINE_APP_ID:?the application ID, from CTest}
desktop_file="$prefix/share/applications/$app_id.desktop"
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
VELARINE="$prefix/bin/velarine"

check "the program is installed" test -x "$VELARINE"
# The program looks for its data next to bin/, whatever the prefix.
check "time.wav lies in the data folder beside bin/" \
  cmp -s "$(dirname "$VELARINE")/../share/velarine/time.wav" "$(dirname "$0")/../../assets/sounds/time.wav"
check "the sound plugin lies in lib/velarine beside bin/" \
  test -f "$(dirname "$VELARINE")/../lib/velarine/libvelarine-audio.so"
check "the menu entry passes desktop-file-validate" desktop-file-validate "$desktop_file"
check "the metainfo passes appstreamcli validate" appstreamcli validate --no-net --pedantic "$metainfo"
check "the menu entry starts velarine" grep -qx 'Exec=velarine %f' "$desktop_file"
check "the menu entry shows the themed icon" grep -qx 'Icon=velarine' "$desktop_file"
check "the metainfo has the screenshot" grep -q '<screenshot type="default">' "$metainfo"
check "the manual page lies in share/man/man6" test -f "$prefix/share/man/man6/velarine.6.gz"

png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $3 * 256 + $4 "x" $7 * 256 + $8}'; }
for size in 16 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/velarine.png"
  check "the ${size} px icon is ${size}x${size}" test "$(png_size "$icon" 2>/dev/null)" = "${size}x${size}"
done

# Started from elsewhere, as the desktop menu does.
elsewhere="$VELARINE_DESKTOP/elsewhere"
mkdir -p "$elsewhere"
start_velarine --in "$elsewhere"
check "the installed program starts from another folder" wait_splash
kill "$velarine_pid" 2>/dev/null

if ((failures > 0)); then
  cat "$VELARINE_DESKTOP/velarine.log" >&2
  exit 1
fi
