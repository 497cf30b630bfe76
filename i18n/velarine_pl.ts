<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Accessibility</name>
    <message>
        <source>Deals the cards in a new order</source>
        <translation>Układa karty w nowej kolejności</translation>
    </message>
    <message>
        <source>Starts the countdown for this card</source>
        <translation>Uruchamia odliczanie dla tej karty</translation>
    </message>
    <message>
        <source>Minutes left</source>
        <translation>Pozostałe minuty</translation>
    </message>
    <message>
        <source>Seconds left</source>
        <translation>Pozostałe sekundy</translation>
    </message>
    <message>
        <source>Whose turn it is</source>
        <translation>Czyja teraz kolej</translation>
    </message>
    <message>
        <source>Card</source>
        <extracomment>The name of the panel that shows the revealed card.</extracomment>
        <translation>Karta</translation>
    </message>
    <message>
        <source>The card on the table</source>
        <translation>Karta na stole</translation>
    </message>
    <message>
        <source>Instructions</source>
        <extracomment>The name of the instructions panel.</extracomment>
        <translation>Instrukcja</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Jak grać</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The name of the panel about the program.</extracomment>
        <translation>O grze</translation>
    </message>
    <message>
        <source>About this program</source>
        <translation>O tym programie</translation>
    </message>
    <message>
        <source>Reveal the next card</source>
        <translation>Odkryj następną kartę</translation>
    </message>
    <message>
        <source>The heart button of the game cards</source>
        <translation>Serduszko kart zadań</translation>
    </message>
    <message>
        <source>Reveal the next suggestion card</source>
        <translation>Odkryj następną kartę inspiracji</translation>
    </message>
    <message>
        <source>The heart button of the suggestion cards</source>
        <translation>Serduszko kart inspiracji</translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <extracomment>The minutes left on the timer, as spoken; &quot;%n minutes&quot; is the same text for any other count.</extracomment>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <extracomment>The seconds left on the timer, as spoken; &quot;%n seconds&quot; is the same text for any other count.</extracomment>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn: </source>
        <extracomment>Spoken before the name of the player whose turn it is.</extracomment>
        <translation>Teraz gra: </translation>
    </message>
    <message>
        <source>Time is up</source>
        <extracomment>Said of the timer panel while it flashes red.</extracomment>
        <translation>Czas minął</translation>
    </message>
</context>
<context>
    <name>ChooseCardsWindow</name>
    <message>
        <source>Y</source>
        <extracomment>The letter that chooses Yes on the card that has the focus, beside Y; the first letter of the word for Yes.</extracomment>
        <translation>T</translation>
    </message>
    <message>
        <source>M</source>
        <extracomment>The letter that chooses Maybe on the card that has the focus, beside M; the first letter of the word for Maybe, or another where it is taken.</extracomment>
        <translation>M</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The letter that chooses No on the card that has the focus, beside N; the first letter of the word for No.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>An answer for one card in a partner&apos;s list of choices: the card may come.</extracomment>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Maybe</source>
        <extracomment>An answer for one card in a partner&apos;s list of choices: the card may come if the other partner wants it.</extracomment>
        <translation>Może</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>An answer for one card in a partner&apos;s list of choices: the card must not come.</extracomment>
        <translation>Nie</translation>
    </message>
    <message>
        <source>I&apos;d like this</source>
        <extracomment>What Yes means, said by the partner who chooses.</extracomment>
        <translation>Mam na to ochotę</translation>
    </message>
    <message>
        <source>if you&apos;d like it</source>
        <extracomment>What Maybe means, said by the partner who chooses to the other.</extracomment>
        <translation>Jeśli ty masz ochotę</translation>
    </message>
    <message>
        <source>not for me</source>
        <extracomment>What No means, said by the partner who chooses.</extracomment>
        <translation>Nie dla mnie</translation>
    </message>
    <message numerus="yes">
        <source>None of the %n cards is for both of you.</source>
        <extracomment>The result of a round that left no card for both partners; %n is the number of the deck&apos;s game cards, ten or more.</extracomment>
        <translation>
            <numerusform>Żadna z %n karty nie jest dla obu osób.</numerusform>
            <numerusform>Żadna z %n kart nie jest dla obu osób.</numerusform>
            <numerusform>Żadna z %n kart nie jest dla obu osób.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>One of the %n cards is for both of you.</source>
        <extracomment>The result of a round that left one card for both partners; %n is the number of the deck&apos;s game cards, ten or more.</extracomment>
        <translation>
            <numerusform>Jedna z %n karty jest dla obu osób.</numerusform>
            <numerusform>Jedna z %n kart jest dla obu osób.</numerusform>
            <numerusform>Jedna z %n kart jest dla obu osób.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n cards are for both of you.</source>
        <extracomment>The result of a round: %1 cards (two or more) are left for both partners, of the deck&apos;s %n game cards (ten or more). It never tells which.</extracomment>
        <translation>
            <numerusform>Dla obu osób: %1 z %n karty.</numerusform>
            <numerusform>Dla obu osób: %1 z %n kart.</numerusform>
            <numerusform>Dla obu osób: %1 z %n kart.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose Cards Together</source>
        <extracomment>The caption of the window in which each partner chooses in private which cards may come.</extracomment>
        <translation>Wspólny wybór kart</translation>
    </message>
    <message>
        <source>%1 chooses first. %2, please look away.</source>
        <extracomment>The first step, before anyone chooses; %1 and %2 are the partners as the names dialog names them.</extracomment>
        <translation>Najpierw wybiera %1. %2, proszę, nie patrz na ekran.</translation>
    </message>
    <message>
        <source>Start Choosing</source>
        <extracomment>The button of the privacy and hand-over steps: the partner named above begins to choose.</extracomment>
        <translation>Zacznij wybierać</translation>
    </message>
    <message>
        <source>%1, which of these cards may come?</source>
        <extracomment>The heading over a partner&apos;s list of choices; %1 is the partner who chooses now.</extracomment>
        <translation>%1, które z tych kart mogą trafić do gry?</translation>
    </message>
    <message>
        <source>Yes: I&apos;d like this. Maybe: if you&apos;d like it. No: not for me.
Only the cards you both want are dealt, and neither of you learns what the other chose.</source>
        <extracomment>Under the heading of a partner&apos;s list of choices.</extracomment>
        <translation>Tak: mam na to ochotę. Może: jeśli ty masz ochotę. Nie: nie dla mnie.
