#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velarine developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# `reuse lint` on the project's files as they stand in the working tree: those
# git tracks and those it would add (not ignored), without the build folders.
# And every pattern of .reuse/dep5 names a file: one that names none means its
# files have moved and fallen under "Files: *" unseen.
#   reuse_lint.sh SOURCE_DIR
set -euo pipefail
src=$1
command -v reuse >/dev/null || { echo "reuse_lint: reuse is missing (scripts/install-deps installs it)" >&2; exit 1; }
if ! git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "reuse_lint: $src is no git checkout; nothing tells the project's files from others" >&2
  exit 77
fi
cd "$src"
files=()
# Tracked files deleted in the working tree are gone from the next commit too.
while IFS= read -r -d '' file; do
  [[ -e $file || -L $file ]] && files+=("$file")
done < <(git ls-files -z --cached --others --exclude-standard)

unmatched=0
read -ra patterns <<<"$(sed -n 's/^Files: //p' .reuse/dep5 | tr '\n' ' ')"
for pattern in "${patterns[@]}"; do
  matched=
  for file in "${files[@]}"; do
    # shellcheck disable=SC2053 # a glob on purpose: * matches across folders, as in dep5
    [[ $file == $pattern ]] && matched=1 && break
  done
  [[ -n $matched ]] || { echo "reuse_lint: .reuse/dep5: no file matches $pattern" >&2; unmatched=1; }
done

copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp --parents -P "${files[@]}" "$copy"
reuse --root "$copy" lint
exit $unmatched
