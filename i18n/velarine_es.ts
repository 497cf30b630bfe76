<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Accessibility</name>
    <message>
        <source>Deals the cards in a new order</source>
        <translation>Reparte las cartas en un orden nuevo</translation>
    </message>
    <message>
        <source>Starts the countdown for this card</source>
        <translation>Pone en marcha el temporizador de esta carta</translation>
    </message>
    <message>
        <source>Minutes left</source>
        <translation>Minutos restantes</translation>
    </message>
    <message>
        <source>Seconds left</source>
        <translation>Segundos restantes</translation>
    </message>
    <message>
        <source>Whose turn it is</source>
        <translation>A quién le toca</translation>
    </message>
    <message>
        <source>Card</source>
        <extracomment>The name of the panel that shows the revealed card.</extracomment>
        <translation>Carta</translation>
    </message>
    <message>
        <source>The card on the table</source>
        <translation>La carta sobre la mesa</translation>
    </message>
    <message>
        <source>Instructions</source>
        <extracomment>The name of the instructions panel.</extracomment>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The name of the panel about the program.</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>About this program</source>
        <translation>Acerca de este programa</translation>
    </message>
    <message>
        <source>Reveal the next card</source>
        <translation>Descubrir la siguiente carta</translation>
    </message>
    <message>
        <source>The heart button of the game cards</source>
        <translation>El botón del corazón de las cartas de juego</translation>
    </message>
    <message>
        <source>Reveal the next suggestion card</source>
        <translation>Descubrir la siguiente carta de sugerencia</translation>
    </message>
    <message>
        <source>The heart button of the suggestion cards</source>
        <translation>El botón del corazón de las cartas de sugerencia</translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <extracomment>The minutes left on the timer, as spoken; &quot;%n minutes&quot; is the same text for any other count.</extracomment>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <extracomment>The seconds left on the timer, as spoken; &quot;%n seconds&quot; is the same text for any other count.</extracomment>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn: </source>
        <extracomment>Spoken before the name of the player whose turn it is.</extracomment>
        <translation>Turno de </translation>
    </message>
    <message>
        <source>Time is up</source>
        <extracomment>Said of the timer panel while it flashes red.</extracomment>
        <translation>Se acabó el tiempo</translation>
    </message>
</context>
<context>
    <name>ChooseCardsWindow</name>
    <message>
        <source>Y</source>
        <extracomment>The letter that chooses Yes on the card that has the focus, beside Y; the first letter of the word for Yes.</extracomment>
        <translation>S</translation>
    </message>
    <message>
        <source>M</source>
        <extracomment>The letter that chooses Maybe on the card that has the focus, beside M; the first letter of the word for Maybe, or another where it is taken.</extracomment>
        <translation>Q</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The letter that chooses No on the card that has the focus, beside N; the first letter of the word for No.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>An answer for one card in a partner&apos;s list of choices: the card may come.</extracomment>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Maybe</source>
        <extracomment>An answer for one card in a partner&apos;s list of choices: the card may come if the other partner wants it.</extracomment>
        <translation>Quizá</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>An answer for one card in a partner&apos;s list of choices: the card must not come.</extracomment>
        <translation>No</translation>
    </message>
    <message>
        <source>I&apos;d like this</source>
        <extracomment>What Yes means, said by the partner who chooses.</extracomment>
        <translation>Me apetece</translation>
    </message>
    <message>
        <source>if you&apos;d like it</source>
        <extracomment>What Maybe means, said by the partner who chooses to the other.</extracomment>
        <translation>si a ti te apetece</translation>
    </message>
    <message>
        <source>not for me</source>
        <extracomment>What No means, said by the partner who chooses.</extracomment>
        <translation>no es para mí</translation>
    </message>
    <message numerus="yes">
        <source>None of the %n cards is for both of you.</source>
        <extracomment>The result of a round that left no card for both partners; %n is the number of the deck&apos;s game cards, ten or more.</extracomment>
        <translation>
            <numerusform>No habéis coincidido en ninguna carta de un total de %n.</numerusform>
            <numerusform>No habéis coincidido en ninguna de las %n cartas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>One of the %n cards is for both of you.</source>
        <extracomment>The result of a round that left one card for both partners; %n is the number of the deck&apos;s game cards, ten or more.</extracomment>
        <translation>
            <numerusform>Habéis coincidido en una carta de un total de %n.</numerusform>
            <numerusform>Habéis coincidido en una de las %n cartas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n cards are for both of you.</source>
        <extracomment>The result of a round: %1 cards (two or more) are left for both partners, of the deck&apos;s %n game cards (ten or more). It never tells which.</extracomment>
        <translation>
            <numerusform>Habéis coincidido en %1 cartas de un total de %n.</numerusform>
            <numerusform>Habéis coincidido en %1 de las %n cartas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose Cards Together</source>
        <extracomment>The caption of the window in which each partner chooses in private which cards may come.</extracomment>
        <translation>Elegir cartas en pareja</translation>
    </message>
    <message>
        <source>%1 chooses first. %2, please look away.</source>
        <extracomment>The first step, before anyone chooses; %1 and %2 are the partners as the names dialog names them.</extracomment>
        <translation>%1 elige primero. %2, por favor, no mires.</translation>
    </message>
    <message>
        <source>Start Choosing</source>
        <extracomment>The button of the privacy and hand-over steps: the partner named above begins to choose.</extracomment>
        <translation>Empezar a elegir</translation>
    </message>
    <message>
        <source>%1, which of these cards may come?</source>
        <extracomment>The heading over a partner&apos;s list of choices; %1 is the partner who chooses now.</extracomment>
        <translation>%1, ¿qué cartas pueden salir?</translation>
    </message>
    <message>
        <source>Yes: I&apos;d like this. Maybe: if you&apos;d like it. No: not for me.
Only the cards you both want are dealt, and neither of you learns what the other chose.</source>
        <extracomment>Under the heading of a partner&apos;s list of choices.</extracomment>
        <translation>Sí: me apetece. Quizá: si a ti te apetece. No: no es para mí.