Do gry trafią tylko karty, na które obie osoby mają ochotę, a żadna z osób nie dowie się, co wybrała druga.</translation>
    </message>
    <message>
        <source>Find a card</source>
        <extracomment>The search box above a long list of cards: only the cards whose text holds what is typed stay on show.</extracomment>
        <translation>Szukaj karty</translation>
    </message>
    <message>
        <source>All Yes</source>
        <extracomment>Puts every card of the list at Yes.</extracomment>
        <translation>Wszystkie na Tak</translation>
    </message>
    <message>
        <source>All Maybe</source>
        <extracomment>Puts every card of the list at Maybe.</extracomment>
        <translation>Wszystkie na Może</translation>
    </message>
    <message>
        <source>Every card of the list at Yes</source>
        <extracomment>What a screen reader says of the button that puts every card of the list at Yes.</extracomment>
        <translation>Zaznacza „Tak” przy wszystkich kartach z listy</translation>
    </message>
    <message>
        <source>Every card of the list at Maybe</source>
        <extracomment>What a screen reader says of the button that puts every card of the list at Maybe.</extracomment>
        <translation>Zaznacza „Może” przy wszystkich kartach z listy</translation>
    </message>
    <message>
        <source>Every card of the level %1 at Yes</source>
        <extracomment>What a screen reader says of the button that puts every card of a level at Yes; %1 is the level&apos;s name as the deck gives it.</extracomment>
        <translation>Zaznacza „Tak” przy wszystkich kartach poziomu %1</translation>
    </message>
    <message>
        <source>Every card of the level %1 at Maybe</source>
        <extracomment>What a screen reader says of the button that puts every card of a level at Maybe; %1 is the level&apos;s name as the deck gives it.</extracomment>
        <translation>Zaznacza „Może” przy wszystkich kartach poziomu %1</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>The button under a partner&apos;s list of choices: the partner has chosen.</extracomment>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Now %1 chooses. %2, please look away.</source>
        <extracomment>The step between the partners; %1 is the partner who chooses now, %2 the one who has chosen.</extracomment>
        <translation>Teraz wybiera %1. %2, proszę, nie patrz na ekran.</translation>
    </message>
    <message>
        <source>Play These Cards</source>
        <extracomment>The button of the result step: from the next shuffle on, games are dealt from the cards both partners allow.</extracomment>
        <translation>Graj tymi kartami</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Sample decks: %1
</source>
        <translation>Przykładowe talie: %1
</translation>
    </message>
    <message>
        <source>one deck at a time, but %1 and %2 were named</source>
        <extracomment>A usage error on the terminal: %1 and %2 are the two decks named.</extracomment>
        <translation>można podać tylko jedną talię, a podano %1 i %2</translation>
    </message>
    <message>
        <source>unknown option %1 (velarine --help lists the options)</source>
        <translation>nieznana opcja %1 (velarine --help pokazuje listę opcji)</translation>
    </message>
    <message>
        <source># The cards of Velarine, as a deck file: change them, add your own, save
# the file as, say, ours.velarine and open it with Velarine, or drop it on
# its window. One card a line; lines that start with # are comments. A game
# card that ends in a time, such as {3:00} or {0:30}, is timed. A deck holds
# %1 to %2 game cards, or none, and %3 to %4 suggestion cards, or none.
</source>
        <extracomment>The comment at the head of velarine --deck-template: every line starts with &quot;# &quot;. A deck holds %1 to %2 game cards and %3 to %4 suggestion cards.</extracomment>
        <translation># Karty Velarine jako plik talii: zmieńcie je, dopiszcie własne, zapiszcie
# plik na przykład jako nasza.velarine i otwórzcie go w Velarine albo
# upuśćcie na jej okno. Jedna karta w wierszu; wiersze zaczynające się od #
# to komentarze. Karta zadania zakończona czasem, np. {3:00} lub {0:30}, ma
# minutnik. Talia ma od %1 do %2 kart zadań albo żadnej oraz od %3 do %4
# kart inspiracji albo żadnej.
</translation>
    </message>
    <message>
        <source>velarine: cannot write the output: %1
</source>
        <extracomment>On the terminal, when the help or the deck template cannot be written (such as to a full disk): %1 is the system&apos;s reason.</extracomment>
        <translation>velarine: nie można zapisać wyjścia: %1
</translation>
    </message>
    <message>
        <source>%1 takes no argument, but %2 was named</source>
        <extracomment>A usage error on the terminal: %1 is an option such as --help, %2 the word named after it.</extracomment>
        <translation>%1 nie przyjmuje argumentu, a podano %2</translation>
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
        <translation>Użycie: velarine [OPCJA]... [TALIA]
Velarine, gra karciana dla zakochanej pary.

  TALIA            talia waszych własnych kart, grana zamiast wbudowanej;
                   - wczytuje ją ze standardowego wejścia
  -h, --help       pokaż tę pomoc i zakończ
  -v, --version    pokaż wersję i zakończ
  --deck-template  wypisz wbudowane karty jako talię, na początek własnej
  --print-cards FILE.pdf
                   zapisz karty z TALII albo wbudowane do pliku PDF tak, jak
                   drukuje je Plik &gt; Drukuj karty, i zakończ
  --card-backs     z --print-cards: po każdej stronie strona rewersów

Plik talii to tekst UTF-8 z jedną kartą w wierszu; wiersze zaczynające się
od # to komentarze. Karta zadania może kończyć się swoim czasem, np. {3:00}
lub {0:30}. Wiersz [suggestion cards] zaczyna karty inspiracji, a [game cards]
karty zadań. Talia ma od %1 do %2 kart zadań albo żadnej oraz od %3 do %4
kart inspiracji albo żadnej; każda gra rozdaje dziesięć swoich kart zadań.

Własne opcje Qt, takie jak -platform i -style, działają jak w każdym
programie Qt.
</translation>
    </message>
    <message>
        <source>%1 needs the PDF file to write, such as %1 ours.pdf</source>
        <extracomment>A usage error on the terminal: %1 is the option, --print-cards.</extracomment>
        <translation>%1 wymaga pliku PDF do zapisania, np. %1 karty.pdf</translation>
    </message>
    <message>
        <source>%1 goes with --print-cards</source>
        <extracomment>A usage error on the terminal: %1 is --card-backs; --print-cards stays as it is.</extracomment>
        <translation>%1 działa tylko razem z --print-cards</translation>
    </message>
</context>
<context>
    <name>DeckEditor</name>
    <message>
        <source>These cards are a deck: %1 and %2.</source>
        <extracomment>Under the deck editor&apos;s text, once it is a deck: %1 is a count such as &quot;12 game cards&quot;, %2 one such as &quot;36 suggestion cards&quot;.</extracomment>
        <translation>Te karty tworzą talię: %1 i %2.</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <extracomment>Under the deck editor&apos;s text: %1 is the line&apos;s number, %2 what is wrong with it.</extracomment>
        <translation>Wiersz %1: %2.</translation>
    </message>
    <message>
        <source>&amp;Use These Cards</source>
        <translation>&amp;Użyj tych kart</translation>
    </message>
    <message>
        <source>&amp;Save As…</source>
        <translation>&amp;Zapisz jako…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Za&amp;mknij</translation>
    </message>
    <message>
        <source>Edit Cards</source>
        <extracomment>The caption of the deck editor&apos;s window.</extracomment>
        <translation>Edytuj karty</translation>
    </message>
    <message>
        <source>Cards, one a line</source>
        <extracomment>The screen reader&apos;s name of the deck editor&apos;s text.</extracomment>
        <translation>Karty, jedna w wierszu</translation>
    </message>
    <message>
        <source>Check of the cards</source>
        <extracomment>The screen reader&apos;s name of the line under the deck editor&apos;s text.</extracomment>
        <translation>Wynik sprawdzenia kart</translation>
    </message>
    <message>
        <source>The cards have changes that are not saved in a file.

