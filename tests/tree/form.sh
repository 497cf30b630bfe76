#!/usr/bin/env bash
# form.sh SOURCE_DIR [BASE]
# The C++ files keep the form .clang-format gives them: those a change since
# BASE touches (committed or not), or with no BASE every one, which CI checks
# (under a second). A file out of form is named with the lines to change.
set -euo pipefail
cd "$1"
command -v clang-format >/dev/null || { echo "FAIL: no clang-format (scripts/install-deps test installs it)" >&2; exit 1; }
if [[ -n ${2:-} ]]; then
  mapfile -t files < <(git diff --name-only --diff-filter=d "$2" -- '*.cpp' '*.h')
else
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
fi
((${#files[@]} > 0)) || { echo "ok: no C++ file to check"; exit 0; }
clang-format --dry-run --Werror "${files[@]}" ||
  { echo "FAIL: out of form; clang-format -i FILE puts it right" >&2; exit 1; }
echo "ok: ${#files[@]} C++ files in form"
