#!/usr/bin/env bash
# wording_catches.sh WORDING.PL
# wording.pl passes text written right and catches the faults a reader
# found: each case is a language, one card, one help paragraph and what the
# check must say ("ok", or a piece of its complaint). The window of each case
# has four captions, in the language's words: File, Use These Cards,
# Save As…, Suggestion Cards and Shuffle Cards.
set -euo pipefail
wording=$1
export LC_ALL=C.UTF-8
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

declare -A captions=(
  [en]='File|Use These Cards|Save As…|Suggestion Cards|Shuffle Cards'
  [de]='Datei|Diese Karten verwenden|Speichern unter…|Ideenkarten|Karten mischen'
  [fr]='Fichier|Utiliser ces cartes|Enregistrer sous…|Cartes idées|Mélanger les cartes'
  [es]='Archivo|Usar estas cartas|Guardar como…|Cartas de sugerencia|Barajar cartas'
  [pt_BR]='Arquivo|Usar estas cartas|Salvar como…|Cartas de sugestão|Embaralhar cartas'
  [pl]='Plik|Użyj tych kart|Zapisz jako…|Karty inspiracji|Tasuj karty'
  [ar]='ملف|استخدام هذه البطاقات|حفظ باسم…|بطاقات الاقتراحات|خلط البطاقات'
)
sources=('&amp;File' '&amp;Use These Cards' '&amp;Save As…' '&amp;Suggestion Cards' '&amp;Shuffle Cards')

# check LANGUAGE CARD HELP EXPECTED
check() {
  local language=$1 card=$2 help=$3 expected=$4 case=$scratch/case
  rm -rf "$case" && mkdir -p "$case/help"
  IFS='|' read -ra translated <<<"${captions[$language]}"
  {
    echo '<?xml version="1.0" encoding="utf-8"?>'
    echo "<TS version=\"2.1\" language=\"$language\"><context><name>MainWindow</name>"
    for i in "${!sources[@]}"; do
      echo "<message><source>${sources[$i]}</source><translation>${translated[$i]}</translation></message>"
    done
    echo '</context><context><name>GameCards</name>'
    echo "<message><source>Tell your partner what you love about them.</source><translation>$card</translation></message>"
    echo '</context></TS>'
  } >"$case/velarine.ts"
  perl -CSDA -Mutf8 -e '(my $t = shift) =~ s/ ?¶ ?/\r\n/g; print "$t\r\n"' "$help" >"$case/help/instructions.txt"
  local said verdict=0
  said=$(perl -CSD "$wording" "$language" "$case/velarine.ts" "$case/help" 2>&1) || verdict=$?
  if [[ $expected == ok ]]; then
    [[ $verdict -eq 0 ]] && return
  elif [[ $verdict -ne 0 && $said == *"$expected"* ]]; then
    return
  fi
  echo "FAIL: $language \"$card\" / \"$help\": wanted \"$expected\", got ($verdict): $said" >&2
  failures=$((failures + 1))
}

n=$'\u202f' # French: inside « », before ; ! ?
# Text written right: the partner named, no pronoun needed; every label in
# quotes; a heading and a sentence that opens with a caption's words as
# plain words ("Karty inspiracji podsuwają"); Arabic's ordinary phrases.
check en 'Tell your love what you love about them.' 'Then press "Use These Cards"; "Save As..." keeps them.' ok
check en 'Tell your love what you love about them.' 'Then press "Use These Cards"; "Save As" keeps them. ¶ ¶ Suggestion Cards: ¶ Suggestion cards hold ideas.' ok
check de 'Sag deinem Schatz, was du an deinem Schatz liebst.' 'Drückt dann „Diese Karten verwenden“; „Speichern unter…“ bewahrt sie auf.' ok
check fr 'Dis à ton amour ce que tu aimes chez ton amour.' "Appuyez sur «${n}Utiliser ces cartes${n}»${n}; «${n}Enregistrer sous${n}» les garde." ok
check es 'Dile a tu pareja lo que más te gusta de tu pareja.' 'Pulsa «Usar estas cartas»; «Guardar como» las conserva.' ok
check pt_BR 'Conte ao seu amor o que você adora no seu amor.' 'Aperte “Usar estas cartas”; “Salvar como” as guarda.' ok
check pl 'Powiedz ukochanej osobie, co w niej kochasz.' 'Karty inspiracji: ¶ Karty inspiracji podsuwają pomysły. Naciśnijcie „Użyj tych kart”.' ok
check ar 'أخبر شريكك بما تحبه فيه.' 'لا يمكن خلط البطاقات في منتصفها. ثم اضغطا «استخدام هذه البطاقات»؛ ويحفظها «حفظ باسم» في ملف.' ok