Save them before the window closes?</source>
        <extracomment>Asked when the deck editor closes with changes that no file holds.</extracomment>
        <translation>Zmian w kartach nie zapisano w żadnym pliku.

Zapisać je przed zamknięciem okna?</translation>
    </message>
</context>
<context>
    <name>Decks</name>
    <message>
        <source>the deck has only %1; it needs at least %2, or none</source>
        <extracomment>%1 is a count of cards such as &quot;3 game cards&quot;; %2 the fewest a deck may hold of them.</extracomment>
        <translation>talia ma tylko %1, a musi mieć co najmniej %2 albo nie mieć ich wcale</translation>
    </message>
    <message>
        <source>the line holds a carriage return of its own: lines end in LF or CR LF</source>
        <translation>wiersz zawiera znak powrotu karetki (CR) bez LF: wiersze kończą się znakiem LF albo parą CR LF</translation>
    </message>
    <message>
        <source>the line holds a control character (U+%1), which cannot be shown</source>
        <translation>wiersz zawiera znak sterujący (U+%1), którego nie da się wyświetlić</translation>
    </message>
    <message>
        <source>the card ends in {%1}, which is not a time written as {m:ss}, such as {0:30} or {3:00}</source>
        <translation>karta kończy się na {%1}, a to nie jest czas zapisany jako {m:ss}, np. {0:30} lub {3:00}</translation>
    </message>
    <message>
        <source>the time {%1} has more than 59 seconds</source>
        <translation>czas {%1} ma więcej niż 59 sekund</translation>
    </message>
    <message>
        <source>the line holds a NUL byte: this is not a text file</source>
        <translation>wiersz zawiera bajt NUL: to nie jest plik tekstowy</translation>
    </message>
    <message>
        <source>the line is not UTF-8 text</source>
        <translation>wiersz nie jest tekstem UTF-8</translation>
    </message>
    <message>
        <source>there is no section %1: the sections are [game cards] and [suggestion cards]</source>
        <extracomment>[game cards] and [suggestion cards] are the deck file&apos;s keywords: never translated.</extracomment>
        <translation>nie ma sekcji %1: sekcje to [game cards] i [suggestion cards]</translation>
    </message>
    <message>
        <source>the card has a time but no text</source>
        <translation>karta ma czas, ale nie ma tekstu</translation>
    </message>
    <message>
        <source>the file holds no cards</source>
        <translation>plik nie zawiera żadnych kart</translation>
    </message>
    <message numerus="yes">
        <source>%n game card</source>
        <translation>
            <numerusform>%n kartę zadania</numerusform>
            <numerusform>%n karty zadań</numerusform>
            <numerusform>%n kart zadań</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n game cards</source>
        <translation>
            <numerusform>%n kartę zadania</numerusform>
            <numerusform>%n karty zadań</numerusform>
            <numerusform>%n kart zadań</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n suggestion card</source>
        <translation>
            <numerusform>%n kartę inspiracji</numerusform>
            <numerusform>%n karty inspiracji</numerusform>
            <numerusform>%n kart inspiracji</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n suggestion cards</source>
        <translation>
            <numerusform>%n kartę inspiracji</numerusform>
            <numerusform>%n karty inspiracji</numerusform>
            <numerusform>%n kart inspiracji</numerusform>
        </translation>
    </message>
    <message>
        <source>Velarine opens one deck at a time: drop a single deck file.<byte value="xd"/><byte value="xd"/>The game keeps the cards it had.</source>
        <translation>Velarine otwiera jedną talię naraz: upuść tylko jeden plik talii.<byte value="xd"/><byte value="xd"/>Gra zostaje przy dotychczasowych kartach.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>nie ma takiego pliku</translation>
    </message>
    <message>
        <source>it may not be read (permission denied)</source>
        <translation>brak uprawnień do odczytu pliku</translation>
    </message>
    <message>
        <source>a part of its path is not a folder</source>
        <translation>część ścieżki pliku nie jest folderem</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <extracomment>%1 is the system&apos;s own description of the error.</extracomment>
        <translation>nie da się odczytać pliku (%1)</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>to folder, a nie plik</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>to potok nazwany, a nie plik</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>to urządzenie, a nie plik</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is the line&apos;s number in the deck file, %2 what is wrong with it.</extracomment>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be used as a deck.<byte value="xd"/><byte value="xd"/>%2.<byte value="xd"/><byte value="xd"/>The game keeps the cards it had.</source>
        <extracomment>%1 is the file&apos;s name, %2 what is wrong with it (its first letter made a capital).</extracomment>
        <translation>Pliku „%1” nie można użyć jako talii.<byte value="xd"/><byte value="xd"/>%2.<byte value="xd"/><byte value="xd"/>Gra zostaje przy dotychczasowych kartach.</translation>
    </message>
    <message>
        <source>velarine: cannot use the deck %1: %2</source>
        <extracomment>On the terminal: %1 is the deck file&apos;s path, %2 what is wrong with it.</extracomment>
        <translation>velarine: nie można użyć talii %1: %2</translation>
    </message>
    <message>
        <source>the time {%1} is too long: a card&apos;s time is at most {%2}</source>
        <translation>czas {%1} jest za długi: czas karty może wynosić najwyżej {%2}</translation>
    </message>
    <message>
        <source>the time {%1} is too short: a card&apos;s time is at least {%2}</source>
        <translation>czas {%1} jest za krótki: czas karty musi wynosić co najmniej {%2}</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB</source>
        <extracomment>%1 is the largest deck file&apos;s size in mebibytes (1024 x 1024 bytes).</extracomment>
        <translation>plik jest większy niż %1 MiB</translation>
    </message>
    <message numerus="yes">
        <source>a deck holds at most %n suggestion cards</source>
        <translation>
            <numerusform>talia może mieć najwyżej %n kartę inspiracji</numerusform>
            <numerusform>talia może mieć najwyżej %n karty inspiracji</numerusform>
            <numerusform>talia może mieć najwyżej %n kart inspiracji</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a deck holds at most %n game cards</source>
        <translation>
            <numerusform>talia może mieć najwyżej %n kartę zadania</numerusform>
            <numerusform>talia może mieć najwyżej %n karty zadań</numerusform>
            <numerusform>talia może mieć najwyżej %n kart zadań</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the card has %n characters; a card has at most %1</source>
        <extracomment>%n is the card&apos;s length; %1 the most a card may hold, said without a noun.</extracomment>
        <translation>
            <numerusform>karta ma %n znak, a może mieć najwyżej %1</numerusform>
            <numerusform>karta ma %n znaki, a może mieć najwyżej %1</numerusform>
            <numerusform>karta ma %n znaków, a może mieć najwyżej %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Velarine decks (*.velarine)</source>
        <extracomment>A file dialog&apos;s filter: keep &quot;(*.velarine)&quot; as it is.</extracomment>
        <translation>Talie Velarine (*.velarine)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter: keep &quot;(*)&quot; as it is.</extracomment>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Open Deck</source>
        <extracomment>The caption of the file dialog of File &gt; Open Deck.</extracomment>
        <translation>Otwórz talię</translation>
    </message>
    <message>
        <source>Save Deck As</source>
        <extracomment>The caption of the file dialog that saves the cards as a deck file.</extracomment>
        <translation>Zapisz talię jako</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>na dysku brakuje miejsca</translation>
    </message>
    <message>
        <source>the folder may not be written to (permission denied)</source>
        <translation>brak uprawnień do zapisu w folderze</translation>
    </message>
    <message>
        <source>the disk may only be read</source>
        <translation>dysk jest tylko do odczytu</translation>
    </message>
    <message>
        <source>there is no such folder</source>
        <translation>nie ma takiego folderu</translation>
    </message>
    <message>
        <source>it cannot be written (%1)</source>
        <extracomment>%1 is the system&apos;s own description of the error.</extracomment>
        <translation>nie można zapisać pliku (%1)</translation>
    </message>
    <message>
        <source>The cards could not be saved as &quot;%1&quot;.<byte value="xd"/><byte value="xd"/>%2.<byte value="xd"/><byte value="xd"/>A file that was there is as it was.</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be written (its first letter made a capital).</extracomment>
        <translation>Nie udało się zapisać kart jako „%1”.<byte value="xd"/><byte value="xd"/>%2.<byte value="xd"/><byte value="xd"/>Jeśli istniał już plik o tej nazwie, nie został zmieniony.</translation>
    </message>
    <message>
        <source>the level has no name: a level is written as [game cards: gentle]</source>
        <extracomment>[game cards: gentle] is the deck file&apos;s way to name a level; &quot;game cards&quot; is a keyword, never translated.</extracomment>
        <translation>poziom nie ma nazwy: poziom zapisuje się jako [game cards: gentle]</translation>
    </message>
    <message>
        <source>the level %1 is given twice</source>
        <translation>poziom %1 podano dwa razy</translation>
    </message>
    <message>
        <source>a deck has at most %1 levels</source>
        <translation>talia może mieć najwyżej %1 poziomów</translation>
    </message>
    <message>
        <source>the level %1 has no cards</source>
        <translation>poziom %1 nie ma żadnej karty</translation>
    </message>
    <message>
        <source>The cards could not be saved as &quot;%1&quot;.<byte value="xd"/><byte value="xd"/>%2.</source>
        <extracomment>No file stood under that name before: %1 is the file&apos;s name, %2 why it could not be written (its first letter made a capital).</extracomment>
        <translation>Nie udało się zapisać kart jako „%1”.<byte value="xd"/><byte value="xd"/>%2.</translation>
    </message>
    <message>
        <source>velarine: reading the deck from the terminal; end it with Ctrl-D at the start of a line</source>
        <extracomment>On the terminal, when &quot;velarine -&quot; reads the deck from the keyboard. Ctrl-D is the key that ends it, named as the language&apos;s keyboards name it.</extracomment>
        <translation>velarine: wczytywanie talii z terminala; zakończ wpisywanie, naciskając Ctrl+D na początku wiersza</translation>
    </message>
    <message>
        <source>the line is not UTF-16 text</source>
        <translation>wiersz nie jest tekstem UTF-16</translation>
    </message>
    <message>
        <source>the file is UTF-16 without a byte-order mark: save it as UTF-8</source>
        <extracomment>A byte-order mark is the invisible character that tells the byte order of a UTF-16 file.</extracomment>
        <translation>plik jest w UTF-16 bez znacznika kolejności bajtów (BOM): zapisz go jako UTF-8</translation>
    </message>
