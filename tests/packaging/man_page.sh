#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velarine developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Renders a manual page as man does, with groff's warnings on (-ww): any
# warning fails, and is shown.
#   man_page.sh PAGE   (the page's source or its .gz)
set -uo pipefail
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$1" 2>&1 >/dev/null) || { echo "man failed: $warnings" >&2; exit 1; }
[[ -z $warnings ]] || { echo "$warnings" >&2; exit 1; }