Solo se reparten las cartas en las que coincidáis, y ninguna de las dos personas sabrá lo que ha elegido la otra.</translation>
    </message>
    <message>
        <source>Find a card</source>
        <extracomment>The search box above a long list of cards: only the cards whose text holds what is typed stay on show.</extracomment>
        <translation>Buscar una carta</translation>
    </message>
    <message>
        <source>All Yes</source>
        <extracomment>Puts every card of the list at Yes.</extracomment>
        <translation>Sí a todas</translation>
    </message>
    <message>
        <source>All Maybe</source>
        <extracomment>Puts every card of the list at Maybe.</extracomment>
        <translation>Quizá a todas</translation>
    </message>
    <message>
        <source>Every card of the list at Yes</source>
        <extracomment>What a screen reader says of the button that puts every card of the list at Yes.</extracomment>
        <translation>Todas las cartas de la lista en Sí</translation>
    </message>
    <message>
        <source>Every card of the list at Maybe</source>
        <extracomment>What a screen reader says of the button that puts every card of the list at Maybe.</extracomment>
        <translation>Todas las cartas de la lista en Quizá</translation>
    </message>
    <message>
        <source>Every card of the level %1 at Yes</source>
        <extracomment>What a screen reader says of the button that puts every card of a level at Yes; %1 is the level&apos;s name as the deck gives it.</extracomment>
        <translation>Todas las cartas del nivel %1 en Sí</translation>
    </message>
    <message>
        <source>Every card of the level %1 at Maybe</source>
        <extracomment>What a screen reader says of the button that puts every card of a level at Maybe; %1 is the level&apos;s name as the deck gives it.</extracomment>
        <translation>Todas las cartas del nivel %1 en Quizá</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>The button under a partner&apos;s list of choices: the partner has chosen.</extracomment>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Now %1 chooses. %2, please look away.</source>
        <extracomment>The step between the partners; %1 is the partner who chooses now, %2 the one who has chosen.</extracomment>
        <translation>Ahora elige %1. %2, por favor, no mires.</translation>
    </message>
    <message>
        <source>Play These Cards</source>
        <extracomment>The button of the result step: from the next shuffle on, games are dealt from the cards both partners allow.</extracomment>
        <translation>Jugar con estas cartas</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Sample decks: %1
</source>
        <translation>Mazos de ejemplo: %1
</translation>
    </message>
    <message>
        <source>one deck at a time, but %1 and %2 were named</source>
        <extracomment>A usage error on the terminal: %1 and %2 are the two decks named.</extracomment>
        <translation>solo se puede usar un mazo cada vez, pero se han indicado %1 y %2</translation>
    </message>
    <message>
        <source>unknown option %1 (velarine --help lists the options)</source>
        <translation>opción desconocida %1 (velarine --help muestra las opciones)</translation>
    </message>
    <message>
        <source># The cards of Velarine, as a deck file: change them, add your own, save
# the file as, say, ours.velarine and open it with Velarine, or drop it on
# its window. One card a line; lines that start with # are comments. A game
# card that ends in a time, such as {3:00} or {0:30}, is timed. A deck holds
# %1 to %2 game cards, or none, and %3 to %4 suggestion cards, or none.
</source>
        <extracomment>The comment at the head of velarine --deck-template: every line starts with &quot;# &quot;. A deck holds %1 to %2 game cards and %3 to %4 suggestion cards.</extracomment>
        <translation># Las cartas de Velarine como archivo de mazo: cámbialas, añade las tuyas,
# guarda el archivo, por ejemplo, como nuestro.velarine y ábrelo con Velarine
# o suéltalo sobre su ventana. Una carta por línea; las líneas que empiezan
# por # son comentarios. Una carta de juego que termina con un tiempo, como
# {3:00} o {0:30}, lleva temporizador. Un mazo tiene de %1 a %2 cartas de
# juego, o ninguna, y de %3 a %4 cartas de sugerencia, o ninguna.
</translation>
    </message>
    <message>
        <source>velarine: cannot write the output: %1
</source>
        <extracomment>On the terminal, when the help or the deck template cannot be written (such as to a full disk): %1 is the system&apos;s reason.</extracomment>
        <translation>velarine: no se puede escribir la salida: %1
</translation>
    </message>
    <message>
        <source>%1 takes no argument, but %2 was named</source>
        <extracomment>A usage error on the terminal: %1 is an option such as --help, %2 the word named after it.</extracomment>
        <translation>%1 no admite argumentos, pero se ha indicado %2</translation>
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
        <translation>Uso: velarine [OPCIÓN]... [MAZO]
Velarine, un juego de cartas para dos personas que se quieren.

  MAZO             un mazo con tus propias cartas, en lugar de las de serie;
                   con - se lee de la entrada estándar
  -h, --help       muestra esta ayuda y termina
  -v, --version    muestra la versión y termina
  --deck-template  escribe las cartas de serie como mazo, para partir de ellas
  --print-cards FILE.pdf
                   escribe las cartas de MAZO, o las de serie, en un archivo
                   PDF tal como las imprime Archivo &gt; Imprimir cartas,
                   y termina
  --card-backs     con --print-cards: una página de reversos tras cada página

Un archivo de mazo es texto UTF-8 con una carta por línea; las líneas que
empiezan por # son comentarios. Una carta de juego puede terminar con su
tiempo, como {3:00} o {0:30}. La línea [suggestion cards] inicia las cartas
de sugerencia, y [game cards], las cartas de juego. Un mazo tiene de %1 a %2
cartas de juego, o ninguna, y de %3 a %4 cartas de sugerencia, o ninguna;
cada partida reparte diez de sus cartas de juego.

Las opciones propias de Qt, como -platform y -style, funcionan como en
cualquier programa Qt.
</translation>
    </message>
    <message>
        <source>%1 needs the PDF file to write, such as %1 ours.pdf</source>
        <extracomment>A usage error on the terminal: %1 is the option, --print-cards.</extracomment>
        <translation>%1 necesita el nombre del archivo PDF que se va a escribir, por ejemplo: %1 cartas.pdf</translation>
    </message>
    <message>
        <source>%1 goes with --print-cards</source>
        <extracomment>A usage error on the terminal: %1 is --card-backs; --print-cards stays as it is.</extracomment>
        <translation>%1 solo sirve junto con --print-cards</translation>
    </message>