</context>
<context>
    <name>GameCards</name>
    <message>
        <source>Sit face to face and hold hands. Tell your partner the five things you admire most about them.</source>
        <translation>Usiądźcie naprzeciwko siebie i weźcie się za ręce. Powiedz ukochanej osobie, jakie pięć rzeczy podziwiasz w niej najbardziej.</translation>
    </message>
    <message>
        <source>Sit face to face and hold hands. Tell your partner which of their features you find most attractive, and why.</source>
        <translation>Usiądźcie naprzeciwko siebie i weźcie się za ręce. Powiedz ukochanej osobie, co w jej wyglądzie najbardziej cię pociąga i dlaczego.</translation>
    </message>
    <message>
        <source>Both of you: sit face to face, a hand over each other&apos;s heart, eyes closed, and breathe slowly until your breathing is one. Then lower your hands, open your eyes and keep breathing together a while.</source>
        <translation>Teraz razem: usiądźcie naprzeciwko siebie, połóżcie sobie nawzajem dłoń na sercu, zamknijcie oczy i oddychajcie powoli, aż wasze oddechy staną się jednym. Potem opuśćcie dłonie, otwórzcie oczy i jeszcze przez chwilę oddychajcie wspólnym rytmem.</translation>
    </message>
    <message>
        <source>Kiss your partner gently, starting at the forehead and moving slowly downwards, until they say stop.</source>
        <translation>Całuj czule ukochaną osobę, zaczynając od czoła i powoli przesuwając się coraz niżej, aż usłyszysz „stop”.</translation>
    </message>
    <message>
        <source>Sit face to face and tell your partner the most attractive thing they have ever done for you.</source>
        <translation>Usiądźcie naprzeciwko siebie. Powiedz ukochanej osobie, który z jej gestów wobec ciebie był najpiękniejszy.</translation>
    </message>
    <message>
        <source>Stand face to face and caress your partner gently with just your fingertips, lingering wherever they like it most.</source>
        <translation>Stańcie twarzą w twarz. Pieść ukochaną osobę delikatnie, samymi opuszkami palców, i zatrzymuj się dłużej tam, gdzie lubi to najbardziej.</translation>
    </message>
    <message numerus="yes">
        <source>Kiss your partner&apos;s lips gently and tenderly for %n seconds.</source>
        <extracomment>%n is the card&apos;s time in seconds, from the timed-card table (30).</extracomment>
        <translation>
            <numerusform>Całuj ukochaną osobę w usta, delikatnie i czule, przez %n sekundę.</numerusform>
            <numerusform>Całuj ukochaną osobę w usta, delikatnie i czule, przez %n sekundy.</numerusform>
            <numerusform>Całuj ukochaną osobę w usta, delikatnie i czule, przez %n sekund.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stand holding each other close, and tell each other several times that you love each other.</source>
        <translation>Stańcie, mocno się do siebie tuląc, i powtórzcie sobie kilka razy, że się kochacie.</translation>
    </message>
    <message>
        <source>While kissing your partner&apos;s ear, whisper what they do that excites you most.</source>
        <translation>Całując ukochaną osobę w ucho, wyszeptaj, czym rozpala cię najbardziej.</translation>
    </message>
    <message>
        <source>Stand holding each other with your eyes closed, and sway slowly together to your partner&apos;s rhythm.</source>
        <translation>Obejmij ukochaną osobę na stojąco, zamknijcie oczy i kołyszcie się powoli razem, w jej rytmie.</translation>
    </message>
    <message numerus="yes">
        <source>(at least %n minutes)</source>
        <extracomment>Follows the text of a card timed in whole minutes, after a space; %n is its time in minutes (3).</extracomment>
        <translation>
            <numerusform>(co najmniej %n minuta)</numerusform>
            <numerusform>(co najmniej %n minuty)</numerusform>
            <numerusform>(co najmniej %n minut)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Velarine Version %1</source>
        <extracomment>The caption of the main window and of every message box; %1 is the version, such as 3.0.</extracomment>
        <translation>Velarine, wersja %1</translation>
    </message>
    <message>
        <source>Suggestion Card</source>
        <extracomment>The heading over the heart window: one suggestion card is shown.</extracomment>
        <translation>Karta inspiracji</translation>
    </message>
    <message>
        <source>Suggestion Cards</source>
        <extracomment>The main window&apos;s caption while the suggestion cards are shown.</extracomment>
        <translation>Karty inspiracji</translation>
    </message>
    <message>
        <source>Instructions</source>
        <extracomment>The heading over the open instructions panel.</extracomment>
        <translation>Instrukcja</translation>
    </message>
    <message>
        <source>About          Velarine</source>
        <extracomment>The heading over the open about panel: the word, a wide gap, the program&apos;s name.</extracomment>
        <translation>O grze          Velarine</translation>
    </message>
    <message>
        <source>&amp;Shuffle Cards</source>
        <extracomment>Button with an access key: deals the cards in a new order.</extracomment>
        <translation>&amp;Tasuj karty</translation>
    </message>
    <message>
        <source>Start Timer</source>
        <extracomment>Button without an access key: starts the card&apos;s countdown.</extracomment>
        <translation>Uruchom minutnik</translation>
    </message>
    <message>
        <source>Timer</source>
        <extracomment>The caption of the panel that holds the countdown (noun).</extracomment>
        <translation>Minutnik</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu title.</extracomment>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Card Set</source>
        <extracomment>Menu title: which cards the heart button reveals, the game cards or the suggestion cards.</extracomment>
        <translation>&amp;Karty</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu title.</extracomment>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>File menu: deals afresh and forgets the names.</extracomment>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;Choose Player Names</source>
        <extracomment>File menu: opens the dialog where the two players enter their names.</extracomment>
        <translation>Wpisz &amp;imiona</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>File menu: ends the program.</extracomment>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Suggestion Cards</source>
        <extracomment>Card Set menu: shows the suggestion cards.</extracomment>
        <translation>Karty &amp;inspiracji</translation>
    </message>
    <message>
        <source>&amp;Game Cards</source>
        <extracomment>Card Set menu: back to the game&apos;s cards.</extracomment>
        <translation>Karty &amp;zadań</translation>
    </message>
    <message>
        <source>In&amp;fo</source>
        <extracomment>Help menu: shows the title picture again.</extracomment>
        <translation>In&amp;fo</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <extracomment>Help menu: opens the instructions panel.</extracomment>
        <translation>&amp;Instrukcja</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Help menu: opens the panel about the program.</extracomment>
        <translation>&amp;O grze</translation>
    </message>
    <message>
        <source>&amp;Print Cards…</source>
        <extracomment>File menu: a preview of the cards in use, to print them or save them as a PDF file and cut them out.</extracomment>
        <translation>&amp;Drukuj karty…</translation>
    </message>
    <message>
        <source>&amp;Open Deck…</source>
        <extracomment>File menu: chooses a deck file whose cards the game plays with.</extracomment>
        <translation>&amp;Otwórz talię…</translation>
    </message>
    <message>
        <source>&amp;Edit Cards…</source>
        <extracomment>File menu: opens a window where the players write and change the cards in use.</extracomment>
        <translation>&amp;Edytuj karty…</translation>
    </message>
    <message>
        <source>&amp;Save Deck As…</source>
        <extracomment>File menu: writes the cards in use to a deck file the players name.</extracomment>
        <translation>Zapisz talię &amp;jako…</translation>
    </message>
    <message>
        <source>&amp;Pass This Card</source>
        <extracomment>Card Set menu: the card on show goes without a word, and the same player gets another.</extracomment>
        <translation>&amp;Pomiń tę kartę</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <extracomment>Card Set menu: the submenu of the deck&apos;s levels, such as gentle, warm and hot.</extracomment>
        <translation>P&amp;oziomy</translation>
    </message>
    <message>
        <source>&amp;Warm Up Slowly</source>
        <extracomment>Levels submenu: a game&apos;s cards come in the order of their levels, the first level&apos;s first.</extracomment>
        <translation>Powolna &amp;rozgrzewka</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <extracomment>Levels submenu: one level of the deck, %1 being the name the deck gives it, such as &quot;gentle&quot;.</extracomment>
        <translation>Poziom: %1</translation>
    </message>
    <message>
        <source>&amp;Choose Cards Together…</source>
        <extracomment>Card Set menu: opens a window in which each partner in turn, while the other looks away, answers yes, maybe or no for every game card; only the cards both want are dealt.</extracomment>
        <translation>&amp;Wspólny wybór kart…</translation>
    </message>
    <message>
        <source>&amp;Forget Our Choices</source>
        <extracomment>Card Set menu: the cards chosen together are forgotten, and the whole deck is dealt again.</extracomment>
        <translation>Zapomnij o &amp;naszych wyborach</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Please type a name for player1</source>
        <translation>Wpisz, proszę, imię Osoby 1</translation>
    </message>
    <message>
        <source>Please type a name for player2</source>
        <translation>Wpisz, proszę, imię Osoby 2</translation>
    </message>
    <message>
        <source>The Current Game is already in progress<byte value="xd"/><byte value="xd"/>If you want to start a new game select<byte value="xd"/>&quot;New Game&quot; from the File menu</source>
        <extracomment>&quot;New Game&quot; and &quot;File&quot; are the menu item and the menu as the window shows them.</extracomment>
        <translation>Gra już trwa.<byte value="xd"/><byte value="xd"/>Jeśli chcesz zacząć nową grę, wybierz<byte value="xd"/>„Nowa gra” z menu „Plik”.</translation>
    </message>
    <message>
        <source>Click on the &quot;Shuffle Cards&quot; button to shuffle the cards.<byte value="xd"/>Then click on the heart button to reveal the cards.</source>
        <extracomment>&quot;Shuffle Cards&quot; is the button as the window shows it.</extracomment>
        <translation>Kliknij przycisk „Tasuj karty”, aby je potasować.<byte value="xd"/>Potem klikaj serduszko, aby odkrywać kolejne karty.</translation>
    </message>
    <message>
        <source>Congratulations, you have shared all ten cards!<byte value="xd"/><byte value="xd"/>I hope it has ignited that spark in you!<byte value="xd"/>Use me often to keep the Love fires burning!</source>
        <extracomment>The closing message after the last card of a game; its first line is a heading.</extracomment>
        <translation>Gratulacje, wszystkie dziesięć kart za wami!<byte value="xd"/><byte value="xd"/>Mam nadzieję, że między wami zaiskrzyło!<byte value="xd"/>Sięgajcie po mnie często, by ogień miłości wciąż płonął!</translation>
    </message>
    <message numerus="yes">
        <source>The checked levels hold only %n card, with the cards of no level.<byte value="xd"/><byte value="xd"/>A game needs %1: check more levels in the Card Set menu.</source>
        <extracomment>Shown by the shuffle when the levels checked in the Card Set menu hold too few cards for a game; %1 is the count needed.</extracomment>
        <translation>
            <numerusform>Na zaznaczonych poziomach i wśród kart bez poziomu jest łącznie tylko %n karta.<byte value="xd"/><byte value="xd"/>Do gry potrzeba co najmniej %1: zaznacz więcej poziomów w menu „Karty”.</numerusform>
            <numerusform>Na zaznaczonych poziomach i wśród kart bez poziomu są łącznie tylko %n karty.<byte value="xd"/><byte value="xd"/>Do gry potrzeba co najmniej %1: zaznacz więcej poziomów w menu „Karty”.</numerusform>
            <numerusform>Na zaznaczonych poziomach i wśród kart bez poziomu jest łącznie tylko %n kart.<byte value="xd"/><byte value="xd"/>Do gry potrzeba co najmniej %1: zaznacz więcej poziomów w menu „Karty”.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The checked levels hold only %n cards, with the cards of no level.<byte value="xd"/><byte value="xd"/>A game needs %1: check more levels in the Card Set menu.</source>
        <translation>
            <numerusform>Na zaznaczonych poziomach i wśród kart bez poziomu jest łącznie tylko %n karta.<byte value="xd"/><byte value="xd"/>Do gry potrzeba co najmniej %1: zaznacz więcej poziomów w menu „Karty”.</numerusform>
            <numerusform>Na zaznaczonych poziomach i wśród kart bez poziomu są łącznie tylko %n karty.<byte value="xd"/><byte value="xd"/>Do gry potrzeba co najmniej %1: zaznacz więcej poziomów w menu „Karty”.</numerusform>
            <numerusform>Na zaznaczonych poziomach i wśród kart bez poziomu jest łącznie tylko %n kart.<byte value="xd"/><byte value="xd"/>Do gry potrzeba co najmniej %1: zaznacz więcej poziomów w menu „Karty”.</numerusform>
        </translation>
    </message>
    <message>
        <source>Every card of this game was passed: the game is over.<byte value="xd"/><byte value="xd"/>Shuffle the cards for a new game.</source>
        <extracomment>The closing message of a game whose every card was passed, none carried out.</extracomment>
        <translation>Wszystkie karty tej gry zostały pominięte: gra się skończyła.<byte value="xd"/><byte value="xd"/>Przetasuj karty, aby zacząć nową grę.</translation>
    </message>
    <message numerus="yes">
        <source>Congratulations, you have shared the one card of this game!<byte value="xd"/><byte value="xd"/>I hope it has ignited that spark in you!<byte value="xd"/>Use me often to keep the Love fires burning!</source>
        <extracomment>The closing message after the last card of a game that passes made shorter than ten cards; its first line is a heading.</extracomment>
        <translation>
            <numerusform>Gratulacje, jedyna karta tej gry za wami!<byte value="xd"/><byte value="xd"/>Mam nadzieję, że między wami zaiskrzyło!<byte value="xd"/>Sięgajcie po mnie często, by ogień miłości wciąż płonął!</numerusform>
            <numerusform>Gratulacje, jedyna karta tej gry za wami!<byte value="xd"/><byte value="xd"/>Mam nadzieję, że między wami zaiskrzyło!<byte value="xd"/>Sięgajcie po mnie często, by ogień miłości wciąż płonął!</numerusform>
            <numerusform>Gratulacje, jedyna karta tej gry za wami!<byte value="xd"/><byte value="xd"/>Mam nadzieję, że między wami zaiskrzyło!<byte value="xd"/>Sięgajcie po mnie często, by ogień miłości wciąż płonął!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Congratulations, you have shared all %n cards of this game!<byte value="xd"/><byte value="xd"/>I hope it has ignited that spark in you!<byte value="xd"/>Use me often to keep the Love fires burning!</source>
        <translation>
            <numerusform>Gratulacje, %n karta tej gry za wami!<byte value="xd"/><byte value="xd"/>Mam nadzieję, że między wami zaiskrzyło!<byte value="xd"/>Sięgajcie po mnie często, by ogień miłości wciąż płonął!</numerusform>
            <numerusform>Gratulacje, wszystkie %n karty tej gry za wami!<byte value="xd"/><byte value="xd"/>Mam nadzieję, że między wami zaiskrzyło!<byte value="xd"/>Sięgajcie po mnie często, by ogień miłości wciąż płonął!</numerusform>
            <numerusform>Gratulacje, wszystkie %n kart tej gry za wami!<byte value="xd"/><byte value="xd"/>Mam nadzieję, że między wami zaiskrzyło!<byte value="xd"/>Sięgajcie po mnie często, by ogień miłości wciąż płonął!</numerusform>
        </translation>
    </message>
    <message>
        <source>No card is for both of you, so there is nothing to deal.<byte value="xd"/><byte value="xd"/>Choose &quot;Choose Cards Together…&quot; in the Card Set menu again,<byte value="xd"/>or &quot;Forget Our Choices&quot; to play with the whole deck.</source>
        <extracomment>Shown by the shuffle when no card was left for both partners by &quot;Choose Cards Together…&quot;; the quoted words are the Card Set menu&apos;s items as the window shows them.</extracomment>
        <translation>Żadna karta nie jest dla obu osób, więc nie ma czego rozdać.<byte value="xd"/><byte value="xd"/>Wybierz ponownie „Wspólny wybór kart…” w menu „Karty”<byte value="xd"/>albo „Zapomnij o naszych wyborach”, aby grać całą talią.</translation>
    </message>
    <message>
        <source>None of the cards for both of you is in the checked levels,<byte value="xd"/>so there is nothing to deal.<byte value="xd"/><byte value="xd"/>Check more levels in the Card Set menu,<byte value="xd"/>or choose &quot;Forget Our Choices&quot; to play with the whole deck.</source>
        <extracomment>Shown by the shuffle when the cards left for both partners by &quot;Choose Cards Together…&quot; all lie in levels left unchecked; the quoted words are the Card Set menu&apos;s item as the window shows it.</extracomment>
        <translation>Żadna z kart wybranych wspólnie nie należy do zaznaczonych poziomów,<byte value="xd"/>więc nie ma czego rozdać.<byte value="xd"/><byte value="xd"/>Zaznacz więcej poziomów w menu „Karty”<byte value="xd"/>albo wybierz „Zapomnij o naszych wyborach”, aby grać całą talią.</translation>
    </message>
    <message>
        <source>A new deck has come: the cards you chose together were cards<byte value="xd"/>of the deck before, so this game is dealt from the whole deck.<byte value="xd"/><byte value="xd"/>&quot;Choose Cards Together…&quot; in the Card Set menu chooses<byte value="xd"/>among the new cards.</source>
        <extracomment>Shown once, at the first shuffle after a new deck came: the cards the partners had chosen together were cards of the deck before. The quoted words are the Card Set menu&apos;s item as the window shows it.</extracomment>
        <translation>Macie nową talię: karty wybrane przez was wspólnie<byte value="xd"/>pochodziły z poprzedniej, więc tym razem karty są rozdawane z całej talii.<byte value="xd"/><byte value="xd"/>„Wspólny wybór kart…” w menu „Karty” pozwoli wybrać<byte value="xd"/>spośród nowych kart.</translation>
    </message>
