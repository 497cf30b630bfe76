#!/usr/bin/env bash
# Printing the cards in the real program, with the keyboard alone: Ctrl+P
# shows the print preview, Ctrl+P there opens the print dialog, and Enter
# prints to its PDF file. The file's pages, turned into text, hold every card
# once, nine cards a page. Then a deck of 1,000 cards, named on the command
# line, prints the same way.
#   print.sh VELARINE GRAB_SCREEN   (inside scripts/with-desktop)
set -uo pipefail
VELARINE=$(realpath "$1")
GRAB=$(realpath "$2")
source "$(dirname "$0")/lib.sh"
scratch=$VELARINE_DESKTOP
use_runtime_folder
# The print dialog offers a PDF file in the home folder, named after the
# document: a home of the test's own.
export HOME=$scratch/home
mkdir -p "$HOME"
pdf="$HOME/Velarine cards.pdf"

window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1; }
shown() { [[ -n $(window_named "$1") ]]; }
pages() { pdfinfo "$1" 2>/dev/null | sed -n 's/^Pages: *//p'; }
# Prints the deck in use to $pdf; the preview's caption is "Print Cards".
print_to_pdf() {
  rm -f "$pdf"
  xdotool windowactivate --sync "$wid" key ctrl+p
  wait_until 10 shown "Print Cards" || { fail "Ctrl+P shows the print preview"; return 1; }
  xdotool windowactivate --sync "$(window_named "Print Cards")" key ctrl+p
  wait_until 10 shown "Print" || { fail "Ctrl+P in the preview opens the print dialog"; return 1; }
  xdotool windowactivate --sync "$(window_named "Print")" key Return
  wait_until "${1:-10}" test -s "$pdf" || { fail "the PDF file is written"; return 1; }
  wait_until 5 not shown "Print Cards"
}

# 1. The built-in cards: ten game cards and the suggestion cards.
start_velarine
wait_main_window || { fail "the main window opens"; finish; }
print_to_pdf
template=$scratch/builtin.velarine
"$VELARINE" --deck-template >"$template"
cards=$(grep -cvE '^\s*(#|\[|$)' "$template")
check "the built-in deck prints on $(( (cards + 8) / 9 )) pages (got $(pages "$pdf"))" \
  test "$(pages "$pdf")" = $(( (cards + 8) / 9 ))
pdftotext -layout "$pdf" "$scratch/printed.txt"
missing=0
while IFS= read -r card; do
  words=$(sed -E 's/\s*\{[0-9]+:[0-9]+\}\s*$//; s/^\s+//' <<<"$card" | awk '{ print $1, $2, $3 }')
  grep -qF "$words" <(tr -s ' \n' ' ' <"$scratch/printed.txt") || { missing=$((missing + 1)); echo "not printed: $card" >&2; }
done < <(grep -vE '^\s*(#|\[|$)' "$template")
check "every one of the $cards cards is on a page" test "$missing" = 0
choose_exit "$wid"
check "E&xit ends the program" wait_exit "$velarine_pid"

# 2. A deck of 1,000 game cards.
deck=$scratch/thousand.velarine
{ echo "[game cards]"; for n in $(seq 1000); do echo "Card number $n of a big deck"; done; } >"$deck"
start_velarine "$deck"
wait_main_window || { fail "the main window opens with 1,000 cards"; finish; }
print_to_pdf 60
suggestions=$((cards - 10)) # the built-in ones stay beside an own deck's game cards
check "1,000 cards and $suggestions suggestion cards print on $(( (1000 + suggestions + 8) / 9 )) pages (got $(pages "$pdf"))" \
  test "$(pages "$pdf")" = $(( (1000 + suggestions + 8) / 9 ))
check "the last card is printed" grep -qF "Card number 1000 of" <(pdftotext "$pdf" - | tr -s ' \n' ' ')
choose_exit "$wid"
check "E&xit ends the program" wait_exit "$velarine_pid"

finish
