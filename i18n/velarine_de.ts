<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Accessibility</name>
    <message>
        <source>Deals the cards in a new order</source>
        <translation>Bringt die Karten in eine neue Reihenfolge</translation>
    </message>
    <message>
        <source>Starts the countdown for this card</source>
        <translation>Startet den Countdown für diese Karte</translation>
    </message>
    <message>
        <source>Minutes left</source>
        <translation>Verbleibende Minuten</translation>
    </message>
    <message>
        <source>Seconds left</source>
        <translation>Verbleibende Sekunden</translation>
    </message>
    <message>
        <source>Whose turn it is</source>
        <translation>Wer am Zug ist</translation>
    </message>
    <message>
        <source>Card</source>
        <extracomment>The name of the panel that shows the revealed card.</extracomment>
        <translation>Karte</translation>
    </message>
    <message>
        <source>The card on the table</source>
        <translation>Die Karte auf dem Tisch</translation>
    </message>
    <message>
        <source>Instructions</source>
        <extracomment>The name of the instructions panel.</extracomment>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>So wird gespielt</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The name of the panel about the program.</extracomment>
        <translation>Über Velarine</translation>
    </message>
    <message>
        <source>About this program</source>
        <translation>Informationen über dieses Programm</translation>
    </message>
    <message>
        <source>Reveal the next card</source>
        <translation>Nächste Karte aufdecken</translation>
    </message>
    <message>
        <source>The heart button of the game cards</source>
        <translation>Der Herzknopf der Spielkarten</translation>
    </message>
    <message>
        <source>Reveal the next suggestion card</source>
        <translation>Nächste Ideenkarte aufdecken</translation>
    </message>
    <message>
        <source>The heart button of the suggestion cards</source>
        <translation>Der Herzknopf der Ideenkarten</translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <extracomment>The minutes left on the timer, as spoken; &quot;%n minutes&quot; is the same text for any other count.</extracomment>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <extracomment>The seconds left on the timer, as spoken; &quot;%n seconds&quot; is the same text for any other count.</extracomment>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn: </source>
        <extracomment>Spoken before the name of the player whose turn it is.</extracomment>
        <translation>Am Zug: </translation>
    </message>
    <message>
        <source>Time is up</source>
        <extracomment>Said of the timer panel while it flashes red.</extracomment>
        <translation>Die Zeit ist um</translation>
    </message>
</context>
<context>
    <name>ChooseCardsWindow</name>
    <message>
        <source>Y</source>
        <extracomment>The letter that chooses Yes on the card that has the focus, beside Y; the first letter of the word for Yes.</extracomment>
        <translation>J</translation>
    </message>
    <message>
        <source>M</source>
        <extracomment>The letter that chooses Maybe on the card that has the focus, beside M; the first letter of the word for Maybe, or another where it is taken.</extracomment>
        <translation>V</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The letter that chooses No on the card that has the focus, beside N; the first letter of the word for No.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>An answer for one card in a partner&apos;s list of choices: the card may come.</extracomment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Maybe</source>
        <extracomment>An answer for one card in a partner&apos;s list of choices: the card may come if the other partner wants it.</extracomment>
        <translation>Vielleicht</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>An answer for one card in a partner&apos;s list of choices: the card must not come.</extracomment>
        <translation>Nein</translation>
    </message>
    <message>
        <source>I&apos;d like this</source>
        <extracomment>What Yes means, said by the partner who chooses.</extracomment>
        <translation>Das möchte ich</translation>
    </message>
    <message>
        <source>if you&apos;d like it</source>
        <extracomment>What Maybe means, said by the partner who chooses to the other.</extracomment>
        <translation>wenn du möchtest</translation>
    </message>
    <message>
        <source>not for me</source>
        <extracomment>What No means, said by the partner who chooses.</extracomment>
        <translation>nichts für mich</translation>
    </message>
    <message numerus="yes">
        <source>None of the %n cards is for both of you.</source>
        <extracomment>The result of a round that left no card for both partners; %n is the number of the deck&apos;s game cards, ten or more.</extracomment>
        <translation>
            <numerusform>Keine der %n Karte ist etwas für euch beide.</numerusform>
            <numerusform>Keine der %n Karten ist etwas für euch beide.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>One of the %n cards is for both of you.</source>
        <extracomment>The result of a round that left one card for both partners; %n is the number of the deck&apos;s game cards, ten or more.</extracomment>
        <translation>
            <numerusform>Eine der %n Karte ist etwas für euch beide.</numerusform>
            <numerusform>Eine der %n Karten ist etwas für euch beide.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n cards are for both of you.</source>
        <extracomment>The result of a round: %1 cards (two or more) are left for both partners, of the deck&apos;s %n game cards (ten or more). It never tells which.</extracomment>
        <translation>
            <numerusform>%1 der %n Karte sind etwas für euch beide.</numerusform>
            <numerusform>%1 der %n Karten sind etwas für euch beide.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose Cards Together</source>
        <extracomment>The caption of the window in which each partner chooses in private which cards may come.</extracomment>
        <translation>Karten gemeinsam wählen</translation>
    </message>
    <message>
        <source>%1 chooses first. %2, please look away.</source>
        <extracomment>The first step, before anyone chooses; %1 and %2 are the partners as the names dialog names them.</extracomment>
        <translation>%1 wählt zuerst. %2, bitte schau weg.</translation>
    </message>
    <message>
        <source>Start Choosing</source>
        <extracomment>The button of the privacy and hand-over steps: the partner named above begins to choose.</extracomment>
        <translation>Auswahl beginnen</translation>
    </message>
    <message>
        <source>%1, which of these cards may come?</source>
        <extracomment>The heading over a partner&apos;s list of choices; %1 is the partner who chooses now.</extracomment>
        <translation>%1, welche dieser Karten dürfen ins Spiel?</translation>
    </message>
    <message>
        <source>Yes: I&apos;d like this. Maybe: if you&apos;d like it. No: not for me.
Only the cards you both want are dealt, and neither of you learns what the other chose.</source>
        <extracomment>Under the heading of a partner&apos;s list of choices.</extracomment>
        <translation>Ja – das möchte ich. Vielleicht – wenn du möchtest. Nein – nichts für mich.