</context>
<context>
    <name>DeckEditor</name>
    <message>
        <source>These cards are a deck: %1 and %2.</source>
        <extracomment>Under the deck editor&apos;s text, once it is a deck: %1 is a count such as &quot;12 game cards&quot;, %2 one such as &quot;36 suggestion cards&quot;.</extracomment>
        <translation>Estas cartas forman un mazo válido: %1 y %2.</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <extracomment>Under the deck editor&apos;s text: %1 is the line&apos;s number, %2 what is wrong with it.</extracomment>
        <translation>Línea %1: %2.</translation>
    </message>
    <message>
        <source>&amp;Use These Cards</source>
        <translation>&amp;Usar estas cartas</translation>
    </message>
    <message>
        <source>&amp;Save As…</source>
        <translation>&amp;Guardar como…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Edit Cards</source>
        <extracomment>The caption of the deck editor&apos;s window.</extracomment>
        <translation>Editar cartas</translation>
    </message>
    <message>
        <source>Cards, one a line</source>
        <extracomment>The screen reader&apos;s name of the deck editor&apos;s text.</extracomment>
        <translation>Cartas, una por línea</translation>
    </message>
    <message>
        <source>Check of the cards</source>
        <extracomment>The screen reader&apos;s name of the line under the deck editor&apos;s text.</extracomment>
        <translation>Comprobación de las cartas</translation>
    </message>
    <message>
        <source>The cards have changes that are not saved in a file.

Save them before the window closes?</source>
        <extracomment>Asked when the deck editor closes with changes that no file holds.</extracomment>
        <translation>Hay cambios en las cartas que no se han guardado en ningún archivo.

¿Quieres guardarlos antes de cerrar la ventana?</translation>
    </message>
</context>
<context>
    <name>Decks</name>
    <message>
        <source>the deck has only %1; it needs at least %2, or none</source>
        <extracomment>%1 is a count of cards such as &quot;3 game cards&quot;; %2 the fewest a deck may hold of them.</extracomment>
        <translation>el mazo solo tiene %1; necesita al menos %2, o ninguna</translation>
    </message>
    <message>
        <source>the line holds a carriage return of its own: lines end in LF or CR LF</source>
        <translation>la línea contiene un retorno de carro suelto: las líneas terminan en LF o CR LF</translation>
    </message>
    <message>
        <source>the line holds a control character (U+%1), which cannot be shown</source>
        <translation>la línea contiene un carácter de control (U+%1) que no se puede mostrar</translation>
    </message>
    <message>
        <source>the card ends in {%1}, which is not a time written as {m:ss}, such as {0:30} or {3:00}</source>
        <translation>la carta termina en {%1}, que no es un tiempo escrito como {m:ss}, por ejemplo {0:30} o {3:00}</translation>
    </message>
    <message>
        <source>the time {%1} has more than 59 seconds</source>
        <translation>el tiempo {%1} tiene más de 59 segundos</translation>
    </message>
    <message>
        <source>the line holds a NUL byte: this is not a text file</source>
        <translation>la línea contiene un byte NUL: esto no es un archivo de texto</translation>
    </message>
    <message>
        <source>the line is not UTF-8 text</source>
        <translation>la línea no es texto UTF-8</translation>
    </message>
    <message>
        <source>there is no section %1: the sections are [game cards] and [suggestion cards]</source>
        <extracomment>[game cards] and [suggestion cards] are the deck file&apos;s keywords: never translated.</extracomment>
        <translation>no existe la sección %1: las secciones son [game cards] y [suggestion cards]</translation>
    </message>
    <message>
        <source>the card has a time but no text</source>
        <translation>la carta tiene un tiempo, pero no tiene texto</translation>
    </message>
    <message>
        <source>the file holds no cards</source>
        <translation>el archivo no contiene ninguna carta</translation>
    </message>
    <message numerus="yes">
        <source>%n game card</source>
        <translation>
            <numerusform>%n carta de juego</numerusform>
            <numerusform>%n cartas de juego</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n game cards</source>
        <translation>
            <numerusform>%n carta de juego</numerusform>
            <numerusform>%n cartas de juego</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n suggestion card</source>
        <translation>
            <numerusform>%n carta de sugerencia</numerusform>
            <numerusform>%n cartas de sugerencia</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n suggestion cards</source>
        <translation>
            <numerusform>%n carta de sugerencia</numerusform>
            <numerusform>%n cartas de sugerencia</numerusform>
        </translation>
    </message>
    <message>
        <source>Velarine opens one deck at a time: drop a single deck file.<byte value="xd"/><byte value="xd"/>The game keeps the cards it had.</source>
        <translation>Velarine abre un solo mazo cada vez: suelta un único archivo de mazo.<byte value="xd"/><byte value="xd"/>La partida conserva las cartas que tenía.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ese archivo no existe</translation>
    </message>
    <message>
        <source>it may not be read (permission denied)</source>
        <translation>no está permitido leer el archivo (permiso denegado)</translation>
    </message>
    <message>
        <source>a part of its path is not a folder</source>
        <translation>una parte de la ruta no es una carpeta</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <extracomment>%1 is the system&apos;s own description of the error.</extracomment>
        <translation>no se puede leer el archivo (%1)</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>es una tubería con nombre, no un archivo</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is the line&apos;s number in the deck file, %2 what is wrong with it.</extracomment>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be used as a deck.<byte value="xd"/><byte value="xd"/>%2.<byte value="xd"/><byte value="xd"/>The game keeps the cards it had.</source>
        <extracomment>%1 is the file&apos;s name, %2 what is wrong with it (its first letter made a capital).</extracomment>
        <translation>El archivo «%1» no se puede usar como mazo.<byte value="xd"/><byte value="xd"/>%2.<byte value="xd"/><byte value="xd"/>La partida conserva las cartas que tenía.</translation>
    </message>
    <message>
        <source>velarine: cannot use the deck %1: %2</source>
        <extracomment>On the terminal: %1 is the deck file&apos;s path, %2 what is wrong with it.</extracomment>
        <translation>velarine: no se puede usar el mazo %1: %2</translation>
    </message>
    <message>
        <source>the time {%1} is too long: a card&apos;s time is at most {%2}</source>
        <translation>el tiempo {%1} es demasiado largo: una carta dura como máximo {%2}</translation>
    </message>
    <message>
        <source>the time {%1} is too short: a card&apos;s time is at least {%2}</source>
        <translation>el tiempo {%1} es demasiado corto: una carta dura como mínimo {%2}</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB</source>
        <extracomment>%1 is the largest deck file&apos;s size in mebibytes (1024 x 1024 bytes).</extracomment>
        <translation>el archivo ocupa más de %1 MiB</translation>
    </message>
    <message numerus="yes">
        <source>a deck holds at most %n suggestion cards</source>
        <translation>
            <numerusform>un mazo puede tener como máximo %n carta de sugerencia</numerusform>
            <numerusform>un mazo puede tener como máximo %n cartas de sugerencia</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a deck holds at most %n game cards</source>
        <translation>
            <numerusform>un mazo puede tener como máximo %n carta de juego</numerusform>
            <numerusform>un mazo puede tener como máximo %n cartas de juego</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the card has %n characters; a card has at most %1</source>
        <extracomment>%n is the card&apos;s length; %1 the most a card may hold, said without a noun.</extracomment>
        <translation>
            <numerusform>la carta tiene %n carácter; una carta puede tener como máximo %1</numerusform>
            <numerusform>la carta tiene %n caracteres; una carta puede tener como máximo %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Velarine decks (*.velarine)</source>
        <extracomment>A file dialog&apos;s filter: keep &quot;(*.velarine)&quot; as it is.</extracomment>
        <translation>Mazos de Velarine (*.velarine)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter: keep &quot;(*)&quot; as it is.</extracomment>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Open Deck</source>
        <extracomment>The caption of the file dialog of File &gt; Open Deck.</extracomment>
        <translation>Abrir mazo</translation>
    </message>
    <message>
        <source>Save Deck As</source>
        <extracomment>The caption of the file dialog that saves the cards as a deck file.</extracomment>
        <translation>Guardar mazo como</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the folder may not be written to (permission denied)</source>
        <translation>no se puede escribir en la carpeta (permiso denegado)</translation>
    </message>
    <message>
        <source>the disk may only be read</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>there is no such folder</source>
        <translation>esa carpeta no existe</translation>
    </message>
    <message>
        <source>it cannot be written (%1)</source>
        <extracomment>%1 is the system&apos;s own description of the error.</extracomment>
        <translation>no se puede escribir el archivo (%1)</translation>
    </message>
    <message>
        <source>The cards could not be saved as &quot;%1&quot;.<byte value="xd"/><byte value="xd"/>%2.<byte value="xd"/><byte value="xd"/>A file that was there is as it was.</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be written (its first letter made a capital).</extracomment>
        <translation>No se han podido guardar las cartas como «%1».<byte value="xd"/><byte value="xd"/>%2.<byte value="xd"/><byte value="xd"/>Si ya existía un archivo con ese nombre, no se ha modificado.</translation>
    </message>
    <message>
        <source>the level has no name: a level is written as [game cards: gentle]</source>
        <extracomment>[game cards: gentle] is the deck file&apos;s way to name a level; &quot;game cards&quot; is a keyword, never translated.</extracomment>
        <translation>el nivel no tiene nombre: un nivel se escribe como [game cards: suave]</translation>
    </message>
    <message>
        <source>the level %1 is given twice</source>
        <translation>el nivel %1 aparece dos veces</translation>
    </message>
    <message>
        <source>a deck has at most %1 levels</source>
        <translation>un mazo puede tener como máximo %1 niveles</translation>
    </message>
    <message>
        <source>the level %1 has no cards</source>
        <translation>el nivel %1 no tiene cartas</translation>
    </message>
    <message>
        <source>The cards could not be saved as &quot;%1&quot;.<byte value="xd"/><byte value="xd"/>%2.</source>
        <extracomment>No file stood under that name before: %1 is the file&apos;s name, %2 why it could not be written (its first letter made a capital).</extracomment>
        <translation>No se han podido guardar las cartas como «%1».<byte value="xd"/><byte value="xd"/>%2.</translation>
    </message>
    <message>
        <source>velarine: reading the deck from the terminal; end it with Ctrl-D at the start of a line</source>
        <extracomment>On the terminal, when &quot;velarine -&quot; reads the deck from the keyboard. Ctrl-D is the key that ends it, named as the language&apos;s keyboards name it.</extracomment>
        <translation>velarine: leyendo el mazo desde el terminal; termínalo con Ctrl-D al principio de una línea</translation>
    </message>
    <message>
        <source>the line is not UTF-16 text</source>
        <translation>la línea no es texto UTF-16</translation>
    </message>
    <message>
        <source>the file is UTF-16 without a byte-order mark: save it as UTF-8</source>
        <extracomment>A byte-order mark is the invisible character that tells the byte order of a UTF-16 file.</extracomment>
        <translation>el archivo está en UTF-16 sin marca de orden de bytes (BOM): guárdalo como UTF-8</translation>
    </message>
