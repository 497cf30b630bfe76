#!/usr/bin/env bash
# The real program follows the desktop's language, read back through AT-SPI
# as a screen reader reads the window: German for a whole game (menus, a
# message box and its button, the names dialog with Qt's own context menu, the
# turn label, the cards, the closing message, E&xit by its German key); Arabic
# right to left, with Qt's own Arabic button and an Arabic card; C.UTF-8 and Japanese (no translation)
# exactly the English program.
#   languages.sh VELARINE GRAB_SCREEN [all|arabic]   (run inside scripts/with-desktop)
# arabic is the Arabic round alone, for the other window managers.
set -uo pipefail
VELARINE=$(realpath "$1")
GRAB=$(realpath "$2")
parts=${3:-all}
source "$(dirname "$0")/lib.sh"
source_dir=$(realpath "$(dirname "$0")/../..")

check "the accessibility bus is up" start_accessibility_bus

# in_language LANG COMMAND...: COMMAND with the desktop in that language alone.
in_language() { env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$@"; }
start_in() { local lang=$1; shift; velarine_env=(-u LANGUAGE -u LC_ALL -u LC_MESSAGES "LANG=$lang"); start_velarine "$@"; }

# The window as a screen reader reads it, into $tree: role, name,
# description, text and left edge, tab-separated.
tree=$VELARINE_DESKTOP/tree.txt
read_tree() { /usr/bin/python3 "$(dirname "$0")/read_window.py" >"$tree" 2>/dev/null; }
has() { read_tree && grep -qF -- "$(printf '%s\t%s' "$1" "$2")" "$tree"; } # has ROLE NAME
shows() { local role=$1; shift; for name in "$@"; do has "$role" "$name" || { echo "missing: $role $name" >&2; return 1; }; done; }
left_of() { awk -F'\t' -v r="$1" -v n="$2" '$1 == r && $2 == n { print $5; exit }' "$tree"; }
card_text() { read_tree && awk -F'\t' -v n="$1" '$1 == "text" && $2 == n { print $4; exit }' "$tree"; }

# The built-in game cards in a language, as --deck-template prints them.
cards_in() {
  in_language "$1" "$VELARINE" --deck-template |
    awk '/^\[game cards\]/ { on = 1; next } /^\[/ { on = 0 } on && NF' | sed 's/ {[0-9]*:[0-9]*}$//'
}
is_card_of() { local card; card=$(card_text "$1") && [[ -n $card ]] && grep -qxF -- "$card" <<<"$(cards_in "$2")"; }

message_open() { windows_are 2; }

# --- German, a whole game ---
german() {
  title='^Velarine Version 3\.0$'
  start_in de_DE.UTF-8
  wait_main_window || { fail "the German main window opens"; finish; }
  check "German menus in the window" shows "menu item" Datei Karten Hilfe "Neues Spiel" "Namen eingeben" Beenden \
    Ideenkarten Spielkarten Info Anleitung "Über Velarine"
  check "German buttons" shows "push button" "Karten mischen" "Timer starten" "Nächste Karte aufdecken"
  click_heart
  check "a message box before the shuffle" wait_until 5 message_open
  check "the German message" shows label \
    'Klick zuerst auf „Karten mischen“, um die Karten zu mischen.\nKlick dann auf den Herzknopf, um eine Karte nach der anderen aufzudecken.'
  check "Qt's own button (German says OK too)" shows "push button" OK
  answer_message "$wid"
  wait_windows 1

  dialog_open() { xdotool search --onlyvisible --name '^Namen eingeben$' >/dev/null 2>&1; }
  choose d e
  check "the names dialog, captioned in German" wait_until 5 dialog_open
  check "its German labels" shows label "Person 1 ist als Erste dran, wenn das Spiel beginnt" "Person 1" "Person 2"
  xdotool type --delay 20 Ann
  xdotool key Tab && xdotool type --delay 20 Bo && xdotool key Tab space
  check "the dialog closes with both names" wait_until 5 not dialog_open
  check "the turn label says whose turn it is, in German" wait_until 5 shows label "Am Zug: Ann"

  click_shuffle
  reveal_card
  check "a German card" is_card_of Karte de_DE.UTF-8
  reveal_card
  check "the turn label speaks German" shows label "Am Zug: Bo"
  for _ in $(seq 8); do reveal_card; done
  click_heart
  check "the closing message" wait_until 5 message_open
  check "in German" shows label 'Herzlichen Glückwunsch, ihr habt alle zehn Karten gemeinsam gemeistert!\n\nIch hoffe, der Funke ist übergesprungen!\nSpielt oft mit mir, damit das Feuer der Liebe nie erlischt!'
  answer_message "$wid"
  wait_windows 1
  choose d b
  check "Beenden ends the program" wait_exit "$velarine_pid"
}

# --- Arabic, right to left ---
arabic() {
  title='^Velarine.* 3\.0$' # xdotool matches bytes: the Arabic caption by its ends
  mirrored=1 # the window is mirrored: the heart at the right, "Shuffle Cards" by the right edge (lib.sh)
  start_in ar
  wait_main_window || { fail "the Arabic main window opens"; finish; }
  check "Arabic menus" shows "menu item" ملف بطاقات مساعدة
  file_left=$(left_of "menu item" ملف)
  help_left=$(left_of "menu item" مساعدة)
  check "the menu bar reads right to left (File at $file_left, Help at $help_left)" test "$file_left" -gt "$help_left"
  shuffle_left=$(left_of "push button" "خلط البطاقات")
  check "\"Shuffle Cards\" by the right edge (at $shuffle_left of $win_x + $win_w)" \
    test "$shuffle_left" -gt $((win_x + win_w / 2))
  click_heart
  check "a message box before the shuffle" wait_until 5 message_open
  check "with Qt's own Arabic button" shows "push button" "حسنًا"
  answer_message "$wid"
  wait_windows 1
  click_shuffle
  reveal_card
  check "an Arabic card" is_card_of البطاقة ar
  kill "$velarine_pid"
  wait_exit "$velarine_pid"
  mirrored=
}

# --- no translation: C and Japanese, character for character English ---
untranslated() {
  title='^Velarine Version 3\.0$'
  english_help=$(sed 's/\r$//' "$source_dir/assets/help/instructions.txt" | awk '{ printf "%s\\n", $0 }')
  for lang in C.UTF-8 ja_JP.UTF-8; do
    start_in "$lang"
    wait_main_window || { fail "$lang: the main window opens"; continue; }
    check "$lang: the English menus" shows "menu item" File "Card Set" Help "New Game" "Choose Player Names" Exit \
      "Suggestion Cards" "Game Cards" Info Instructions About
    check "$lang: the English buttons and heading" shows "push button" "Shuffle Cards" "Start Timer"
    check "$lang: the English instructions" grep -qF -- "$english_help" "$tree"
    cp "$tree" "$VELARINE_DESKTOP/tree-$lang.txt"
    click_shuffle
    reveal_card
    check "$lang: an English card" is_card_of Card C.UTF-8
    kill "$velarine_pid"
    wait_exit "$velarine_pid"
  done
  check "C and Japanese show the same window" cmp -s "$VELARINE_DESKTOP/tree-C.UTF-8.txt" "$VELARINE_DESKTOP/tree-ja_JP.UTF-8.txt"
}

case $parts in
  all) german; arabic; untranslated ;;
  arabic) arabic ;;
esac
finish