Ins Spiel kommen nur die Karten, die ihr beide wollt, und niemand von euch erfährt, was die andere Person gewählt hat.</translation>
    </message>
    <message>
        <source>Find a card</source>
        <extracomment>The search box above a long list of cards: only the cards whose text holds what is typed stay on show.</extracomment>
        <translation>Karte suchen</translation>
    </message>
    <message>
        <source>All Yes</source>
        <extracomment>Puts every card of the list at Yes.</extracomment>
        <translation>Alle auf Ja</translation>
    </message>
    <message>
        <source>All Maybe</source>
        <extracomment>Puts every card of the list at Maybe.</extracomment>
        <translation>Alle auf Vielleicht</translation>
    </message>
    <message>
        <source>Every card of the list at Yes</source>
        <extracomment>What a screen reader says of the button that puts every card of the list at Yes.</extracomment>
        <translation>Alle Karten der Liste auf Ja setzen</translation>
    </message>
    <message>
        <source>Every card of the list at Maybe</source>
        <extracomment>What a screen reader says of the button that puts every card of the list at Maybe.</extracomment>
        <translation>Alle Karten der Liste auf Vielleicht setzen</translation>
    </message>
    <message>
        <source>Every card of the level %1 at Yes</source>
        <extracomment>What a screen reader says of the button that puts every card of a level at Yes; %1 is the level&apos;s name as the deck gives it.</extracomment>
        <translation>Alle Karten der Stufe %1 auf Ja setzen</translation>
    </message>
    <message>
        <source>Every card of the level %1 at Maybe</source>
        <extracomment>What a screen reader says of the button that puts every card of a level at Maybe; %1 is the level&apos;s name as the deck gives it.</extracomment>
        <translation>Alle Karten der Stufe %1 auf Vielleicht setzen</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>The button under a partner&apos;s list of choices: the partner has chosen.</extracomment>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Now %1 chooses. %2, please look away.</source>
        <extracomment>The step between the partners; %1 is the partner who chooses now, %2 the one who has chosen.</extracomment>
        <translation>Jetzt wählt %1. %2, bitte schau weg.</translation>
    </message>
    <message>
        <source>Play These Cards</source>
        <extracomment>The button of the result step: from the next shuffle on, games are dealt from the cards both partners allow.</extracomment>
        <translation>Mit diesen Karten spielen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Sample decks: %1
</source>
        <translation>Beispielstapel: %1
</translation>
    </message>
    <message>
        <source>one deck at a time, but %1 and %2 were named</source>
        <extracomment>A usage error on the terminal: %1 and %2 are the two decks named.</extracomment>
        <translation>nur ein Stapel auf einmal, aber %1 und %2 wurden angegeben</translation>
    </message>
    <message>
        <source>unknown option %1 (velarine --help lists the options)</source>
        <translation>unbekannte Option %1 (velarine --help zeigt die Optionen)</translation>
    </message>
    <message>
        <source># The cards of Velarine, as a deck file: change them, add your own, save
# the file as, say, ours.velarine and open it with Velarine, or drop it on
# its window. One card a line; lines that start with # are comments. A game
# card that ends in a time, such as {3:00} or {0:30}, is timed. A deck holds
# %1 to %2 game cards, or none, and %3 to %4 suggestion cards, or none.
</source>
        <extracomment>The comment at the head of velarine --deck-template: every line starts with &quot;# &quot;. A deck holds %1 to %2 game cards and %3 to %4 suggestion cards.</extracomment>
        <translation># Die Karten von Velarine als Kartendatei: ändert sie, fügt eigene hinzu,
# speichert die Datei etwa als unsere.velarine und öffnet sie mit Velarine
# oder zieht sie auf sein Fenster. Eine Karte pro Zeile; Zeilen, die mit #
# beginnen, sind Kommentare. Eine Spielkarte, die mit einer Zeit wie {3:00}
# oder {0:30} endet, hat einen Timer. Ein Stapel hat %1 bis %2 Spielkarten
# oder keine und %3 bis %4 Ideenkarten oder keine.
</translation>
    </message>
    <message>
        <source>velarine: cannot write the output: %1
</source>
        <extracomment>On the terminal, when the help or the deck template cannot be written (such as to a full disk): %1 is the system&apos;s reason.</extracomment>
        <translation>velarine: die Ausgabe lässt sich nicht schreiben: %1
</translation>
    </message>
    <message>
        <source>%1 takes no argument, but %2 was named</source>
        <extracomment>A usage error on the terminal: %1 is an option such as --help, %2 the word named after it.</extracomment>
        <translation>%1 erwartet kein Argument, aber %2 wurde angegeben</translation>
    </message>
    <message>
        <source>Usage: velarine [OPTION]... [DECK]
Velarine, a card game for two partners.

  DECK             your own deck of cards, played instead of the built-in one;
                   - reads it from standard input
  -h, --help       print this help and exit
  -v, --version    print the version and exit
  --deck-template  print the built-in cards as a deck, to start your own from
  --print-cards FILE.pdf
                   write the cards of DECK, or the built-in ones, to a PDF
                   file as File &gt; Print Cards prints them, and exit
  --card-backs     with --print-cards: a page of card backs after each page

A deck file is UTF-8 text with one card a line; lines that start with # are
comments. A game card may end in its time, such as {3:00} or {0:30}. The line
[suggestion cards] starts the suggestion cards, [game cards] the game cards.
A deck holds %1 to %2 game cards, or none, and %3 to %4 suggestion cards,
or none; each game deals ten of its game cards.

Qt&apos;s own options, such as -platform and -style, work as in any Qt program.
</source>
        <extracomment>The output of velarine --help. The option names, &quot;velarine&quot;, FILE.pdf and the deck file&apos;s keywords [suggestion cards] and [game cards] stay as they are; &quot;File &gt; Print Cards&quot; is the menu item as the window shows it; keep each line under 80 characters. A deck holds %1 to %2 game cards and %3 to %4 suggestion cards.</extracomment>
        <translation>Aufruf: velarine [OPTION]... [STAPEL]
Velarine, ein Kartenspiel für zwei Verliebte.

  STAPEL           ein Stapel eurer eigenen Karten statt der eingebauten;
                   - liest ihn von der Standardeingabe
  -h, --help       diese Hilfe zeigen und beenden
  -v, --version    die Version zeigen und beenden
  --deck-template  die eingebauten Karten als Stapel ausgeben, als Vorlage
  --print-cards FILE.pdf
                   die Karten von STAPEL oder die eingebauten so in eine
                   PDF-Datei schreiben, wie „Datei“, „Karten drucken“ sie
                   druckt, und beenden
  --card-backs     mit --print-cards: nach jeder Seite eine Seite Rückseiten

Eine Kartendatei ist UTF-8-Text mit einer Karte pro Zeile; Zeilen, die mit #
beginnen, sind Kommentare. Eine Spielkarte darf mit ihrer Zeit enden, etwa
{3:00} oder {0:30}. Die Zeile [suggestion cards] beginnt die Ideenkarten,
[game cards] die Spielkarten. Ein Stapel hat %1 bis %2 Spielkarten oder
keine und %3 bis %4 Ideenkarten oder keine; jedes Spiel teilt zehn seiner
Spielkarten aus.

Qt-eigene Optionen wie -platform und -style gelten wie in jedem Qt-Programm.
</translation>
    </message>
    <message>
        <source>%1 needs the PDF file to write, such as %1 ours.pdf</source>
        <extracomment>A usage error on the terminal: %1 is the option, --print-cards.</extracomment>
        <translation>%1 braucht den Namen der PDF-Datei, die geschrieben werden soll, etwa %1 karten.pdf</translation>
    </message>
    <message>
        <source>%1 goes with --print-cards</source>
        <extracomment>A usage error on the terminal: %1 is --card-backs; --print-cards stays as it is.</extracomment>
        <translation>%1 gilt nur zusammen mit --print-cards</translation>
    </message>