</context>
<context>
    <name>GameCards</name>
    <message>
        <source>Sit face to face and hold hands. Tell your partner the five things you admire most about them.</source>
        <translation>Siéntate frente a tu pareja y toma sus manos entre las tuyas. Dile las cinco cosas que más admiras de su forma de ser.</translation>
    </message>
    <message>
        <source>Sit face to face and hold hands. Tell your partner which of their features you find most attractive, and why.</source>
        <translation>Siéntate frente a tu pareja y toma sus manos entre las tuyas. Dile qué rasgo suyo te parece más atractivo y por qué.</translation>
    </message>
    <message>
        <source>Both of you: sit face to face, a hand over each other&apos;s heart, eyes closed, and breathe slowly until your breathing is one. Then lower your hands, open your eyes and keep breathing together a while.</source>
        <translation>Siéntate frente a tu pareja y cierra los ojos; pon una mano sobre su corazón y deja que ponga la suya sobre el tuyo. Respira despacio hasta que su respiración y la tuya sean una sola. Después baja la mano, abre los ojos y sigue respirando a su compás un rato más.</translation>
    </message>
    <message>
        <source>Kiss your partner gently, starting at the forehead and moving slowly downwards, until they say stop.</source>
        <translation>Besa a tu pareja con dulzura, empezando por la frente y bajando despacio, hasta que te pida que pares.</translation>
    </message>
    <message>
        <source>Sit face to face and tell your partner the most attractive thing they have ever done for you.</source>
        <translation>Siéntate frente a tu pareja y dile qué es lo más atractivo que ha hecho nunca por ti.</translation>
    </message>
    <message>
        <source>Stand face to face and caress your partner gently with just your fingertips, lingering wherever they like it most.</source>
        <translation>De pie y frente a frente, acaricia a tu pareja con suavidad, solo con las yemas de los dedos, y demórate allí donde más le guste.</translation>
    </message>
    <message numerus="yes">
        <source>Kiss your partner&apos;s lips gently and tenderly for %n seconds.</source>
        <extracomment>%n is the card&apos;s time in seconds, from the timed-card table (30).</extracomment>
        <translation>
            <numerusform>Besa a tu pareja en los labios, con suavidad y ternura, durante %n segundo.</numerusform>
            <numerusform>Besa a tu pareja en los labios, con suavidad y ternura, durante %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stand holding each other close, and tell each other several times that you love each other.</source>
        <translation>De pie y en un abrazo estrecho, dile a tu pareja «te quiero» varias veces y deja que te lo diga también.</translation>
    </message>
    <message>
        <source>While kissing your partner&apos;s ear, whisper what they do that excites you most.</source>
        <translation>Mientras le besas la oreja a tu pareja, susúrrale qué es lo que más te excita de lo que hace.</translation>
    </message>
    <message>
        <source>Stand holding each other with your eyes closed, and sway slowly together to your partner&apos;s rhythm.</source>
        <translation>De pie, en un abrazo y con los ojos cerrados, mécete despacio con tu pareja siguiendo su ritmo.</translation>
    </message>
    <message numerus="yes">
        <source>(at least %n minutes)</source>
        <extracomment>Follows the text of a card timed in whole minutes, after a space; %n is its time in minutes (3).</extracomment>
        <translation>
            <numerusform>(al menos %n minuto)</numerusform>
            <numerusform>(al menos %n minutos)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Velarine Version %1</source>
        <extracomment>The caption of the main window and of every message box; %1 is the version, such as 3.0.</extracomment>
        <translation>Velarine versión %1</translation>
    </message>
    <message>
        <source>Suggestion Card</source>
        <extracomment>The heading over the heart window: one suggestion card is shown.</extracomment>
        <translation>Carta de sugerencia</translation>
    </message>
    <message>
        <source>Suggestion Cards</source>
        <extracomment>The main window&apos;s caption while the suggestion cards are shown.</extracomment>
        <translation>Cartas de sugerencia</translation>
    </message>
    <message>
        <source>Instructions</source>
        <extracomment>The heading over the open instructions panel.</extracomment>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>About          Velarine</source>
        <extracomment>The heading over the open about panel: the word, a wide gap, the program&apos;s name.</extracomment>
        <translation>Acerca de          Velarine</translation>
    </message>
    <message>
        <source>&amp;Shuffle Cards</source>
        <extracomment>Button with an access key: deals the cards in a new order.</extracomment>
        <translation>&amp;Barajar cartas</translation>
    </message>
    <message>
        <source>Start Timer</source>
        <extracomment>Button without an access key: starts the card&apos;s countdown.</extracomment>
        <translation>Iniciar temporizador</translation>
    </message>
    <message>
        <source>Timer</source>
        <extracomment>The caption of the panel that holds the countdown (noun).</extracomment>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu title.</extracomment>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Card Set</source>
        <extracomment>Menu title: which cards the heart button reveals, the game cards or the suggestion cards.</extracomment>
        <translation>&amp;Cartas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu title.</extracomment>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>File menu: deals afresh and forgets the names.</extracomment>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Choose Player Names</source>
        <extracomment>File menu: opens the dialog where the two players enter their names.</extracomment>
        <translation>&amp;Elegir nombres de las dos personas</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>File menu: ends the program.</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Suggestion Cards</source>
        <extracomment>Card Set menu: shows the suggestion cards.</extracomment>
        <translation>Cartas de &amp;sugerencia</translation>
    </message>
    <message>
        <source>&amp;Game Cards</source>
        <extracomment>Card Set menu: back to the game&apos;s cards.</extracomment>
        <translation>Cartas de &amp;juego</translation>
    </message>
    <message>
        <source>In&amp;fo</source>
        <extracomment>Help menu: shows the title picture again.</extracomment>
        <translation>In&amp;fo</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <extracomment>Help menu: opens the instructions panel.</extracomment>
        <translation>&amp;Instrucciones</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Help menu: opens the panel about the program.</extracomment>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Print Cards…</source>
        <extracomment>File menu: a preview of the cards in use, to print them or save them as a PDF file and cut them out.</extracomment>
        <translation>&amp;Imprimir cartas…</translation>
    </message>
    <message>
        <source>&amp;Open Deck…</source>
        <extracomment>File menu: chooses a deck file whose cards the game plays with.</extracomment>
        <translation>&amp;Abrir mazo…</translation>
    </message>
    <message>
        <source>&amp;Edit Cards…</source>
        <extracomment>File menu: opens a window where the players write and change the cards in use.</extracomment>
        <translation>E&amp;ditar cartas…</translation>
    </message>
    <message>
        <source>&amp;Save Deck As…</source>
        <extracomment>File menu: writes the cards in use to a deck file the players name.</extracomment>
        <translation>&amp;Guardar mazo como…</translation>
    </message>
    <message>
        <source>&amp;Pass This Card</source>
        <extracomment>Card Set menu: the card on show goes without a word, and the same player gets another.</extracomment>
        <translation>&amp;Pasar esta carta</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <extracomment>Card Set menu: the submenu of the deck&apos;s levels, such as gentle, warm and hot.</extracomment>
        <translation>&amp;Niveles</translation>
    </message>
    <message>
        <source>&amp;Warm Up Slowly</source>
        <extracomment>Levels submenu: a game&apos;s cards come in the order of their levels, the first level&apos;s first.</extracomment>
        <translation>&amp;Calentar poco a poco</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <extracomment>Levels submenu: one level of the deck, %1 being the name the deck gives it, such as &quot;gentle&quot;.</extracomment>
        <translation>Nivel: %1</translation>
    </message>
    <message>
        <source>&amp;Choose Cards Together…</source>
        <extracomment>Card Set menu: opens a window in which each partner in turn, while the other looks away, answers yes, maybe or no for every game card; only the cards both want are dealt.</extracomment>
        <translation>&amp;Elegir cartas en pareja…</translation>
    </message>
    <message>
        <source>&amp;Forget Our Choices</source>
        <extracomment>Card Set menu: the cards chosen together are forgotten, and the whole deck is dealt again.</extracomment>
        <translation>&amp;Olvidar nuestra elección</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Please type a name for player1</source>
        <translation>Escribe el nombre de Persona 1</translation>
    </message>
    <message>
        <source>Please type a name for player2</source>
        <translation>Escribe el nombre de Persona 2</translation>
    </message>
    <message>
        <source>The Current Game is already in progress<byte value="xd"/><byte value="xd"/>If you want to start a new game select<byte value="xd"/>&quot;New Game&quot; from the File menu</source>
        <extracomment>&quot;New Game&quot; and &quot;File&quot; are the menu item and the menu as the window shows them.</extracomment>
        <translation>Ya hay una partida en curso.<byte value="xd"/><byte value="xd"/>Si quieres empezar otra, elige<byte value="xd"/>«Nueva partida» en el menú «Archivo».</translation>
    </message>
    <message>
        <source>Click on the &quot;Shuffle Cards&quot; button to shuffle the cards.<byte value="xd"/>Then click on the heart button to reveal the cards.</source>
        <extracomment>&quot;Shuffle Cards&quot; is the button as the window shows it.</extracomment>
        <translation>Haz clic en el botón «Barajar cartas» para mezclar las cartas.<byte value="xd"/>Luego haz clic en el botón del corazón para descubrirlas.</translation>
    </message>
    <message>
        <source>Congratulations, you have shared all ten cards!<byte value="xd"/><byte value="xd"/>I hope it has ignited that spark in you!<byte value="xd"/>Use me often to keep the Love fires burning!</source>
        <extracomment>The closing message after the last card of a game; its first line is a heading.</extracomment>
        <translation>¡Felicidades, habéis compartido las diez cartas!<byte value="xd"/><byte value="xd"/>¡Ojalá haya encendido esa chispa en vuestra relación!<byte value="xd"/>¡Usadme a menudo para mantener viva la llama del amor!</translation>
    </message>
    <message numerus="yes">
        <source>The checked levels hold only %n card, with the cards of no level.<byte value="xd"/><byte value="xd"/>A game needs %1: check more levels in the Card Set menu.</source>
        <extracomment>Shown by the shuffle when the levels checked in the Card Set menu hold too few cards for a game; %1 is the count needed.</extracomment>
        <translation>
            <numerusform>Los niveles marcados, junto con las cartas sin nivel, solo suman %n carta.<byte value="xd"/><byte value="xd"/>Una partida necesita %1: marca más niveles en el menú «Cartas».</numerusform>
            <numerusform>Los niveles marcados, junto con las cartas sin nivel, solo suman %n cartas.<byte value="xd"/><byte value="xd"/>Una partida necesita %1: marca más niveles en el menú «Cartas».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The checked levels hold only %n cards, with the cards of no level.<byte value="xd"/><byte value="xd"/>A game needs %1: check more levels in the Card Set menu.</source>
        <translation>
            <numerusform>Los niveles marcados, junto con las cartas sin nivel, solo suman %n carta.<byte value="xd"/><byte value="xd"/>Una partida necesita %1: marca más niveles en el menú «Cartas».</numerusform>
            <numerusform>Los niveles marcados, junto con las cartas sin nivel, solo suman %n cartas.<byte value="xd"/><byte value="xd"/>Una partida necesita %1: marca más niveles en el menú «Cartas».</numerusform>
        </translation>
    </message>
    <message>
        <source>Every card of this game was passed: the game is over.<byte value="xd"/><byte value="xd"/>Shuffle the cards for a new game.</source>
        <extracomment>The closing message of a game whose every card was passed, none carried out.</extracomment>
        <translation>Habéis pasado todas las cartas de esta partida: la partida ha terminado.<byte value="xd"/><byte value="xd"/>Barajad las cartas para empezar otra.</translation>
    </message>
    <message numerus="yes">
        <source>Congratulations, you have shared the one card of this game!<byte value="xd"/><byte value="xd"/>I hope it has ignited that spark in you!<byte value="xd"/>Use me often to keep the Love fires burning!</source>
        <extracomment>The closing message after the last card of a game that passes made shorter than ten cards; its first line is a heading.</extracomment>
        <translation>
            <numerusform>¡Felicidades, habéis compartido la única carta de esta partida!<byte value="xd"/><byte value="xd"/>¡Ojalá haya encendido esa chispa en vuestra relación!<byte value="xd"/>¡Usadme a menudo para mantener viva la llama del amor!</numerusform>
            <numerusform>¡Felicidades, habéis compartido la única carta de esta partida!<byte value="xd"/><byte value="xd"/>¡Ojalá haya encendido esa chispa en vuestra relación!<byte value="xd"/>¡Usadme a menudo para mantener viva la llama del amor!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Congratulations, you have shared all %n cards of this game!<byte value="xd"/><byte value="xd"/>I hope it has ignited that spark in you!<byte value="xd"/>Use me often to keep the Love fires burning!</source>
        <translation>
            <numerusform>¡Felicidades, habéis compartido %n carta de esta partida!<byte value="xd"/><byte value="xd"/>¡Ojalá haya encendido esa chispa en vuestra relación!<byte value="xd"/>¡Usadme a menudo para mantener viva la llama del amor!</numerusform>
            <numerusform>¡Felicidades, habéis compartido las %n cartas de esta partida!<byte value="xd"/><byte value="xd"/>¡Ojalá haya encendido esa chispa en vuestra relación!<byte value="xd"/>¡Usadme a menudo para mantener viva la llama del amor!</numerusform>
        </translation>
    </message>
    <message>
        <source>No card is for both of you, so there is nothing to deal.<byte value="xd"/><byte value="xd"/>Choose &quot;Choose Cards Together…&quot; in the Card Set menu again,<byte value="xd"/>or &quot;Forget Our Choices&quot; to play with the whole deck.</source>
        <extracomment>Shown by the shuffle when no card was left for both partners by &quot;Choose Cards Together…&quot;; the quoted words are the Card Set menu&apos;s items as the window shows them.</extracomment>
        <translation>No habéis coincidido en ninguna carta, así que no hay nada que repartir.<byte value="xd"/><byte value="xd"/>Usad otra vez «Elegir cartas en pareja…» del menú «Cartas»<byte value="xd"/>o «Olvidar nuestra elección» para jugar con todo el mazo.</translation>
    </message>
    <message>
        <source>None of the cards for both of you is in the checked levels,<byte value="xd"/>so there is nothing to deal.<byte value="xd"/><byte value="xd"/>Check more levels in the Card Set menu,<byte value="xd"/>or choose &quot;Forget Our Choices&quot; to play with the whole deck.</source>
        <extracomment>Shown by the shuffle when the cards left for both partners by &quot;Choose Cards Together…&quot; all lie in levels left unchecked; the quoted words are the Card Set menu&apos;s item as the window shows it.</extracomment>
        <translation>Ninguna de las cartas en las que habéis coincidido está en los niveles marcados,<byte value="xd"/>así que no hay nada que repartir.<byte value="xd"/><byte value="xd"/>Marcad más niveles en el menú «Cartas»<byte value="xd"/>o usad «Olvidar nuestra elección» para jugar con todo el mazo.</translation>
    </message>
    <message>
        <source>A new deck has come: the cards you chose together were cards<byte value="xd"/>of the deck before, so this game is dealt from the whole deck.<byte value="xd"/><byte value="xd"/>&quot;Choose Cards Together…&quot; in the Card Set menu chooses<byte value="xd"/>among the new cards.</source>
        <extracomment>Shown once, at the first shuffle after a new deck came: the cards the partners had chosen together were cards of the deck before. The quoted words are the Card Set menu&apos;s item as the window shows it.</extracomment>
        <translation>Hay un mazo nuevo: las cartas que elegisteis en pareja<byte value="xd"/>eran del anterior, así que esta partida se reparte con todo el mazo.<byte value="xd"/><byte value="xd"/>Con «Elegir cartas en pareja…», en el menú «Cartas», podéis elegir<byte value="xd"/>entre las cartas nuevas.</translation>
    </message>