</context>
<context>
    <name>PlayerNamesDialog</name>
    <message>
        <source>Choose Players Names</source>
        <extracomment>The names dialog&apos;s caption.</extracomment>
        <translation>Wpisz imiona</translation>
    </message>
    <message>
        <source>Player 1 will be first when the game begins</source>
        <extracomment>The dialog&apos;s heading, on one line above the name boxes.</extracomment>
        <translation>Osoba 1 zaczyna grę</translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>The button that keeps both names.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>The name of the player who begins, at most 20 characters</source>
        <translation>Imię osoby, która zaczyna; najwyżej 20 znaków</translation>
    </message>
    <message>
        <source>The name of the other player, at most 20 characters</source>
        <translation>Imię drugiej osoby; najwyżej 20 znaków</translation>
    </message>
    <message>
        <source>Keeps both names</source>
        <translation>Zapisuje oba imiona</translation>
    </message>
    <message>
        <source>Player 1</source>
        <comment>label</comment>
        <extracomment>Before the first name box.</extracomment>
        <translation>Osoba 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <comment>label</comment>
        <extracomment>Before the second name box.</extracomment>
        <translation>Osoba 2</translation>
    </message>
    <message>
        <source>Player 1</source>
        <comment>accessible name</comment>
        <extracomment>What a screen reader calls the first name box.</extracomment>
        <translation>Osoba 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <comment>accessible name</comment>
        <extracomment>What a screen reader calls the second name box.</extracomment>
        <translation>Osoba 2</translation>
    </message>
