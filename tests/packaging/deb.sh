#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velarine developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The .deb as Debian's checker and a player's desktop see it: cpack builds it,
# lintian finds no error and no warning, and the program, unpacked from it,
# starts from its menu entry's command in another folder with its data and
# sound plugin where it looks for them.
#   deb.sh BUILD_DIR   (inside scripts/with-desktop)
set -uo pipefail
BUILD=$(realpath "$1")
here=$(dirname "$0")
source "$here/../e2e/lib.sh"
scratch=$VELARINE_DESKTOP

cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$scratch/cpack" >"$scratch/cpack.log" 2>&1 ||
  { fail "cpack builds the .deb"; cat "$scratch/cpack.log" >&2; exit 1; }
deb=$(ls "$scratch"/cpack/velarine_*.deb)

# Info and pedantic tags are shown, and only errors and warnings fail.
lintian --pedantic --display-info --fail-on error,warning "$deb" 2>/dev/null
check "lintian finds no error and no warning" test "${PIPESTATUS[0]}" -eq 0

dpkg-deb --extract "$deb" "$scratch/root"
dpkg-deb --control "$deb" "$scratch/control"
usr=$scratch/root/usr
check "the program lies in /usr/games" test -x "$usr/games/velarine"
check "and /usr/bin is not in the package" not test -e "$usr/bin"
check "time.wav lies in the data folder beside games/" \
  cmp -s "$usr/games/../share/velarine/time.wav" "$here/../../assets/sounds/time.wav"
check "the sample decks, English and each language's, lie in the data folder's decks/" \
  diff <(cd "$here/../../assets/decks" && find . -name '*.velarine' | sort) \
  <(cd "$usr/share/velarine/decks" && find . -type f | sort)
check "the sound plugin lies in lib/velarine beside games/" test -f "$usr/games/../lib/velarine/libvelarine-audio.so"
check "and finds every library it links in the system's folders" \
  not grep -q 'not found' <(ldd "$usr/lib/velarine/libvelarine-audio.so")
check "the package has no maintainer scripts" \
  not ls "$scratch/control/preinst" "$scratch/control/postinst" "$scratch/control/prerm" "$scratch/control/postrm" 2>/dev/null
check "the dependencies name the Qt libraries the program links" \
  grep -q '^Depends:.*libqt6widgets6 (>= ' "$scratch/control/control"
recommends=$(dpkg-deb --field "$deb" Recommends)
for fonts in fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji; do
  check "the package recommends $fonts (Thai and Devanagari; Chinese and Japanese; emoji)" \
    grep -qE "(^|, )$fonts(,|$)" <<<"$recommends"
done
version=$(dpkg-deb --field "$deb" Version)
check "the newest changelog entry is the package's version" \
  test "$(zcat "$usr/share/doc/velarine/changelog.gz" | head -n1)" = "velarine ($version) unstable; urgency=medium"
check "the installed manual page renders without a warning" "$here/man_page.sh" "$usr/share/man/man6/velarine.6.gz"

# The menu entry's command, found as a desktop session finds it: through a
# PATH that holds the games folder, from the home folder, where no time.wav is.
exec_line=$(sed -n 's/^Exec=//p' "$usr/share/applications/${VELARINE_APP_ID:?the application ID, from CTest}.desktop")
VELARINE=$(PATH="$usr/games:/usr/bin:/bin" command -v "${exec_line%% *}")
check "the menu entry's command is the program in games/" test "$VELARINE" = "$usr/games/velarine"
mkdir -p "$scratch/home"
start_velarine "$scratch/home"
check "the packaged program starts from another folder" wait_splash
kill "$velarine_pid" 2>/dev/null
finish
