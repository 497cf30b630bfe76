#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velarine developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# `reuse lint` on the project's files as they stand in the working tree: those
# git tracks and those it would add (not ignored), without the build folders.
#   reuse_lint.sh SOURCE_DIR
set -euo pipefail
src=$1
command -v reuse >/dev/null || { echo "reuse_lint: reuse is missing (scripts/install-deps installs it)" >&2; exit 1; }
if ! git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "reuse_lint: $src is no git checkout; nothing tells the project's files from others" >&2
  exit 77
fi
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
# Tracked files deleted in the working tree are gone from the next commit too.
cd "$src"
git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' file; do
  [[ -e $file || -L $file ]] && cp --parents -P "$file" "$copy"
done
reuse --root "$copy" lint