</context>
<context>
    <name>PrintCards</name>
    <message>
        <source>The cards could not be printed to %1:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Any file that was there before is left as it was.</source>
        <extracomment>A message box after a print to a PDF file failed: %1 is the file, %2 why (its first letter made a capital).</extracomment>
        <translation>Nie udało się wydrukować kart do pliku %1:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Jeśli istniał już plik o tej nazwie, nie został zmieniony.</translation>
    </message>
    <message>
        <source>The printer could not print the cards.</source>
        <extracomment>A message box after the printer refused the cards.</extracomment>
        <translation>Drukarka nie mogła wydrukować kart.</translation>
    </message>
    <message>
        <source>Velarine cards</source>
        <extracomment>The name of the printed document, as a printer&apos;s queue shows it.</extracomment>
        <translation>Karty Velarine</translation>
    </message>
    <message>
        <source>Print Cards</source>
        <extracomment>The print preview&apos;s caption.</extracomment>
        <translation>Drukuj karty</translation>
    </message>
    <message>
        <source>Card &amp;Backs</source>
        <extracomment>A switch in the print preview&apos;s tool bar: a page of heart backs after every page of cards.</extracomment>
        <translation>&amp;Rewersy kart</translation>
    </message>
    <message>
        <source>A page of hearts after every page of cards, for printing on both sides of the paper</source>
        <extracomment>The tool tip of &quot;Card Backs&quot; in the print preview.</extracomment>
        <translation>Strona serc po każdej stronie kart, do druku dwustronnego</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <extracomment>Why a PDF file of the cards could not be made; said after &quot;The cards could not be printed to ...&quot;.</extracomment>
        <translation>nie udało się narysować stron</translation>
    </message>
    <message numerus="yes">
        <source>The pages chosen hold none of the cards: they fill %n pages.</source>
        <extracomment>A message box after the print dialog chose pages beyond the last: %n is how many pages the cards fill.</extracomment>
        <translation>
            <numerusform>Na wybranych stronach nie ma żadnej karty: karty zajmują %n stronę.</numerusform>
            <numerusform>Na wybranych stronach nie ma żadnej karty: karty zajmują %n strony.</numerusform>
            <numerusform>Na wybranych stronach nie ma żadnej karty: karty zajmują %n stron.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cards could not be printed to %1:<byte value="xd"/>%2</source>
        <extracomment>A message box after a print to a new PDF file failed: %1 is the file, %2 why (its first letter made a capital).</extracomment>
        <translation>Nie udało się wydrukować kart do pliku %1:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>velarine: cannot print the cards to %1: %2</source>
        <extracomment>On the terminal, after velarine --print-cards failed: %1 is the PDF file&apos;s path, %2 why.</extracomment>
        <translation>velarine: nie można wydrukować kart do pliku %1: %2</translation>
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
        <translation>Trwa zadanie z minutnikiem</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Intro</source>
        <extracomment>The splash window&apos;s caption, which its frameless window never shows.</extracomment>
        <translation>Powitanie</translation>
    </message>
    <message>
        <source>The title picture; the game opens a few seconds after the start</source>
        <translation>Obraz tytułowy; gra otworzy się kilka sekund po uruchomieniu</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>The version line drawn in the splash picture&apos;s corner; %1 is the version number, such as 3.0.</extracomment>
        <translation>Wersja %1</translation>
    </message>