</context>
<context>
    <name>PlayerNamesDialog</name>
    <message>
        <source>Choose Players Names</source>
        <extracomment>The names dialog&apos;s caption.</extracomment>
        <translation>Nombres de las dos personas</translation>
    </message>
    <message>
        <source>Player 1 will be first when the game begins</source>
        <extracomment>The dialog&apos;s heading, on one line above the name boxes.</extracomment>
        <translation>Persona 1 será quien empiece la partida</translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>The button that keeps both names.</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>The name of the player who begins, at most 20 characters</source>
        <translation>El nombre de la persona que empieza, 20 caracteres como máximo</translation>
    </message>
    <message>
        <source>The name of the other player, at most 20 characters</source>
        <translation>El nombre de la otra persona, 20 caracteres como máximo</translation>
    </message>
    <message>
        <source>Keeps both names</source>
        <translation>Guarda los dos nombres</translation>
    </message>
    <message>
        <source>Player 1</source>
        <comment>label</comment>
        <extracomment>Before the first name box.</extracomment>
        <translation>Persona 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <comment>label</comment>
        <extracomment>Before the second name box.</extracomment>
        <translation>Persona 2</translation>
    </message>
    <message>
        <source>Player 1</source>
        <comment>accessible name</comment>
        <extracomment>What a screen reader calls the first name box.</extracomment>
        <translation>Persona 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <comment>accessible name</comment>
        <extracomment>What a screen reader calls the second name box.</extracomment>
        <translation>Persona 2</translation>
    </message>