</context>
<context>
    <name>DeckEditor</name>
    <message>
        <source>These cards are a deck: %1 and %2.</source>
        <extracomment>Under the deck editor&apos;s text, once it is a deck: %1 is a count such as &quot;12 game cards&quot;, %2 one such as &quot;36 suggestion cards&quot;.</extracomment>
        <translation>Diese Karten ergeben einen gültigen Stapel: %1 und %2.</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <extracomment>Under the deck editor&apos;s text: %1 is the line&apos;s number, %2 what is wrong with it.</extracomment>
        <translation>Zeile %1: %2.</translation>
    </message>
    <message>
        <source>&amp;Use These Cards</source>
        <translation>Diese Karten &amp;verwenden</translation>
    </message>
    <message>
        <source>&amp;Save As…</source>
        <translation>&amp;Speichern unter…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Edit Cards</source>
        <extracomment>The caption of the deck editor&apos;s window.</extracomment>
        <translation>Karten bearbeiten</translation>
    </message>
    <message>
        <source>Cards, one a line</source>
        <extracomment>The screen reader&apos;s name of the deck editor&apos;s text.</extracomment>
        <translation>Karten, eine pro Zeile</translation>
    </message>
    <message>
        <source>Check of the cards</source>
        <extracomment>The screen reader&apos;s name of the line under the deck editor&apos;s text.</extracomment>
        <translation>Prüfung der Karten</translation>
    </message>
    <message>
        <source>The cards have changes that are not saved in a file.

Save them before the window closes?</source>
        <extracomment>Asked when the deck editor closes with changes that no file holds.</extracomment>
        <translation>Die Änderungen an den Karten sind noch in keiner Datei gespeichert.

Vor dem Schließen speichern?</translation>
    </message>
</context>
<context>
    <name>Decks</name>
    <message>
        <source>the deck has only %1; it needs at least %2, or none</source>
        <extracomment>%1 is a count of cards such as &quot;3 game cards&quot;; %2 the fewest a deck may hold of them.</extracomment>
        <translation>der Stapel hat nur %1; er braucht mindestens %2 oder gar keine</translation>
    </message>
    <message>
        <source>the line holds a carriage return of its own: lines end in LF or CR LF</source>
        <translation>die Zeile enthält ein einzelnes Wagenrücklaufzeichen: Zeilen enden mit LF oder CR LF</translation>
    </message>
    <message>
        <source>the line holds a control character (U+%1), which cannot be shown</source>
        <translation>die Zeile enthält ein Steuerzeichen (U+%1), das sich nicht anzeigen lässt</translation>
    </message>
    <message>
        <source>the card ends in {%1}, which is not a time written as {m:ss}, such as {0:30} or {3:00}</source>
        <translation>die Karte endet mit {%1}, und das ist keine Zeit in der Form {m:ss} wie {0:30} oder {3:00}</translation>
    </message>
    <message>
        <source>the time {%1} has more than 59 seconds</source>
        <translation>die Zeit {%1} hat mehr als 59 Sekunden</translation>
    </message>
    <message>
        <source>the line holds a NUL byte: this is not a text file</source>
        <translation>die Zeile enthält ein NUL-Byte: das ist keine Textdatei</translation>
    </message>
    <message>
        <source>the line is not UTF-8 text</source>
        <translation>die Zeile ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>there is no section %1: the sections are [game cards] and [suggestion cards]</source>
        <extracomment>[game cards] and [suggestion cards] are the deck file&apos;s keywords: never translated.</extracomment>
        <translation>einen Abschnitt %1 gibt es nicht: die Abschnitte heißen [game cards] und [suggestion cards]</translation>
    </message>
    <message>
        <source>the card has a time but no text</source>
        <translation>die Karte hat eine Zeit, aber keinen Text</translation>
    </message>
    <message>
        <source>the file holds no cards</source>
        <translation>die Datei enthält keine Karten</translation>
    </message>
    <message numerus="yes">
        <source>%n game card</source>
        <translation>
            <numerusform>%n Spielkarte</numerusform>
            <numerusform>%n Spielkarten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n game cards</source>
        <translation>
            <numerusform>%n Spielkarte</numerusform>
            <numerusform>%n Spielkarten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n suggestion card</source>
        <translation>
            <numerusform>%n Ideenkarte</numerusform>
            <numerusform>%n Ideenkarten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n suggestion cards</source>
        <translation>
            <numerusform>%n Ideenkarte</numerusform>
            <numerusform>%n Ideenkarten</numerusform>
        </translation>
    </message>
    <message>
        <source>Velarine opens one deck at a time: drop a single deck file.<byte value="xd"/><byte value="xd"/>The game keeps the cards it had.</source>
        <translation>Velarine öffnet immer nur einen Stapel: Zieh bitte nur eine Kartendatei auf das Fenster.<byte value="xd"/><byte value="xd"/>Das Spiel behält seine bisherigen Karten.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>das ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>diese Datei gibt es nicht</translation>
    </message>
    <message>
        <source>it may not be read (permission denied)</source>
        <translation>die Datei darf nicht gelesen werden (Zugriff verweigert)</translation>
    </message>
    <message>
        <source>a part of its path is not a folder</source>
        <translation>ein Teil des Pfades ist kein Ordner</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <extracomment>%1 is the system&apos;s own description of the error.</extracomment>
        <translation>die Datei lässt sich nicht lesen (%1)</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>das ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>das ist eine benannte Pipe, keine Datei</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>das ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is the line&apos;s number in the deck file, %2 what is wrong with it.</extracomment>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be used as a deck.<byte value="xd"/><byte value="xd"/>%2.<byte value="xd"/><byte value="xd"/>The game keeps the cards it had.</source>
        <extracomment>%1 is the file&apos;s name, %2 what is wrong with it (its first letter made a capital).</extracomment>
        <translation>Die Datei „%1“ lässt sich nicht als Stapel verwenden.<byte value="xd"/><byte value="xd"/>%2.<byte value="xd"/><byte value="xd"/>Das Spiel behält seine bisherigen Karten.</translation>
    </message>
    <message>
        <source>velarine: cannot use the deck %1: %2</source>
        <extracomment>On the terminal: %1 is the deck file&apos;s path, %2 what is wrong with it.</extracomment>
        <translation>velarine: der Stapel %1 lässt sich nicht verwenden: %2</translation>
    </message>
    <message>
        <source>the time {%1} is too long: a card&apos;s time is at most {%2}</source>
        <translation>die Zeit {%1} ist zu lang: eine Karte dauert höchstens {%2}</translation>
    </message>
    <message>
        <source>the time {%1} is too short: a card&apos;s time is at least {%2}</source>
        <translation>die Zeit {%1} ist zu kurz: eine Karte dauert mindestens {%2}</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB</source>
        <extracomment>%1 is the largest deck file&apos;s size in mebibytes (1024 x 1024 bytes).</extracomment>
        <translation>die Datei ist größer als %1 MiB</translation>
    </message>
    <message numerus="yes">
        <source>a deck holds at most %n suggestion cards</source>
        <translation>
            <numerusform>ein Stapel hat höchstens %n Ideenkarte</numerusform>
            <numerusform>ein Stapel hat höchstens %n Ideenkarten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a deck holds at most %n game cards</source>
        <translation>
            <numerusform>ein Stapel hat höchstens %n Spielkarte</numerusform>
            <numerusform>ein Stapel hat höchstens %n Spielkarten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the card has %n characters; a card has at most %1</source>
        <extracomment>%n is the card&apos;s length; %1 the most a card may hold, said without a noun.</extracomment>
        <translation>
            <numerusform>die Karte hat %n Zeichen; erlaubt sind höchstens %1</numerusform>
            <numerusform>die Karte hat %n Zeichen; erlaubt sind höchstens %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Velarine decks (*.velarine)</source>
        <extracomment>A file dialog&apos;s filter: keep &quot;(*.velarine)&quot; as it is.</extracomment>
        <translation>Velarine-Stapel (*.velarine)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter: keep &quot;(*)&quot; as it is.</extracomment>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open Deck</source>
        <extracomment>The caption of the file dialog of File &gt; Open Deck.</extracomment>
        <translation>Stapel öffnen</translation>
    </message>
    <message>
        <source>Save Deck As</source>
        <extracomment>The caption of the file dialog that saves the cards as a deck file.</extracomment>
        <translation>Stapel speichern unter</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the folder may not be written to (permission denied)</source>
        <translation>in den Ordner darf nicht geschrieben werden (Zugriff verweigert)</translation>
    </message>
    <message>
        <source>the disk may only be read</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>there is no such folder</source>
        <translation>diesen Ordner gibt es nicht</translation>
    </message>
    <message>
        <source>it cannot be written (%1)</source>
        <extracomment>%1 is the system&apos;s own description of the error.</extracomment>
        <translation>die Datei lässt sich nicht schreiben (%1)</translation>
    </message>
    <message>
        <source>The cards could not be saved as &quot;%1&quot;.<byte value="xd"/><byte value="xd"/>%2.<byte value="xd"/><byte value="xd"/>A file that was there is as it was.</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be written (its first letter made a capital).</extracomment>
        <translation>Die Karten ließen sich nicht als „%1“ speichern.<byte value="xd"/><byte value="xd"/>%2.<byte value="xd"/><byte value="xd"/>Falls es schon eine Datei mit diesem Namen gab, ist sie unverändert geblieben.</translation>
    </message>
    <message>
        <source>the level has no name: a level is written as [game cards: gentle]</source>
        <extracomment>[game cards: gentle] is the deck file&apos;s way to name a level; &quot;game cards&quot; is a keyword, never translated.</extracomment>
        <translation>die Stufe hat keinen Namen: eine Stufe wird etwa als [game cards: sanft] geschrieben</translation>
    </message>
    <message>
        <source>the level %1 is given twice</source>
        <translation>die Stufe %1 ist zweimal angegeben</translation>
    </message>
    <message>
        <source>a deck has at most %1 levels</source>
        <translation>ein Stapel hat höchstens %1 Stufen</translation>
    </message>
    <message>
        <source>the level %1 has no cards</source>
        <translation>die Stufe %1 hat keine Karten</translation>
    </message>
    <message>
        <source>The cards could not be saved as &quot;%1&quot;.<byte value="xd"/><byte value="xd"/>%2.</source>
        <extracomment>No file stood under that name before: %1 is the file&apos;s name, %2 why it could not be written (its first letter made a capital).</extracomment>
        <translation>Die Karten ließen sich nicht als „%1“ speichern.<byte value="xd"/><byte value="xd"/>%2.</translation>
    </message>
    <message>
        <source>velarine: reading the deck from the terminal; end it with Ctrl-D at the start of a line</source>
        <extracomment>On the terminal, when &quot;velarine -&quot; reads the deck from the keyboard. Ctrl-D is the key that ends it, named as the language&apos;s keyboards name it.</extracomment>
        <translation>velarine: der Stapel wird vom Terminal gelesen; beende die Eingabe mit Strg+D am Anfang einer Zeile</translation>
    </message>
    <message>
        <source>the line is not UTF-16 text</source>
        <translation>die Zeile ist kein UTF-16-Text</translation>
    </message>
    <message>
        <source>the file is UTF-16 without a byte-order mark: save it as UTF-8</source>
        <extracomment>A byte-order mark is the invisible character that tells the byte order of a UTF-16 file.</extracomment>
        <translation>die Datei ist UTF-16 ohne Byte-Order-Mark (BOM): speichere sie als UTF-8</translation>
    </message>