</context>
<context>
    <name>SuggestionCards</name>
    <message>
        <source>Leave a short love note where your partner will find it today.</source>
        <translation>Zostaw krótki liścik miłosny tam, gdzie ukochana osoba znajdzie go jeszcze dziś.</translation>
    </message>
    <message>
        <source>Send a message in the middle of the day, just to say you are thinking of them.</source>
        <translation>Wyślij ukochanej osobie w środku dnia wiadomość tylko po to, żeby napisać: myślę o tobie.</translation>
    </message>
    <message>
        <source>Cook your partner&apos;s favourite meal tonight, without being asked.</source>
        <translation>Ugotuj dziś na kolację ulubione danie ukochanej osoby, nie czekając, aż cię o to poprosi.</translation>
    </message>
    <message>
        <source>Take a walk together after dinner and leave your phones at home.</source>
        <translation>Wyjdźcie razem na spacer po kolacji, a telefony zostawcie w domu.</translation>
    </message>
    <message>
        <source>Hold hands whenever you walk side by side today.</source>
        <translation>Ilekroć dziś idziecie obok siebie, trzymajcie się za ręce.</translation>
    </message>
    <message>
        <source>Greet each other at the door with a long hug, as if you had been apart for weeks.</source>
        <translation>Przywitajcie się w progu długim uściskiem, jakby wasza rozłąka trwała całe tygodnie.</translation>
    </message>
    <message>
        <source>Ask your partner about the best moment of their day, and really listen.</source>
        <translation>Zapytaj ukochaną osobę o najlepszą chwilę jej dnia i słuchaj naprawdę uważnie.</translation>
    </message>
    <message>
        <source>Plan a surprise date for this weekend and keep it a secret until then.</source>
        <translation>Zaplanuj randkę-niespodziankę na ten weekend i do tego czasu zachowaj ją w tajemnicy.</translation>
    </message>
    <message>
        <source>Every evening this week, tell your partner one thing about them you are grateful for.</source>
        <translation>Każdego wieczoru w tym tygodniu powiedz ukochanej osobie o jednej rzeczy, za którą ją doceniasz.</translation>
    </message>
    <message>
        <source>Bring breakfast to bed on a morning when nobody has to rush.</source>
        <translation>Któregoś ranka, kiedy nikt nie musi się nigdzie spieszyć, przynieś śniadanie do łóżka.</translation>
    </message>
    <message>
        <source>Put on a song you both love and dance together in the kitchen.</source>
        <translation>Puśćcie swoją ulubioną piosenkę i zatańczcie razem w kuchni.</translation>
    </message>
    <message>
        <source>Look through old photos together and tell each other what you remember.</source>
        <translation>Przejrzyjcie razem stare zdjęcia i opowiedzcie sobie nawzajem, co pamiętacie.</translation>
    </message>
    <message>
        <source>Quietly take over one of your partner&apos;s chores today.</source>
        <translation>Wyręcz dziś po cichu ukochaną osobę w jednym z jej obowiązków.</translation>
    </message>
    <message>
        <source>Write down three things you love about your partner and slip the note into their pocket.</source>
        <translation>Wsuń ukochanej osobie do kieszeni karteczkę z trzema rzeczami, które w niej kochasz.</translation>
    </message>
    <message>
        <source>Switch off every screen for one evening and simply talk.</source>
        <translation>Na jeden wieczór wyłączcie wszystkie ekrany i po prostu porozmawiajcie.</translation>
    </message>
    <message>
        <source>Give your partner a slow shoulder massage, with no hurry to finish.</source>
        <translation>Zrób ukochanej osobie niespieszny masaż ramion i nie myśl o tym, kiedy skończyć.</translation>
    </message>
    <message>
        <source>Watch the sunset or the stars together, wrapped in one blanket.</source>
        <translation>Otulcie się jednym kocem i podziwiajcie razem zachód słońca albo gwiazdy.</translation>
    </message>
    <message>
        <source>Relive your first date: the same place, or as close to it as you can get.</source>
        <translation>Przeżyjcie jeszcze raz swoją pierwszą randkę: w tym samym miejscu albo w takim, które najbardziej je przypomina.</translation>
    </message>
    <message>
        <source>Learn something new together: a recipe, a dance step or a few words of a new language.</source>
        <translation>Nauczcie się razem czegoś nowego: przepisu, kroku tanecznego albo kilku słów w obcym języku.</translation>
    </message>
    <message>
        <source>Kiss each other goodbye every morning, even on the busiest days.</source>
        <translation>Każdego ranka całujcie się na pożegnanie, nawet w najbardziej zabiegane dni.</translation>
    </message>
    <message>
        <source>Thank your partner for the small things they do today, every single one.</source>
        <translation>Dziękuj dziś ukochanej osobie za każdy drobiazg, który zrobi – za każdy bez wyjątku.</translation>
    </message>
    <message>
        <source>Have a picnic together, even if it is on the living-room floor.</source>
        <translation>Urządźcie sobie piknik, choćby na podłodze w salonie.</translation>
    </message>
    <message>
        <source>Read to each other from a book you both enjoy before you fall asleep.</source>
        <translation>Przed snem poczytajcie sobie nawzajem na głos książkę, która wam się podoba.</translation>
    </message>
    <message>
        <source>Ask your partner about a dream they have never told you about.</source>
        <translation>Zapytaj ukochaną osobę o marzenie, którego jeszcze nie znasz.</translation>
    </message>
    <message>
        <source>Bring home a small surprise: a flower, a treat or a card.</source>
        <translation>Przynieś do domu małą niespodziankę: kwiat, coś słodkiego albo kartkę.</translation>
    </message>
    <message>
        <source>Run a warm bath for your partner and give them half an hour all to themselves.</source>
        <translation>Przygotuj ukochanej osobie ciepłą kąpiel i podaruj jej pół godziny tylko dla siebie.</translation>
    </message>
    <message>
        <source>Sit face to face for ten minutes and share your hopes for the coming year.</source>
        <translation>Usiądźcie na dziesięć minut naprzeciwko siebie i opowiedzcie sobie, na co liczycie w nadchodzącym roku.</translation>
    </message>
    <message>
        <source>Say something kind about your partner in front of friends or family.</source>
        <translation>Powiedz coś miłego o ukochanej osobie przy przyjaciołach albo rodzinie.</translation>
    </message>
    <message>
        <source>Go to bed at the same time tonight and talk in the dark.</source>
        <translation>Połóżcie się dziś spać o tej samej porze i porozmawiajcie w ciemności.</translation>
    </message>
    <message>
        <source>Plan a day trip to a place neither of you has been before.</source>
        <translation>Zaplanuj jednodniową wycieczkę w miejsce, którego jeszcze nie znacie.</translation>
    </message>
    <message>
        <source>Make a list of things you want to do as a couple, and choose one for this month.</source>
        <translation>Spiszcie, co chcecie razem przeżyć, i wybierzcie jedną rzecz na ten miesiąc.</translation>
    </message>
    <message>
        <source>Fall asleep in each other&apos;s arms tonight.</source>
        <translation>Zaśnijcie dziś, tuląc się do siebie.</translation>
    </message>
    <message>
        <source>The next time you disagree, be the first to say sorry, and mean it.</source>
        <translation>Przy najbliższej sprzeczce zrób pierwszy krok: przeproś, i to szczerze.</translation>
    </message>
    <message>
        <source>Write your partner a letter about the day you knew you loved them.</source>
        <translation>Napisz do ukochanej osoby list o dniu, w którym stało się dla ciebie jasne, że ją kochasz.</translation>
    </message>
    <message>
        <source>Rub your partner&apos;s feet at the end of a long day.</source>
        <translation>Pod koniec długiego dnia wymasuj ukochanej osobie stopy.</translation>
    </message>
    <message>
        <source>Take a photo of the two of you today and start an album of your happy moments.</source>
        <translation>Zrób dziś wspólne zdjęcie i załóż album waszych szczęśliwych chwil.</translation>
    </message>
</context>
</TS>
