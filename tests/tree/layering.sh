#!/usr/bin/env bash
# layering.sh SOURCE_DIR QTCORE_INCLUDE_DIR
# The layers include only downward: game/ includes only QtCore and the C++
# library, and neither game/ nor ui/ includes app/; each room of ui/ includes
# only itself and the rooms below it in the list, ui/ itself at the bottom.
set -euo pipefail
source_dir=$1 qtcore=$2
cd "$source_dir"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Lowest first: a room may include the rooms before it.
rooms=(top desktop text widgets sound files printing dialogs deck_editor deck_document consent main_window)
rank_of() {
  local i
  for i in "${!rooms[@]}"; do [[ ${rooms[$i]} == "$1" ]] && { echo "$i"; return; }; done
  echo -1
}

# Each include as "file:line:header", for the sources of one folder.
includes() { grep -rnoE '^#include [<"][^>"]+[>"]' --include='*.cpp' --include='*.h' "$1" | sed -E 's/#include [<"]([^>"]+)[>"]$/\1/'; }

while IFS=: read -r file line header; do
  case $header in
    ui/* | app/* | tools/* | tests/*) fail "$file:$line: game/ includes $header" ;;
    Q*)
      # A Qt class header: QtCore's own, or a QtCore/ path.
      [[ -e $qtcore/${header#QtCore/} ]] || fail "$file:$line: game/ includes $header, which is not QtCore's" ;;
  esac
done < <(includes game)

while IFS=: read -r file line header; do
  [[ $header == app/* ]] && fail "$file:$line: ui/ includes $header"
  [[ $header == ui/* ]] || continue
  from=$(dirname "${file#ui/}") to=$(dirname "${header#ui/}")
  [[ $from == . ]] && from=top
  [[ $to == . ]] && to=top
  from_rank=$(rank_of "$from") to_rank=$(rank_of "$to")
  ((from_rank >= 0)) || fail "$file: the room ui/$from is not in the list of rooms"
  ((to_rank >= 0)) || fail "$file:$line: the room ui/$to is not in the list of rooms"
  ((to_rank <= from_rank)) || fail "$file:$line: ui/$from includes $header, a room above it"
done < <(includes ui)

# Every room is in the list, also one that includes no other.
for dir in ui/*/; do
  room=$(basename "$dir")
  (($(rank_of "$room") >= 0)) || fail "ui/$room is not in the list of rooms"
done

((failures == 0)) && echo "ok: game/ on QtCore alone, no app/ below it, the rooms of ui/ include only downward"
exit $((failures > 0))