</context>
<context>
    <name>GameCards</name>
    <message>
        <source>Sit face to face and hold hands. Tell your partner the five things you admire most about them.</source>
        <translation>Setzt euch einander gegenüber und nehmt euch bei den Händen. Zähl die fünf Dinge auf, die du an deinem Schatz am meisten bewunderst.</translation>
    </message>
    <message>
        <source>Sit face to face and hold hands. Tell your partner which of their features you find most attractive, and why.</source>
        <translation>Setzt euch einander gegenüber und nehmt euch bei den Händen. Verrate, was dich an deinem Schatz am meisten anzieht – und warum.</translation>
    </message>
    <message>
        <source>Both of you: sit face to face, a hand over each other&apos;s heart, eyes closed, and breathe slowly until your breathing is one. Then lower your hands, open your eyes and keep breathing together a while.</source>
        <translation>Ihr beide: Setzt euch einander gegenüber, legt einander eine Hand aufs Herz, schließt die Augen und atmet langsam, bis euer Atem eins wird. Dann nehmt die Hände herunter, öffnet die Augen und atmet noch eine Weile gemeinsam weiter.</translation>
    </message>
    <message>
        <source>Kiss your partner gently, starting at the forehead and moving slowly downwards, until they say stop.</source>
        <translation>Küss deinen Schatz sanft – zuerst auf die Stirn, dann langsam immer weiter abwärts, bis du ein „Stopp“ hörst.</translation>
    </message>
    <message>
        <source>Sit face to face and tell your partner the most attractive thing they have ever done for you.</source>
        <translation>Setzt euch einander gegenüber. Erzähl, was das Schönste ist, das dein Schatz je für dich getan hat.</translation>
    </message>
    <message>
        <source>Stand face to face and caress your partner gently with just your fingertips, lingering wherever they like it most.</source>
        <translation>Stellt euch einander gegenüber. Streichle deinen Schatz ganz sanft, nur mit den Fingerspitzen, und verweile an den Lieblingsstellen.</translation>
    </message>
    <message numerus="yes">
        <source>Kiss your partner&apos;s lips gently and tenderly for %n seconds.</source>
        <extracomment>%n is the card&apos;s time in seconds, from the timed-card table (30).</extracomment>
        <translation>
            <numerusform>Küss deinen Schatz %n Sekunde lang sanft und zärtlich auf die Lippen.</numerusform>
            <numerusform>Küss deinen Schatz %n Sekunden lang sanft und zärtlich auf die Lippen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stand holding each other close, and tell each other several times that you love each other.</source>
        <translation>Haltet euch im Stehen ganz fest in den Armen und sagt einander immer wieder, dass ihr euch liebt.</translation>
    </message>
    <message>
        <source>While kissing your partner&apos;s ear, whisper what they do that excites you most.</source>
        <translation>Küss deinen Schatz zärtlich am Ohr und vollende flüsternd den Satz: „Am meisten verrückt machst du mich, wenn …“</translation>
    </message>
    <message>
        <source>Stand holding each other with your eyes closed, and sway slowly together to your partner&apos;s rhythm.</source>
        <translation>Haltet euch im Stehen in den Armen und schließt die Augen. Wiegt euch langsam miteinander hin und her – den Rhythmus gibt dein Schatz vor.</translation>
    </message>
    <message numerus="yes">
        <source>(at least %n minutes)</source>
        <extracomment>Follows the text of a card timed in whole minutes, after a space; %n is its time in minutes (3).</extracomment>
        <translation>
            <numerusform>(mindestens %n Minute)</numerusform>
            <numerusform>(mindestens %n Minuten)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Velarine Version %1</source>
        <extracomment>The caption of the main window and of every message box; %1 is the version, such as 3.0.</extracomment>
        <translation>Velarine Version %1</translation>
    </message>
    <message>
        <source>Suggestion Card</source>
        <extracomment>The heading over the heart window: one suggestion card is shown.</extracomment>
        <translation>Ideenkarte</translation>
    </message>
    <message>
        <source>Suggestion Cards</source>
        <extracomment>The main window&apos;s caption while the suggestion cards are shown.</extracomment>
        <translation>Ideenkarten</translation>
    </message>
    <message>
        <source>Instructions</source>
        <extracomment>The heading over the open instructions panel.</extracomment>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>About          Velarine</source>
        <extracomment>The heading over the open about panel: the word, a wide gap, the program&apos;s name.</extracomment>
        <translation>Über          Velarine</translation>
    </message>
    <message>
        <source>&amp;Shuffle Cards</source>
        <extracomment>Button with an access key: deals the cards in a new order.</extracomment>
        <translation>Karten &amp;mischen</translation>
    </message>
    <message>
        <source>Start Timer</source>
        <extracomment>Button without an access key: starts the card&apos;s countdown.</extracomment>
        <translation>Timer starten</translation>
    </message>
    <message>
        <source>Timer</source>
        <extracomment>The caption of the panel that holds the countdown (noun).</extracomment>
        <translation>Timer</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu title.</extracomment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Card Set</source>
        <extracomment>Menu title: which cards the heart button reveals, the game cards or the suggestion cards.</extracomment>
        <translation>&amp;Karten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu title.</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>File menu: deals afresh and forgets the names.</extracomment>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Choose Player Names</source>
        <extracomment>File menu: opens the dialog where the two players enter their names.</extracomment>
        <translation>Namen &amp;eingeben</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>File menu: ends the program.</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Suggestion Cards</source>
        <extracomment>Card Set menu: shows the suggestion cards.</extracomment>
        <translation>&amp;Ideenkarten</translation>
    </message>
    <message>
        <source>&amp;Game Cards</source>
        <extracomment>Card Set menu: back to the game&apos;s cards.</extracomment>
        <translation>&amp;Spielkarten</translation>
    </message>
    <message>
        <source>In&amp;fo</source>
        <extracomment>Help menu: shows the title picture again.</extracomment>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <extracomment>Help menu: opens the instructions panel.</extracomment>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Help menu: opens the panel about the program.</extracomment>
        <translation>Ü&amp;ber Velarine</translation>
    </message>
    <message>
        <source>&amp;Print Cards…</source>
        <extracomment>File menu: a preview of the cards in use, to print them or save them as a PDF file and cut them out.</extracomment>
        <translation>Karten &amp;drucken…</translation>
    </message>
    <message>
        <source>&amp;Open Deck…</source>
        <extracomment>File menu: chooses a deck file whose cards the game plays with.</extracomment>
        <translation>Stapel &amp;öffnen…</translation>
    </message>
    <message>
        <source>&amp;Edit Cards…</source>
        <extracomment>File menu: opens a window where the players write and change the cards in use.</extracomment>
        <translation>&amp;Karten bearbeiten…</translation>
    </message>
    <message>
        <source>&amp;Save Deck As…</source>
        <extracomment>File menu: writes the cards in use to a deck file the players name.</extracomment>
        <translation>Stapel &amp;speichern unter…</translation>
    </message>
    <message>
        <source>&amp;Pass This Card</source>
        <extracomment>Card Set menu: the card on show goes without a word, and the same player gets another.</extracomment>
        <translation>Diese Karte &amp;überspringen</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <extracomment>Card Set menu: the submenu of the deck&apos;s levels, such as gentle, warm and hot.</extracomment>
        <translation>S&amp;tufen</translation>
    </message>
    <message>
        <source>&amp;Warm Up Slowly</source>
        <extracomment>Levels submenu: a game&apos;s cards come in the order of their levels, the first level&apos;s first.</extracomment>
        <translation>&amp;Langsam aufwärmen</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <extracomment>Levels submenu: one level of the deck, %1 being the name the deck gives it, such as &quot;gentle&quot;.</extracomment>
        <translation>Stufe: %1</translation>
    </message>
    <message>
        <source>&amp;Choose Cards Together…</source>
        <extracomment>Card Set menu: opens a window in which each partner in turn, while the other looks away, answers yes, maybe or no for every game card; only the cards both want are dealt.</extracomment>
        <translation>Karten &amp;gemeinsam wählen…</translation>
    </message>
    <message>
        <source>&amp;Forget Our Choices</source>
        <extracomment>Card Set menu: the cards chosen together are forgotten, and the whole deck is dealt again.</extracomment>
        <translation>Unsere &amp;Auswahl vergessen</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Please type a name for player1</source>
        <translation>Bitte gib einen Namen für Person 1 ein.</translation>
    </message>
    <message>
        <source>Please type a name for player2</source>
        <translation>Bitte gib einen Namen für Person 2 ein.</translation>
    </message>
    <message>
        <source>The Current Game is already in progress<byte value="xd"/><byte value="xd"/>If you want to start a new game select<byte value="xd"/>&quot;New Game&quot; from the File menu</source>
        <extracomment>&quot;New Game&quot; and &quot;File&quot; are the menu item and the menu as the window shows them.</extracomment>
        <translation>Es läuft bereits ein Spiel.<byte value="xd"/><byte value="xd"/>Wenn du ein neues Spiel beginnen willst, wähle<byte value="xd"/>„Neues Spiel“ im Menü „Datei“.</translation>
    </message>
    <message>
        <source>Click on the &quot;Shuffle Cards&quot; button to shuffle the cards.<byte value="xd"/>Then click on the heart button to reveal the cards.</source>
        <extracomment>&quot;Shuffle Cards&quot; is the button as the window shows it.</extracomment>
        <translation>Klick zuerst auf „Karten mischen“, um die Karten zu mischen.<byte value="xd"/>Klick dann auf den Herzknopf, um eine Karte nach der anderen aufzudecken.</translation>
    </message>
    <message>
        <source>Congratulations, you have shared all ten cards!<byte value="xd"/><byte value="xd"/>I hope it has ignited that spark in you!<byte value="xd"/>Use me often to keep the Love fires burning!</source>
        <extracomment>The closing message after the last card of a game; its first line is a heading.</extracomment>
        <translation>Herzlichen Glückwunsch, ihr habt alle zehn Karten gemeinsam gemeistert!<byte value="xd"/><byte value="xd"/>Ich hoffe, der Funke ist übergesprungen!<byte value="xd"/>Spielt oft mit mir, damit das Feuer der Liebe nie erlischt!</translation>
    </message>
    <message numerus="yes">
        <source>The checked levels hold only %n card, with the cards of no level.<byte value="xd"/><byte value="xd"/>A game needs %1: check more levels in the Card Set menu.</source>
        <extracomment>Shown by the shuffle when the levels checked in the Card Set menu hold too few cards for a game; %1 is the count needed.</extracomment>
        <translation>
            <numerusform>Die angehakten Stufen ergeben zusammen mit den Karten ohne Stufe nur %n Karte.<byte value="xd"/><byte value="xd"/>Ein Spiel braucht %1. Hake unter „Karten“, „Stufen“ weitere Stufen an.</numerusform>
            <numerusform>Die angehakten Stufen ergeben zusammen mit den Karten ohne Stufe nur %n Karten.<byte value="xd"/><byte value="xd"/>Ein Spiel braucht %1. Hake unter „Karten“, „Stufen“ weitere Stufen an.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The checked levels hold only %n cards, with the cards of no level.<byte value="xd"/><byte value="xd"/>A game needs %1: check more levels in the Card Set menu.</source>
        <translation>
            <numerusform>Die angehakten Stufen ergeben zusammen mit den Karten ohne Stufe nur %n Karte.<byte value="xd"/><byte value="xd"/>Ein Spiel braucht %1. Hake unter „Karten“, „Stufen“ weitere Stufen an.</numerusform>
            <numerusform>Die angehakten Stufen ergeben zusammen mit den Karten ohne Stufe nur %n Karten.<byte value="xd"/><byte value="xd"/>Ein Spiel braucht %1. Hake unter „Karten“, „Stufen“ weitere Stufen an.</numerusform>
        </translation>
    </message>
    <message>
        <source>Every card of this game was passed: the game is over.<byte value="xd"/><byte value="xd"/>Shuffle the cards for a new game.</source>
        <extracomment>The closing message of a game whose every card was passed, none carried out.</extracomment>
        <translation>Alle Karten dieses Spiels wurden übersprungen: Das Spiel ist vorbei.<byte value="xd"/><byte value="xd"/>Mischt die Karten für ein neues Spiel.</translation>
    </message>
    <message numerus="yes">
        <source>Congratulations, you have shared the one card of this game!<byte value="xd"/><byte value="xd"/>I hope it has ignited that spark in you!<byte value="xd"/>Use me often to keep the Love fires burning!</source>
        <extracomment>The closing message after the last card of a game that passes made shorter than ten cards; its first line is a heading.</extracomment>
        <translation>
            <numerusform>Herzlichen Glückwunsch, ihr habt die einzige Karte dieses Spiels gemeinsam gemeistert!<byte value="xd"/><byte value="xd"/>Ich hoffe, der Funke ist übergesprungen!<byte value="xd"/>Spielt oft mit mir, damit das Feuer der Liebe nie erlischt!</numerusform>
            <numerusform>Herzlichen Glückwunsch, ihr habt die einzige Karte dieses Spiels gemeinsam gemeistert!<byte value="xd"/><byte value="xd"/>Ich hoffe, der Funke ist übergesprungen!<byte value="xd"/>Spielt oft mit mir, damit das Feuer der Liebe nie erlischt!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Congratulations, you have shared all %n cards of this game!<byte value="xd"/><byte value="xd"/>I hope it has ignited that spark in you!<byte value="xd"/>Use me often to keep the Love fires burning!</source>
        <translation>
            <numerusform>Herzlichen Glückwunsch, ihr habt die %n Karte dieses Spiels gemeinsam gemeistert!<byte value="xd"/><byte value="xd"/>Ich hoffe, der Funke ist übergesprungen!<byte value="xd"/>Spielt oft mit mir, damit das Feuer der Liebe nie erlischt!</numerusform>
            <numerusform>Herzlichen Glückwunsch, ihr habt alle %n Karten dieses Spiels gemeinsam gemeistert!<byte value="xd"/><byte value="xd"/>Ich hoffe, der Funke ist übergesprungen!<byte value="xd"/>Spielt oft mit mir, damit das Feuer der Liebe nie erlischt!</numerusform>
        </translation>
    </message>
    <message>
        <source>No card is for both of you, so there is nothing to deal.<byte value="xd"/><byte value="xd"/>Choose &quot;Choose Cards Together…&quot; in the Card Set menu again,<byte value="xd"/>or &quot;Forget Our Choices&quot; to play with the whole deck.</source>
        <extracomment>Shown by the shuffle when no card was left for both partners by &quot;Choose Cards Together…&quot;; the quoted words are the Card Set menu&apos;s items as the window shows them.</extracomment>
        <translation>Keine Karte ist etwas für euch beide, also gibt es nichts auszuteilen.<byte value="xd"/><byte value="xd"/>Wählt im Menü „Karten“ noch einmal „Karten gemeinsam wählen“<byte value="xd"/>oder „Unsere Auswahl vergessen“, um mit dem ganzen Stapel zu spielen.</translation>
    </message>
    <message>
        <source>None of the cards for both of you is in the checked levels,<byte value="xd"/>so there is nothing to deal.<byte value="xd"/><byte value="xd"/>Check more levels in the Card Set menu,<byte value="xd"/>or choose &quot;Forget Our Choices&quot; to play with the whole deck.</source>
        <extracomment>Shown by the shuffle when the cards left for both partners by &quot;Choose Cards Together…&quot; all lie in levels left unchecked; the quoted words are the Card Set menu&apos;s item as the window shows it.</extracomment>
        <translation>Die Karten, die etwas für euch beide sind, liegen alle in Stufen ohne Haken,<byte value="xd"/>also gibt es nichts auszuteilen.<byte value="xd"/><byte value="xd"/>Hakt unter „Karten“, „Stufen“ weitere Stufen an<byte value="xd"/>oder wählt „Unsere Auswahl vergessen“, um mit dem ganzen Stapel zu spielen.</translation>
    </message>
    <message>
        <source>A new deck has come: the cards you chose together were cards<byte value="xd"/>of the deck before, so this game is dealt from the whole deck.<byte value="xd"/><byte value="xd"/>&quot;Choose Cards Together…&quot; in the Card Set menu chooses<byte value="xd"/>among the new cards.</source>
        <extracomment>Shown once, at the first shuffle after a new deck came: the cards the partners had chosen together were cards of the deck before. The quoted words are the Card Set menu&apos;s item as the window shows it.</extracomment>
        <translation>Ein neuer Stapel ist da: Die Karten, die ihr gemeinsam gewählt habt,<byte value="xd"/>gehörten zum vorigen Stapel. Dieses Spiel wird deshalb aus dem ganzen Stapel ausgeteilt.<byte value="xd"/><byte value="xd"/>Mit „Karten gemeinsam wählen“ im Menü „Karten“ wählt ihr<byte value="xd"/>aus den neuen Karten.</translation>
    </message>