# Pronoun doublets, as they stood on the cards.
check de 'Sag deinem Schatz, welche fünf Dinge du an ihm oder ihr bewunderst.' '' 'pronoun doublet "ihm oder ihr"'
check de 'Erzähl deinem Schatz, was er oder sie je für dich getan hat.' '' 'pronoun doublet "er oder sie"'
check de 'Schmuggle den Zettel in seine oder ihre Jackentasche.' '' 'pronoun doublet'
check de 'Sag deinem Partner/deiner Partnerin etwas Liebes.' '' 'pronoun doublet'
check fr 'Dis à ton amour ce que tu admires chez lui ou chez elle.' '' 'pronoun doublet "chez lui ou chez elle"'
check fr 'Dis à ton amour ce qu’il ou elle a fait de plus beau.' '' 'pronoun doublet "il ou elle"'
check fr 'Dis-lui combien tu es amoureux(se).' '' 'pronoun doublet'
check es 'Dile a tu pareja lo que él o ella hizo por ti.' '' 'pronoun doublet "él o ella"'
check es 'Escribe a tu pareja el día en que te supiste enamorado/a.' '' 'pronoun doublet "enamorado/a"'
check es 'Escribe a tu pareja el día en que te supiste enamorado o enamorada.' '' 'pronoun doublet'
check pt_BR 'Conte o que ele ou ela já fez por você.' '' 'pronoun doublet "ele ou ela"'
check pt_BR 'Coloque o bilhete no bolso dele ou dela.' '' 'pronoun doublet "dele ou dela"'
check pt_BR 'Dê a ele ou a ela meia hora só para si.' '' 'pronoun doublet'
check pt_BR 'O dia em que você se descobriu apaixonado ou apaixonada.' '' 'pronoun doublet "apaixonado ou apaixonada"'
check pt_BR 'O dia em que você se descobriu apaixonado(a).' '' 'pronoun doublet'
check pl 'Powiedz, co on lub ona dla ciebie zrobił.' '' 'pronoun doublet "on lub ona"'
check pl 'Powiedz, jak bardzo jesteś zakochany/a.' '' 'pronoun doublet'
check ar 'أخبر شريكك بما فعله هو أو هي.' '' 'pronoun doublet'

# Labels in running text without quotes, as the readers found them; a quote
# that names no caption.
check en 'Tell your love what you love about them.' 'Then press Use These Cards; Save As keeps them.' 'the caption Use These Cards stands unquoted'
check en 'Tell your love what you love about them.' 'Then press Use These Cards; Save As keeps them.' 'the caption Save As stands unquoted'
check de 'Sag deinem Schatz, was du an deinem Schatz liebst.' 'Ändert sie und drückt dann Diese Karten verwenden; Speichern unter bewahrt sie auf.' 'the caption Diese Karten verwenden stands unquoted'
check es 'Dile a tu pareja lo que te gusta.' 'Cámbialas y pulsa Usar estas cartas; Guardar como las ¶ conserva en un archivo.' 'the caption Guardar como stands unquoted'
check fr 'Dis à ton amour ce que tu aimes.' 'puis appuyez sur Utiliser ces cartes.' "write «${n}Utiliser ces cartes${n}»"
check pt_BR 'Conte ao seu amor o que você adora.' 'aperte Usar estas ¶ cartas.' 'the caption Usar estas cartas stands unquoted'
check ar 'أخبر شريكك بما تحبه فيه.' 'ثم اضغطا استخدام هذه البطاقات؛ ويحفظها حفظ باسم في ملف.' 'the caption حفظ باسم stands unquoted'
check de 'Sag deinem Schatz, was du an deinem Schatz liebst.' 'Wählt „Datei > Diese Karten verwenden“.' 'which is no caption'
check es 'Dile a tu pareja lo que te gusta.' 'Pulsa «Usar Estas Cartas».' 'which is no caption'

[[ $failures -eq 0 ]] && echo "ok: the wording checks pass right text and catch every fault shown"
exit $((failures > 0))
