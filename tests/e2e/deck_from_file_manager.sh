#!/usr/bin/env bash
# A deck file opened as a file manager opens it: the program installed into a
# scratch prefix that serves as the desktop's own data folder, the file's type
# known by its name, and xdg-open starting the program through its menu entry
# with the file.
#   deck_from_file_manager.sh BUILD_DIR GRAB_SCREEN   (inside scripts/with-desktop)
set -uo pipefail
BUILD=$(realpath "$1")
GRAB=$(realpath "$2")
source "$(dirname "$0")/lib.sh"
scratch=$VELARINE_DESKTOP
log=$scratch/velarine.log

prefix=$scratch/prefix
cmake --install "$BUILD" --prefix "$prefix" >"$scratch/install.log" 2>&1 ||
  { fail "cmake --install"; cat "$scratch/install.log" >&2; exit 1; }
desktop_file=$prefix/share/applications/${VELARINE_APP_ID:?the application ID, from CTest}.desktop

# A desktop whose data folder is the prefix; xdg-utils asks GLib there.
export XDG_DATA_HOME=$prefix/share XDG_CONFIG_HOME=$scratch/config XDG_CURRENT_DESKTOP=GNOME
mkdir -p "$XDG_CONFIG_HOME"
use_runtime_folder
export PATH=$prefix/bin:$PATH
export QT_LOGGING_RULES="velarine.deck=true"

check "the menu entry passes desktop-file-validate" desktop-file-validate "$desktop_file"
check "the menu entry opens a file" grep -qx 'Exec=velarine %f' "$desktop_file"
check "the menu entry names the deck type" grep -qx 'MimeType=application/x-velarine-deck;' "$desktop_file"
check "the sample decks are installed" test -f "$prefix/share/velarine/decks/playful.velarine"

deck=$scratch/ours.velarine
cp "$prefix/share/velarine/decks/playful.velarine" "$deck"
check "a .velarine file is a Velarine deck" test "$(xdg-mime query filetype "$deck")" = application/x-velarine-deck
check "Velarine opens it" test "$(xdg-mime query default application/x-velarine-deck)" = "$VELARINE_APP_ID.desktop"

xdg-open "$deck" >"$log" 2>&1
wait_until 5 splash_shown
splash=$(splash_window)
velarine_pid=$(xdotool getwindowpid "$splash" 2>/dev/null)
check "xdg-open starts the installed program" test "$(readlink "/proc/$velarine_pid/exe" 2>/dev/null)" = "$prefix/bin/velarine"
check "with the deck" grep -qzx "$deck" "/proc/$velarine_pid/cmdline"
check "the main window opens" wait_main_window
check "the deck is read" grep -qF "read $deck with 21 game cards (5 timed), 0 suggestion cards" "$log"
choose_exit "$wid"
check "E&xit ends the program" wait_exit "$velarine_pid"

finish