</context>
<context>
    <name>PlayerNamesDialog</name>
    <message>
        <source>Choose Players Names</source>
        <extracomment>The names dialog&apos;s caption.</extracomment>
        <translation>Namen eingeben</translation>
    </message>
    <message>
        <source>Player 1 will be first when the game begins</source>
        <extracomment>The dialog&apos;s heading, on one line above the name boxes.</extracomment>
        <translation>Person 1 ist als Erste dran, wenn das Spiel beginnt</translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>The button that keeps both names.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>The name of the player who begins, at most 20 characters</source>
        <translation>Der Name der Person, die beginnt, höchstens 20 Zeichen</translation>
    </message>
    <message>
        <source>The name of the other player, at most 20 characters</source>
        <translation>Der Name der anderen Person, höchstens 20 Zeichen</translation>
    </message>
    <message>
        <source>Keeps both names</source>
        <translation>Übernimmt beide Namen</translation>
    </message>
    <message>
        <source>Player 1</source>
        <comment>label</comment>
        <extracomment>Before the first name box.</extracomment>
        <translation>Person 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <comment>label</comment>
        <extracomment>Before the second name box.</extracomment>
        <translation>Person 2</translation>
    </message>
    <message>
        <source>Player 1</source>
        <comment>accessible name</comment>
        <extracomment>What a screen reader calls the first name box.</extracomment>
        <translation>Person 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <comment>accessible name</comment>
        <extracomment>What a screen reader calls the second name box.</extracomment>
        <translation>Person 2</translation>
    </message>
