#!/usr/bin/env bash
# typography.sh SOURCE_DIR "LIMITS" LANGUAGE...
# Each language's texts (translations, help, sample decks, menu entry,
# software centre text) keep its own typography and number grammar (the
# glossary of each language, i18n/glossary/<language>.md, says why): its
# quotes and spaces, no ASCII quote or apostrophe where the language has its
# own, no numeral before an Arabic dual, every count in a message a %n, and
# velarine --help within 80 columns in every language. LIMITS are the four
# numbers --help shows as %1 to %4 (the deck's fewest and most game cards,
# fewest and most suggestion cards).
set -euo pipefail
source_dir=$1 limits=$2
shift 2
here=$(dirname "$0")
export LC_ALL=C.UTF-8
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Lines of "context<TAB>plural form<TAB>text" that match a Perl pattern.
matching() { grep -P -- "$2" <<<"$1" || true; }
# The lines of the help texts and of the sample decks written in the
# language that match a Perl pattern.
help_matching() {
  local files=("$source_dir/assets/help/$1/"*.txt)
  [[ -d $source_dir/assets/decks/$1 ]] && files+=("$source_dir/assets/decks/$1/"*.velarine)
  grep -HnP -- "$2" "${files[@]}" || true
}

# The menu entry's and the software centre's texts in a language (the
# keywords, a list with ; between its words, are no sentence).
packaging_texts() {
  grep -hP "^(GenericName|Comment)\[$1\]=|xml:lang=\"$1\"" "$source_dir/packaging/velarine.desktop.in" \
    "$source_dir/packaging/velarine.metainfo.xml.in" "$source_dir/packaging/velarine-deck.xml" |
    sed -E 's/<[^>]*>//g; s/^\w+\[[^]]*\]=//'
}

check() { # check LANGUAGE WHAT PATTERN: no translation, help line or packaging text matches
  local hits
  hits=$(matching "$texts" "$3"; help_matching "$1" "$3"; matching "$(packaging_texts "$1")" "$3")
  [[ -z $hits ]] || { echo "$hits" >&2; fail "$1: $2"; }
}

# --help and the deck template's head, %1 to %4 filled in, fit 80 columns
# (79 characters, so that no terminal wraps them);
# a combining mark takes no column.
terminal='Usage: velarine|# The cards of Velarine'
too_wide() { # too_wide FILE.ts: its translations of the terminal texts
  perl -CSD "$here/translations.pl" --of "$terminal" "$1" | cut -f3 |
    LIMITS=$limits perl -CSD -ne 'my @n = split " ", $ENV{LIMITS}; chomp;
      for (split /\x{B6}/) { s/%([1-4])/$n[$1 - 1]/g; s/\p{Mn}//g; print "$_\n" if length > 79 }'
}

# Every count in a message goes through %n: no English source puts a number
# argument directly before what it counts (a range "%1 to %2" excepted).
sources=$(perl -CSD -0777 -ne 'while (/<source>(.*?)<\/source>/sg) { (my $s = $1) =~ s/\n/\x{B6}/g; print "$s\n" }' \
  "$source_dir/i18n/velarine_$1.ts")
counts=$(grep -P '(?<!to )%[1-9] (characters?|(game |suggestion )?cards?|minutes?|seconds?)\b' <<<"$sources" || true)
[[ -z $counts ]] || { echo "$counts" >&2; fail "a count in an English message without %n"; }
wide=$(grep -P "^($terminal)" <<<"$sources" |
  LIMITS=$limits perl -CSD -ne 'my @n = split " ", $ENV{LIMITS}; chomp;
    for (split /\x{B6}/) { s/%([1-4])/$n[$1 - 1]/g; print "$_\n" if length > 79 }')
[[ -z $wide ]] || { echo "$wide" >&2; fail "English: --help wider than 80 columns"; }

for language in "$@"; do
  ts=$source_dir/i18n/velarine_$language.ts
  texts=$(perl -CSD "$here/translations.pl" "$ts")
  # ' and " are the keyboard's, never the language's own (except in an option
  # or a deck keyword, which has none).
  check "$language" "ASCII quotes or apostrophes (the language has its own)" "[\"']"
  blank=$(matching "$texts" '^[^\t]*\t\d+\t[\s\x{B6}]*$')
  [[ -z $blank ]] || { echo "$blank" >&2; fail "$language: a translation with nothing but blanks"; }
  wide=$(too_wide "$ts")
  [[ -z $wide ]] || { echo "$wide" >&2; fail "$language: --help wider than 80 columns"; }
  case $language in
    de)
      check de "quotes other than „…“" '[”«»‘]|„[^“]*(„|$)' ;;
    fr)
      check fr "« » without a narrow no-break space inside" '«(?!\x{202F})|(?<!\x{202F})»'
      check fr "a space other than U+00A0 before a colon" '[ \x{202F}\t]:'
      check fr "; ! ? without a narrow no-break space before" '(?<![\x{202F}])[;!?](?!\d)'
      check fr "quotes other than « »" '[“”„]' ;;
    es)
      check es "quotes other than « »" '[“”„‘’]' ;;
    pt_BR)
      check pt_BR "quotes other than “ ”" '[«»„]' ;;
    pl)
      check pl "quotes other than „…”" '[“«»]|„[^”]*(„|$)' ;;
    ar)
      grep -q '<TS version="2.1" language="ar">' "$ts" || fail "ar: the file's language is not \"ar\""
      check ar "quotes other than «»" '[“”„]'
      check ar "a numeral before a dual, which stands alone" \
        '(%n|[0-9٠-٩])\s*(دقيقت|ثانيت|بطاقت|ساعت|مرت)(ان|ين)\b'
      # Qt's Arabic forms: zero, one, two, few, many, other. One and two
      # are said in words ("دقيقة واحدة", "دقيقتان"), never "1"/"2".
      forms=$(matching "$texts" '^[^\t]*\t[12]\t.*%n')
      [[ -z $forms ]] || { echo "$forms" >&2; fail "ar: a numeral in the forms for one or two"; } ;;
  esac
  [[ $failures -eq 0 ]] && echo "ok: $language keeps its typography"
done
exit $((failures > 0))