</context>
<context>
    <name>PrintCards</name>
    <message>
        <source>The cards could not be printed to %1:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Any file that was there before is left as it was.</source>
        <extracomment>A message box after a print to a PDF file failed: %1 is the file, %2 why (its first letter made a capital).</extracomment>
        <translation>No se han podido imprimir las cartas en %1:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Si ya existía un archivo con ese nombre, no se ha modificado.</translation>
    </message>
    <message>
        <source>The printer could not print the cards.</source>
        <extracomment>A message box after the printer refused the cards.</extracomment>
        <translation>La impresora no ha podido imprimir las cartas.</translation>
    </message>
    <message>
        <source>Velarine cards</source>
        <extracomment>The name of the printed document, as a printer&apos;s queue shows it.</extracomment>
        <translation>Cartas de Velarine</translation>
    </message>
    <message>
        <source>Print Cards</source>
        <extracomment>The print preview&apos;s caption.</extracomment>
        <translation>Imprimir cartas</translation>
    </message>
    <message>
        <source>Card &amp;Backs</source>
        <extracomment>A switch in the print preview&apos;s tool bar: a page of heart backs after every page of cards.</extracomment>
        <translation>&amp;Reversos</translation>
    </message>
    <message>
        <source>A page of hearts after every page of cards, for printing on both sides of the paper</source>
        <extracomment>The tool tip of &quot;Card Backs&quot; in the print preview.</extracomment>
        <translation>Una página de corazones tras cada página de cartas, para imprimir a doble cara</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <extracomment>Why a PDF file of the cards could not be made; said after &quot;The cards could not be printed to ...&quot;.</extracomment>
        <translation>no se han podido dibujar las páginas</translation>
    </message>
    <message numerus="yes">
        <source>The pages chosen hold none of the cards: they fill %n pages.</source>
        <extracomment>A message box after the print dialog chose pages beyond the last: %n is how many pages the cards fill.</extracomment>
        <translation>
            <numerusform>Las páginas elegidas no contienen ninguna carta: las cartas ocupan %n página.</numerusform>
            <numerusform>Las páginas elegidas no contienen ninguna carta: las cartas ocupan %n páginas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cards could not be printed to %1:<byte value="xd"/>%2</source>
        <extracomment>A message box after a print to a new PDF file failed: %1 is the file, %2 why (its first letter made a capital).</extracomment>
        <translation>No se han podido imprimir las cartas en %1:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>velarine: cannot print the cards to %1: %2</source>
        <extracomment>On the terminal, after velarine --print-cards failed: %1 is the PDF file&apos;s path, %2 why.</extracomment>
        <translation>velarine: no se pueden imprimir las cartas en %1: %2</translation>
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
        <translation>Se está jugando una carta con temporizador</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Intro</source>
        <extracomment>The splash window&apos;s caption, which its frameless window never shows.</extracomment>
        <translation>Presentación</translation>
    </message>
    <message>
        <source>The title picture; the game opens a few seconds after the start</source>
        <translation>La imagen de portada; el juego se abre a los pocos segundos de empezar</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>The version line drawn in the splash picture&apos;s corner; %1 is the version number, such as 3.0.</extracomment>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>SuggestionCards</name>
    <message>
        <source>Leave a short love note where your partner will find it today.</source>
        <translation>Deja una notita de amor donde tu pareja vaya a encontrarla hoy.</translation>
    </message>
    <message>
        <source>Send a message in the middle of the day, just to say you are thinking of them.</source>
        <translation>A mitad del día, envíale a tu pareja un mensaje solo para decirle «estoy pensando en ti».</translation>
    </message>
    <message>
        <source>Cook your partner&apos;s favourite meal tonight, without being asked.</source>
        <translation>Esta noche, cocina el plato favorito de tu pareja sin que te lo pida.</translation>
    </message>
    <message>
        <source>Take a walk together after dinner and leave your phones at home.</source>
        <translation>Después de cenar, salid a dar un paseo y dejad los móviles en casa.</translation>
    </message>
    <message>
        <source>Hold hands whenever you walk side by side today.</source>
        <translation>Hoy, id de la mano cada vez que caminéis a la par.</translation>
    </message>
    <message>
        <source>Greet each other at the door with a long hug, as if you had been apart for weeks.</source>
        <translation>Recibe a tu pareja en la puerta con un abrazo largo, como si hiciera semanas que no os vierais.</translation>
    </message>
    <message>
        <source>Ask your partner about the best moment of their day, and really listen.</source>
        <translation>Pregúntale a tu pareja cuál ha sido el mejor momento de su día y escucha de verdad.</translation>
    </message>
    <message>
        <source>Plan a surprise date for this weekend and keep it a secret until then.</source>
        <translation>Prepara una cita sorpresa para este fin de semana y guarda el secreto hasta entonces.</translation>
    </message>
    <message>
        <source>Every evening this week, tell your partner one thing about them you are grateful for.</source>
        <translation>Cada noche de esta semana, dile a tu pareja algo de su forma de ser que le agradeces de corazón.</translation>
    </message>
    <message>
        <source>Bring breakfast to bed on a morning when nobody has to rush.</source>
        <translation>Una mañana sin prisas, llévale a tu pareja el desayuno a la cama.</translation>
    </message>
    <message>
        <source>Put on a song you both love and dance together in the kitchen.</source>
        <translation>Poned una canción que os encante y bailadla en la cocina.</translation>
    </message>
    <message>
        <source>Look through old photos together and tell each other what you remember.</source>
        <translation>Mira fotos antiguas con tu pareja y cuéntale lo que recuerdas; luego escucha sus recuerdos.</translation>
    </message>
    <message>
        <source>Quietly take over one of your partner&apos;s chores today.</source>
        <translation>Hoy, sin decir nada, hazte cargo de una de las tareas de la casa que le tocan a tu pareja.</translation>
    </message>
    <message>
        <source>Write down three things you love about your partner and slip the note into their pocket.</source>
        <translation>Escribe tres cosas que te encantan de tu pareja y desliza la nota en su bolsillo sin que se dé cuenta.</translation>
    </message>
    <message>
        <source>Switch off every screen for one evening and simply talk.</source>
        <translation>Una noche, apaga todas las pantallas y simplemente conversa con tu pareja.</translation>
    </message>
    <message>
        <source>Give your partner a slow shoulder massage, with no hurry to finish.</source>
        <translation>Dale a tu pareja un masaje lento en los hombros, sin ninguna prisa por terminar.</translation>
    </message>
    <message>
        <source>Watch the sunset or the stars together, wrapped in one blanket.</source>
        <translation>Contempla la puesta de sol o las estrellas con tu pareja, bajo una misma manta.</translation>
    </message>
    <message>
        <source>Relive your first date: the same place, or as close to it as you can get.</source>
        <translation>Revive con tu pareja vuestra primera cita: en el mismo sitio o en uno lo más parecido posible.</translation>
    </message>
    <message>
        <source>Learn something new together: a recipe, a dance step or a few words of a new language.</source>
        <translation>Aprende algo nuevo con tu pareja: una receta, un paso de baile o unas palabras de otro idioma.</translation>
    </message>
    <message>
        <source>Kiss each other goodbye every morning, even on the busiest days.</source>
        <translation>Despídete de tu pareja con un beso cada mañana, incluso en los días de más ajetreo.</translation>
    </message>
    <message>
        <source>Thank your partner for the small things they do today, every single one.</source>
        <translation>Hoy, dale las gracias a tu pareja por cada detalle que tenga contigo, sin saltarte ninguno.</translation>
    </message>
    <message>
        <source>Have a picnic together, even if it is on the living-room floor.</source>
        <translation>Haz un pícnic con tu pareja, aunque sea en el suelo del salón.</translation>
    </message>
    <message>
        <source>Read to each other from a book you both enjoy before you fall asleep.</source>
        <translation>Antes de dormir, túrnate con tu pareja para leer en voz alta un libro que os guste.</translation>
    </message>
    <message>
        <source>Ask your partner about a dream they have never told you about.</source>
        <translation>Pregúntale a tu pareja por un sueño que nunca te haya contado.</translation>
    </message>
    <message>
        <source>Bring home a small surprise: a flower, a treat or a card.</source>
        <translation>Llega a casa con una pequeña sorpresa: una flor, un dulce o una tarjeta.</translation>
    </message>
    <message>
        <source>Run a warm bath for your partner and give them half an hour all to themselves.</source>
        <translation>Prepárale a tu pareja un baño caliente y regálale media hora para disfrutar a solas.</translation>
    </message>
    <message>
        <source>Sit face to face for ten minutes and share your hopes for the coming year.</source>
        <translation>Siéntate diez minutos frente a tu pareja, comparte tus deseos para el año que viene y escucha los suyos.</translation>
    </message>
    <message>
        <source>Say something kind about your partner in front of friends or family.</source>
        <translation>Di algo cariñoso de tu pareja delante de tus amistades o de tu familia.</translation>
    </message>
    <message>
        <source>Go to bed at the same time tonight and talk in the dark.</source>
        <translation>Esta noche, acuéstate a la vez que tu pareja y aprovecha para charlar a oscuras.</translation>
    </message>
    <message>
        <source>Plan a day trip to a place neither of you has been before.</source>
        <translation>Planea una excursión de un día a un lugar nuevo para tu pareja y para ti.</translation>
    </message>
    <message>
        <source>Make a list of things you want to do as a couple, and choose one for this month.</source>
        <translation>Haz una lista de planes para disfrutar en pareja y elige uno para este mes.</translation>
    </message>
    <message>
        <source>Fall asleep in each other&apos;s arms tonight.</source>
        <translation>Esta noche, abrazaos hasta que os venza el sueño.</translation>
    </message>
    <message>
        <source>The next time you disagree, be the first to say sorry, and mean it.</source>
        <translation>La próxima vez que haya un desacuerdo, adelántate a pedir perdón y hazlo de corazón.</translation>
    </message>
    <message>
        <source>Write your partner a letter about the day you knew you loved them.</source>
        <translation>Escríbele a tu pareja una carta sobre el día en que supiste que te habías enamorado.</translation>
    </message>
    <message>
        <source>Rub your partner&apos;s feet at the end of a long day.</source>
        <translation>Al final de un día largo, dale a tu pareja un masaje en los pies.</translation>
    </message>
    <message>
        <source>Take a photo of the two of you today and start an album of your happy moments.</source>
        <translation>Hoy, sácate una foto con tu pareja y empieza un álbum de momentos felices.</translation>
    </message>
</context>
</TS>