</context>
<context>
    <name>PrintCards</name>
    <message>
        <source>The cards could not be printed to %1:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Any file that was there before is left as it was.</source>
        <extracomment>A message box after a print to a PDF file failed: %1 is the file, %2 why (its first letter made a capital).</extracomment>
        <translation>Die Karten konnten nicht in %1 gedruckt werden:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Falls es schon eine Datei mit diesem Namen gab, ist sie unverändert geblieben.</translation>
    </message>
    <message>
        <source>The printer could not print the cards.</source>
        <extracomment>A message box after the printer refused the cards.</extracomment>
        <translation>Der Drucker konnte die Karten nicht drucken.</translation>
    </message>
    <message>
        <source>Velarine cards</source>
        <extracomment>The name of the printed document, as a printer&apos;s queue shows it.</extracomment>
        <translation>Velarine-Karten</translation>
    </message>
    <message>
        <source>Print Cards</source>
        <extracomment>The print preview&apos;s caption.</extracomment>
        <translation>Karten drucken</translation>
    </message>
    <message>
        <source>Card &amp;Backs</source>
        <extracomment>A switch in the print preview&apos;s tool bar: a page of heart backs after every page of cards.</extracomment>
        <translation>&amp;Rückseiten</translation>
    </message>
    <message>
        <source>A page of hearts after every page of cards, for printing on both sides of the paper</source>
        <extracomment>The tool tip of &quot;Card Backs&quot; in the print preview.</extracomment>
        <translation>Nach jeder Seite mit Karten eine Seite mit Herzen, zum beidseitigen Drucken</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <extracomment>Why a PDF file of the cards could not be made; said after &quot;The cards could not be printed to ...&quot;.</extracomment>
        <translation>die Seiten ließen sich nicht zeichnen</translation>
    </message>
    <message numerus="yes">
        <source>The pages chosen hold none of the cards: they fill %n pages.</source>
        <extracomment>A message box after the print dialog chose pages beyond the last: %n is how many pages the cards fill.</extracomment>
        <translation>
            <numerusform>Auf den gewählten Seiten liegt keine Karte – die Karten füllen nur %n Seite.</numerusform>
            <numerusform>Auf den gewählten Seiten liegt keine Karte – die Karten füllen nur %n Seiten.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cards could not be printed to %1:<byte value="xd"/>%2</source>
        <extracomment>A message box after a print to a new PDF file failed: %1 is the file, %2 why (its first letter made a capital).</extracomment>
        <translation>Die Karten konnten nicht in %1 gedruckt werden:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>velarine: cannot print the cards to %1: %2</source>
        <extracomment>On the terminal, after velarine --print-cards failed: %1 is the PDF file&apos;s path, %2 why.</extracomment>
        <translation>velarine: die Karten lassen sich nicht in %1 drucken: %2</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>ScreenSaver</name>
    <message>
        <source>A timed card is being played</source>
        <extracomment>The reason the screen saver is held off, as the desktop may show it.</extracomment>
        <translation>Eine Karte mit Timer wird gespielt</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Intro</source>
        <extracomment>The splash window&apos;s caption, which its frameless window never shows.</extracomment>
        <translation>Intro</translation>
    </message>
    <message>
        <source>The title picture; the game opens a few seconds after the start</source>
        <translation>Das Titelbild; das Spiel öffnet sich wenige Sekunden nach dem Start</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>The version line drawn in the splash picture&apos;s corner; %1 is the version number, such as 3.0.</extracomment>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>SuggestionCards</name>
    <message>
        <source>Leave a short love note where your partner will find it today.</source>
        <translation>Leg heute einen kleinen Liebeszettel dorthin, wo dein Schatz ihn finden wird.</translation>
    </message>
    <message>
        <source>Send a message in the middle of the day, just to say you are thinking of them.</source>
        <translation>Schick deinem Schatz mitten am Tag eine Nachricht, nur um zu sagen: Ich denk an dich.</translation>
    </message>
    <message>
        <source>Cook your partner&apos;s favourite meal tonight, without being asked.</source>
        <translation>Koch heute Abend ungefragt das Lieblingsessen deines Schatzes.</translation>
    </message>
    <message>
        <source>Take a walk together after dinner and leave your phones at home.</source>
        <translation>Macht nach dem Abendessen zusammen einen Spaziergang und lasst die Handys zu Hause.</translation>
    </message>
    <message>
        <source>Hold hands whenever you walk side by side today.</source>
        <translation>Haltet heute Händchen, wann immer ihr nebeneinander hergeht.</translation>
    </message>
    <message>
        <source>Greet each other at the door with a long hug, as if you had been apart for weeks.</source>
        <translation>Begrüßt euch an der Tür mit einer langen Umarmung, als wärt ihr wochenlang getrennt gewesen.</translation>
    </message>
    <message>
        <source>Ask your partner about the best moment of their day, and really listen.</source>
        <translation>Frag deinen Schatz nach dem schönsten Moment des Tages – und hör wirklich zu.</translation>
    </message>
    <message>
        <source>Plan a surprise date for this weekend and keep it a secret until then.</source>
        <translation>Plane für dieses Wochenende ein Überraschungsdate und verrate bis dahin nichts.</translation>
    </message>
    <message>
        <source>Every evening this week, tell your partner one thing about them you are grateful for.</source>
        <translation>Nenne diese Woche jeden Abend etwas an deinem Schatz, wofür du dankbar bist.</translation>
    </message>
    <message>
        <source>Bring breakfast to bed on a morning when nobody has to rush.</source>
        <translation>Bring an einem Morgen, an dem niemand in Eile ist, das Frühstück ans Bett.</translation>
    </message>
    <message>
        <source>Put on a song you both love and dance together in the kitchen.</source>
        <translation>Legt ein Lied auf, das ihr beide liebt, und tanzt zusammen in der Küche.</translation>
    </message>
    <message>
        <source>Look through old photos together and tell each other what you remember.</source>
        <translation>Schaut euch gemeinsam alte Fotos an und erzählt einander, woran ihr euch erinnert.</translation>
    </message>
    <message>
        <source>Quietly take over one of your partner&apos;s chores today.</source>
        <translation>Übernimm heute still und heimlich eine Hausarbeit, die sonst dein Schatz erledigt.</translation>
    </message>
    <message>
        <source>Write down three things you love about your partner and slip the note into their pocket.</source>
        <translation>Schreib drei Dinge auf, die du an deinem Schatz liebst, und versteck den Zettel heimlich in der Jacke, die dein Schatz als Nächstes anzieht.</translation>
    </message>
    <message>
        <source>Switch off every screen for one evening and simply talk.</source>
        <translation>Schaltet für einen Abend alle Bildschirme aus und redet einfach miteinander.</translation>
    </message>
    <message>
        <source>Give your partner a slow shoulder massage, with no hurry to finish.</source>
        <translation>Massiere deinem Schatz langsam die Schultern, ganz ohne Eile.</translation>
    </message>
    <message>
        <source>Watch the sunset or the stars together, wrapped in one blanket.</source>
        <translation>Schaut euch gemeinsam den Sonnenuntergang oder die Sterne an, in eine einzige Decke gekuschelt.</translation>
    </message>
    <message>
        <source>Relive your first date: the same place, or as close to it as you can get.</source>
        <translation>Erlebt euer erstes Date noch einmal: am selben Ort oder so nah dran wie möglich.</translation>
    </message>
    <message>
        <source>Learn something new together: a recipe, a dance step or a few words of a new language.</source>
        <translation>Lernt zusammen etwas Neues: ein Rezept, einen Tanzschritt oder ein paar Wörter einer neuen Sprache.</translation>
    </message>
    <message>
        <source>Kiss each other goodbye every morning, even on the busiest days.</source>
        <translation>Gebt euch jeden Morgen einen Abschiedskuss, auch an den hektischsten Tagen.</translation>
    </message>
    <message>
        <source>Thank your partner for the small things they do today, every single one.</source>
        <translation>Bedank dich heute für all die kleinen Dinge, die dein Schatz für dich tut – für jedes einzelne.</translation>
    </message>
    <message>
        <source>Have a picnic together, even if it is on the living-room floor.</source>
        <translation>Macht zusammen ein Picknick, und sei es auf dem Wohnzimmerboden.</translation>
    </message>
    <message>
        <source>Read to each other from a book you both enjoy before you fall asleep.</source>
        <translation>Lest euch vor dem Einschlafen gegenseitig aus einem Buch vor, das ihr beide mögt.</translation>
    </message>
    <message>
        <source>Ask your partner about a dream they have never told you about.</source>
        <translation>Frag deinen Schatz nach einem Traum, von dem du noch nie gehört hast.</translation>
    </message>
    <message>
        <source>Bring home a small surprise: a flower, a treat or a card.</source>
        <translation>Bring eine kleine Überraschung mit nach Hause: eine Blume, etwas Süßes oder eine Grußkarte.</translation>
    </message>
    <message>
        <source>Run a warm bath for your partner and give them half an hour all to themselves.</source>
        <translation>Lass deinem Schatz ein warmes Bad ein – und schenk dazu eine halbe Stunde ganz für sich allein.</translation>
    </message>
    <message>
        <source>Sit face to face for ten minutes and share your hopes for the coming year.</source>
        <translation>Setzt euch zehn Minuten lang einander gegenüber und erzählt euch, was ihr euch vom kommenden Jahr erhofft.</translation>
    </message>
    <message>
        <source>Say something kind about your partner in front of friends or family.</source>
        <translation>Sag vor Freunden oder der Familie etwas Liebes über deinen Schatz.</translation>
    </message>
    <message>
        <source>Go to bed at the same time tonight and talk in the dark.</source>
        <translation>Geht heute Abend zur selben Zeit ins Bett und redet im Dunkeln miteinander.</translation>
    </message>
    <message>
        <source>Plan a day trip to a place neither of you has been before.</source>
        <translation>Plant einen Tagesausflug an einen Ort, an dem ihr beide noch nie wart.</translation>
    </message>
    <message>
        <source>Make a list of things you want to do as a couple, and choose one for this month.</source>
        <translation>Schreibt eine Liste mit Dingen, die ihr als Paar erleben wollt, und sucht euch eins für diesen Monat aus.</translation>
    </message>
    <message>
        <source>Fall asleep in each other&apos;s arms tonight.</source>
        <translation>Schlaft heute Nacht Arm in Arm ein.</translation>
    </message>
    <message>
        <source>The next time you disagree, be the first to say sorry, and mean it.</source>
        <translation>Wenn ihr euch das nächste Mal uneinig seid, entschuldige du dich zuerst – und mein es ehrlich.</translation>
    </message>
    <message>
        <source>Write your partner a letter about the day you knew you loved them.</source>
        <translation>Schreib deinem Schatz einen Brief über den Tag, an dem du wusstest: Das ist Liebe.</translation>
    </message>
    <message>
        <source>Rub your partner&apos;s feet at the end of a long day.</source>
        <translation>Massiere deinem Schatz nach einem langen Tag die Füße.</translation>
    </message>
    <message>
        <source>Take a photo of the two of you today and start an album of your happy moments.</source>
        <translation>Macht heute ein Foto von euch beiden und beginnt damit ein Album eurer glücklichen Momente.</translation>
    </message>
</context>
</TS>
