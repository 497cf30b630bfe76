#!/usr/bin/env bash
# complete.sh LUPDATE LRELEASE SOURCE_DIR SOURCES_LIST "LUPDATE_OPTIONS" LANGUAGE...
# The committed translations agree with the sources and are finished; each
# language has its help texts, menu entry and software-centre text.
set -euo pipefail
lupdate=$1 lrelease=$2 source_dir=$3 sources_list=$4 options=$5
shift 5
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mapfile -t sources <"$sources_list"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

for language in "$@"; do
  ts=$source_dir/i18n/velarine_$language.ts
  [[ -f $ts ]] || { fail "$language: no $ts"; continue; }
  # Brought up to date in a scratch copy: nothing may change.
  cp "$ts" "$scratch/velarine_$language.ts"
  # shellcheck disable=SC2086 # the options are words
  "$lupdate" -silent $options "${sources[@]}" -ts "$scratch/velarine_$language.ts" >/dev/null
  diff -u "$ts" "$scratch/velarine_$language.ts" >&2 ||
    fail "$language: lupdate changes the .ts file (cmake --build build --target update_translations, then translate)"
  # Every entry finished, every plural form written.
  if grep -nE 'type="(unfinished|vanished|obsolete)"|<translation></translation>|<numerusform></numerusform>' "$ts" >&2; then
    fail "$language: entries not finished"
  fi
  report=$("$lrelease" "$ts" -qm "$scratch/$language.qm")
  grep -qE 'Generated [0-9]+ translation\(s\) \([0-9]+ finished and 0 unfinished\)' <<<"$report" ||
    fail "$language: lrelease says: $report"
  for help in instructions.txt about.txt; do
    [[ -s $source_dir/assets/help/$language/$help ]] || fail "$language: no help text $help"
  done
  # The menu entry and the software centre's text.
  for key in GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=." "$source_dir/packaging/velarine.desktop.in" ||
      fail "$language: the desktop file has no $key[$language]"
  done
  for element in summary p caption; do
    grep -q "<$element xml:lang=\"$language\">" "$source_dir/packaging/velarine.metainfo.xml.in" ||
      fail "$language: the AppStream metainfo has no $element in it"
  done
  grep -q "<comment xml:lang=\"$language\">." "$source_dir/packaging/velarine-deck.xml" ||
    fail "$language: the deck file type has no description in it"
  [[ $failures -eq 0 ]] && echo "ok: $language complete ($(grep -o '[0-9]* finished' <<<"$report"))"
done
exit $((failures > 0))
