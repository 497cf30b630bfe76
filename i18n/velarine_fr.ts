<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Accessibility</name>
    <message>
        <source>Deals the cards in a new order</source>
        <translation>Distribue les cartes dans un nouvel ordre</translation>
    </message>
    <message>
        <source>Starts the countdown for this card</source>
        <translation>Lance le compte à rebours de cette carte</translation>
    </message>
    <message>
        <source>Minutes left</source>
        <translation>Minutes restantes</translation>
    </message>
    <message>
        <source>Seconds left</source>
        <translation>Secondes restantes</translation>
    </message>
    <message>
        <source>Whose turn it is</source>
        <translation>À qui le tour</translation>
    </message>
    <message>
        <source>Card</source>
        <extracomment>The name of the panel that shows the revealed card.</extracomment>
        <translation>Carte</translation>
    </message>
    <message>
        <source>The card on the table</source>
        <translation>La carte sur la table</translation>
    </message>
    <message>
        <source>Instructions</source>
        <extracomment>The name of the instructions panel.</extracomment>
        <translation>Règles du jeu</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The name of the panel about the program.</extracomment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>About this program</source>
        <translation>Informations sur ce programme</translation>
    </message>
    <message>
        <source>Reveal the next card</source>
        <translation>Révéler la carte suivante</translation>
    </message>
    <message>
        <source>The heart button of the game cards</source>
        <translation>Le bouton cœur des cartes de jeu</translation>
    </message>
    <message>
        <source>Reveal the next suggestion card</source>
        <translation>Révéler la carte idée suivante</translation>
    </message>
    <message>
        <source>The heart button of the suggestion cards</source>
        <translation>Le bouton cœur des cartes idées</translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <extracomment>The minutes left on the timer, as spoken; &quot;%n minutes&quot; is the same text for any other count.</extracomment>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <extracomment>The seconds left on the timer, as spoken; &quot;%n seconds&quot; is the same text for any other count.</extracomment>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn: </source>
        <extracomment>Spoken before the name of the player whose turn it is.</extracomment>
        <translation>Tour&#xa0;: </translation>
    </message>
    <message>
        <source>Time is up</source>
        <extracomment>Said of the timer panel while it flashes red.</extracomment>
        <translation>Le temps est écoulé</translation>
    </message>
</context>
<context>
    <name>ChooseCardsWindow</name>
    <message>
        <source>Y</source>
        <extracomment>The letter that chooses Yes on the card that has the focus, beside Y; the first letter of the word for Yes.</extracomment>
        <translation>O</translation>
    </message>
    <message>
        <source>M</source>
        <extracomment>The letter that chooses Maybe on the card that has the focus, beside M; the first letter of the word for Maybe, or another where it is taken.</extracomment>
        <translation>P</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The letter that chooses No on the card that has the focus, beside N; the first letter of the word for No.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>An answer for one card in a partner&apos;s list of choices: the card may come.</extracomment>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Maybe</source>
        <extracomment>An answer for one card in a partner&apos;s list of choices: the card may come if the other partner wants it.</extracomment>
        <translation>Peut-être</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>An answer for one card in a partner&apos;s list of choices: the card must not come.</extracomment>
        <translation>Non</translation>
    </message>
    <message>
        <source>I&apos;d like this</source>
        <extracomment>What Yes means, said by the partner who chooses.</extracomment>
        <translation>J’en ai envie</translation>
    </message>
    <message>
        <source>if you&apos;d like it</source>
        <extracomment>What Maybe means, said by the partner who chooses to the other.</extracomment>
        <translation>si tu en as envie</translation>
    </message>
    <message>
        <source>not for me</source>
        <extracomment>What No means, said by the partner who chooses.</extracomment>
        <translation>pas pour moi</translation>
    </message>
    <message numerus="yes">
        <source>None of the %n cards is for both of you.</source>
        <extracomment>The result of a round that left no card for both partners; %n is the number of the deck&apos;s game cards, ten or more.</extracomment>
        <translation>
            <numerusform>Sur %n carte, aucune n’est pour vous deux.</numerusform>
            <numerusform>Aucune des %n cartes n’est pour vous deux.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>One of the %n cards is for both of you.</source>
        <extracomment>The result of a round that left one card for both partners; %n is the number of the deck&apos;s game cards, ten or more.</extracomment>
        <translation>
            <numerusform>Une carte sur %n est pour vous deux.</numerusform>
            <numerusform>Une carte sur %n est pour vous deux.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n cards are for both of you.</source>
        <extracomment>The result of a round: %1 cards (two or more) are left for both partners, of the deck&apos;s %n game cards (ten or more). It never tells which.</extracomment>
        <translation>
            <numerusform>%1 cartes sur %n sont pour vous deux.</numerusform>
            <numerusform>%1 cartes sur %n sont pour vous deux.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose Cards Together</source>
        <extracomment>The caption of the window in which each partner chooses in private which cards may come.</extracomment>
        <translation>Choisir les cartes ensemble</translation>
    </message>
    <message>
        <source>%1 chooses first. %2, please look away.</source>
        <extracomment>The first step, before anyone chooses; %1 and %2 are the partners as the names dialog names them.</extracomment>
        <translation>%1 choisit en premier. %2, regarde ailleurs, s’il te plaît.</translation>
    </message>
    <message>
        <source>Start Choosing</source>
        <extracomment>The button of the privacy and hand-over steps: the partner named above begins to choose.</extracomment>
        <translation>Commencer à choisir</translation>
    </message>
    <message>
        <source>%1, which of these cards may come?</source>
        <extracomment>The heading over a partner&apos;s list of choices; %1 is the partner who chooses now.</extracomment>
        <translation>%1, lesquelles de ces cartes peuvent sortir&#x202f;?</translation>
    </message>
    <message>
        <source>Yes: I&apos;d like this. Maybe: if you&apos;d like it. No: not for me.
Only the cards you both want are dealt, and neither of you learns what the other chose.</source>
        <extracomment>Under the heading of a partner&apos;s list of choices.</extracomment>
        <translation>Oui&#xa0;: j’en ai envie. Peut-être&#xa0;: si tu en as envie. Non&#xa0;: pas pour moi.
Seules les cartes voulues par vous deux seront distribuées, et vos choix restent secrets, même entre vous.</translation>
    </message>
    <message>
        <source>Find a card</source>
        <extracomment>The search box above a long list of cards: only the cards whose text holds what is typed stay on show.</extracomment>
        <translation>Chercher une carte</translation>
    </message>
    <message>
        <source>All Yes</source>
        <extracomment>Puts every card of the list at Yes.</extracomment>
        <translation>Tout à Oui</translation>
    </message>
    <message>
        <source>All Maybe</source>
        <extracomment>Puts every card of the list at Maybe.</extracomment>
        <translation>Tout à Peut-être</translation>
    </message>
    <message>
        <source>Every card of the list at Yes</source>
        <extracomment>What a screen reader says of the button that puts every card of the list at Yes.</extracomment>
        <translation>Mettre toutes les cartes de la liste à Oui</translation>
    </message>
    <message>
        <source>Every card of the list at Maybe</source>
        <extracomment>What a screen reader says of the button that puts every card of the list at Maybe.</extracomment>
        <translation>Mettre toutes les cartes de la liste à Peut-être</translation>
    </message>
    <message>
        <source>Every card of the level %1 at Yes</source>
        <extracomment>What a screen reader says of the button that puts every card of a level at Yes; %1 is the level&apos;s name as the deck gives it.</extracomment>
        <translation>Mettre toutes les cartes du niveau %1 à Oui</translation>
    </message>
    <message>
        <source>Every card of the level %1 at Maybe</source>
        <extracomment>What a screen reader says of the button that puts every card of a level at Maybe; %1 is the level&apos;s name as the deck gives it.</extracomment>
        <translation>Mettre toutes les cartes du niveau %1 à Peut-être</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>The button under a partner&apos;s list of choices: the partner has chosen.</extracomment>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Now %1 chooses. %2, please look away.</source>
        <extracomment>The step between the partners; %1 is the partner who chooses now, %2 the one who has chosen.</extracomment>
        <translation>À %1 de choisir. %2, regarde ailleurs, s’il te plaît.</translation>
    </message>
    <message>
        <source>Play These Cards</source>
        <extracomment>The button of the result step: from the next shuffle on, games are dealt from the cards both partners allow.</extracomment>
        <translation>Jouer avec ces cartes</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Sample decks: %1
</source>
        <translation>Paquets d’exemple&#xa0;: %1
</translation>
    </message>
    <message>
        <source>one deck at a time, but %1 and %2 were named</source>
        <extracomment>A usage error on the terminal: %1 and %2 are the two decks named.</extracomment>
        <translation>un seul paquet à la fois, mais %1 et %2 ont été indiqués</translation>
    </message>
    <message>
        <source>unknown option %1 (velarine --help lists the options)</source>
        <translation>option inconnue %1 (velarine --help donne la liste des options)</translation>
    </message>
    <message>
        <source># The cards of Velarine, as a deck file: change them, add your own, save
# the file as, say, ours.velarine and open it with Velarine, or drop it on
# its window. One card a line; lines that start with # are comments. A game
# card that ends in a time, such as {3:00} or {0:30}, is timed. A deck holds
# %1 to %2 game cards, or none, and %3 to %4 suggestion cards, or none.
</source>
        <extracomment>The comment at the head of velarine --deck-template: every line starts with &quot;# &quot;. A deck holds %1 to %2 game cards and %3 to %4 suggestion cards.</extracomment>
        <translation># Les cartes de Velarine, en fichier de cartes&#xa0;: modifiez-les, ajoutez les
# vôtres, enregistrez le fichier sous, par exemple, nos-cartes.velarine, puis
# ouvrez-le avec Velarine ou déposez-le sur sa fenêtre. Une carte par ligne&#x202f;;
# les lignes qui commencent par # sont des commentaires. Une carte de jeu qui
# finit par une durée, comme {3:00} ou {0:30}, a un minuteur. Un paquet compte
# de %1 à %2 cartes de jeu, ou aucune, et de %3 à %4 cartes idées,
# ou aucune.
</translation>
    </message>
    <message>
        <source>velarine: cannot write the output: %1
</source>
        <extracomment>On the terminal, when the help or the deck template cannot be written (such as to a full disk): %1 is the system&apos;s reason.</extracomment>
        <translation>velarine&#xa0;: impossible d’écrire la sortie&#xa0;: %1
</translation>
    </message>
    <message>
        <source>%1 takes no argument, but %2 was named</source>
        <extracomment>A usage error on the terminal: %1 is an option such as --help, %2 the word named after it.</extracomment>
        <translation>%1 ne prend pas d’argument, mais %2 a été indiqué</translation>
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
        <translation>Utilisation&#xa0;: velarine [OPTION]... [PAQUET]
Velarine, un jeu de cartes pour les couples.

  PAQUET           vos propres cartes, jouées à la place des cartes intégrées
                   (- les lit sur l’entrée standard)
  -h, --help       afficher cette aide et quitter
  -v, --version    afficher la version et quitter
  --deck-template  afficher les cartes intégrées en paquet, comme modèle
  --print-cards FILE.pdf
                   écrire les cartes de PAQUET, ou les cartes intégrées, dans
                   un fichier PDF tel que les imprime
                   «&#x202f;Fichier &gt; Imprimer les cartes&#x202f;», et quitter
  --card-backs     avec --print-cards&#xa0;: une page de dos après chaque page

Un fichier de cartes est un texte UTF-8 avec une carte par ligne&#x202f;; les
lignes qui commencent par # sont des commentaires. Une carte de jeu peut
finir par sa durée, par exemple {3:00} ou {0:30}. La ligne [suggestion cards]
ouvre les cartes idées, [game cards] les cartes de jeu. Un paquet compte de
%1 à %2 cartes de jeu, ou aucune, et de %3 à %4 cartes idées, ou aucune&#x202f;;
chaque partie distribue dix de ses cartes de jeu.

Les options propres à Qt, comme -platform et -style, fonctionnent comme
dans tout programme Qt.
</translation>
    </message>
    <message>
        <source>%1 needs the PDF file to write, such as %1 ours.pdf</source>
        <extracomment>A usage error on the terminal: %1 is the option, --print-cards.</extracomment>
        <translation>%1 attend le fichier PDF à écrire, par exemple %1 cartes.pdf</translation>
    </message>
    <message>
        <source>%1 goes with --print-cards</source>
        <extracomment>A usage error on the terminal: %1 is --card-backs; --print-cards stays as it is.</extracomment>
        <translation>%1 ne s’emploie qu’avec --print-cards</translation>
    </message>
</context>
<context>
    <name>DeckEditor</name>
    <message>
        <source>These cards are a deck: %1 and %2.</source>
        <extracomment>Under the deck editor&apos;s text, once it is a deck: %1 is a count such as &quot;12 game cards&quot;, %2 one such as &quot;36 suggestion cards&quot;.</extracomment>
        <translation>Ces cartes forment un paquet&#xa0;: %1 et %2.</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <extracomment>Under the deck editor&apos;s text: %1 is the line&apos;s number, %2 what is wrong with it.</extracomment>
        <translation>Ligne %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>&amp;Use These Cards</source>
        <translation>&amp;Utiliser ces cartes</translation>
    </message>
    <message>
        <source>&amp;Save As…</source>
        <translation>&amp;Enregistrer sous…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Edit Cards</source>
        <extracomment>The caption of the deck editor&apos;s window.</extracomment>
        <translation>Modifier les cartes</translation>
    </message>
    <message>
        <source>Cards, one a line</source>
        <extracomment>The screen reader&apos;s name of the deck editor&apos;s text.</extracomment>
        <translation>Cartes, une par ligne</translation>
    </message>
    <message>
        <source>Check of the cards</source>
        <extracomment>The screen reader&apos;s name of the line under the deck editor&apos;s text.</extracomment>
        <translation>Vérification des cartes</translation>
    </message>
    <message>
        <source>The cards have changes that are not saved in a file.

Save them before the window closes?</source>
        <extracomment>Asked when the deck editor closes with changes that no file holds.</extracomment>
        <translation>Les modifications apportées aux cartes ne sont enregistrées dans aucun fichier.

Voulez-vous les enregistrer avant de fermer la fenêtre&#x202f;?</translation>
    </message>
</context>
<context>
    <name>Decks</name>
    <message>
        <source>the deck has only %1; it needs at least %2, or none</source>
        <extracomment>%1 is a count of cards such as &quot;3 game cards&quot;; %2 the fewest a deck may hold of them.</extracomment>
        <translation>le paquet ne compte que %1&#x202f;; il en faut au moins %2, ou aucune</translation>
    </message>
    <message>
        <source>the line holds a carriage return of its own: lines end in LF or CR LF</source>
        <translation>la ligne contient un retour chariot isolé&#xa0;: les lignes finissent par LF ou CR LF</translation>
    </message>
    <message>
        <source>the line holds a control character (U+%1), which cannot be shown</source>
        <translation>la ligne contient un caractère de contrôle (U+%1), qui ne peut pas s’afficher</translation>
    </message>
    <message>
        <source>the card ends in {%1}, which is not a time written as {m:ss}, such as {0:30} or {3:00}</source>
        <translation>la carte finit par {%1}, qui n’est pas une durée écrite sous la forme {m:ss}, comme {0:30} ou {3:00}</translation>
    </message>
    <message>
        <source>the time {%1} has more than 59 seconds</source>
        <translation>la durée {%1} a plus de 59 secondes</translation>
    </message>
    <message>
        <source>the line holds a NUL byte: this is not a text file</source>
        <translation>la ligne contient un octet NUL&#xa0;: ce n’est pas un fichier texte</translation>
    </message>
    <message>
        <source>the line is not UTF-8 text</source>
        <translation>la ligne n’est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>there is no section %1: the sections are [game cards] and [suggestion cards]</source>
        <extracomment>[game cards] and [suggestion cards] are the deck file&apos;s keywords: never translated.</extracomment>
        <translation>la section %1 n’existe pas&#xa0;: les sections sont [game cards] et [suggestion cards]</translation>
    </message>
    <message>
        <source>the card has a time but no text</source>
        <translation>la carte a une durée mais pas de texte</translation>
    </message>
    <message>
        <source>the file holds no cards</source>
        <translation>le fichier ne contient aucune carte</translation>
    </message>
    <message numerus="yes">
        <source>%n game card</source>
        <translation>
            <numerusform>%n carte de jeu</numerusform>
            <numerusform>%n cartes de jeu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n game cards</source>
        <translation>
            <numerusform>%n carte de jeu</numerusform>
            <numerusform>%n cartes de jeu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n suggestion card</source>
        <translation>
            <numerusform>%n carte idée</numerusform>
            <numerusform>%n cartes idées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n suggestion cards</source>
        <translation>
            <numerusform>%n carte idée</numerusform>
            <numerusform>%n cartes idées</numerusform>
        </translation>
    </message>
    <message>
        <source>Velarine opens one deck at a time: drop a single deck file.<byte value="xd"/><byte value="xd"/>The game keeps the cards it had.</source>
        <translation>Velarine ouvre un seul paquet à la fois&#xa0;: déposez un seul fichier de cartes.<byte value="xd"/><byte value="xd"/>La partie garde les cartes qu’elle avait.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ce fichier n’existe pas</translation>
    </message>
    <message>
        <source>it may not be read (permission denied)</source>
        <translation>ce fichier n’est pas accessible en lecture (permission refusée)</translation>
    </message>
    <message>
        <source>a part of its path is not a folder</source>
        <translation>une partie du chemin n’est pas un dossier</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <extracomment>%1 is the system&apos;s own description of the error.</extracomment>
        <translation>le fichier ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c’est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>c’est un tube nommé, pas un fichier</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>c’est un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is the line&apos;s number in the deck file, %2 what is wrong with it.</extracomment>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be used as a deck.<byte value="xd"/><byte value="xd"/>%2.<byte value="xd"/><byte value="xd"/>The game keeps the cards it had.</source>
        <extracomment>%1 is the file&apos;s name, %2 what is wrong with it (its first letter made a capital).</extracomment>
        <translation>Le fichier «&#x202f;%1&#x202f;» ne peut pas servir de paquet.<byte value="xd"/><byte value="xd"/>%2.<byte value="xd"/><byte value="xd"/>La partie garde les cartes qu’elle avait.</translation>
    </message>
    <message>
        <source>velarine: cannot use the deck %1: %2</source>
        <extracomment>On the terminal: %1 is the deck file&apos;s path, %2 what is wrong with it.</extracomment>
        <translation>velarine&#xa0;: impossible d’utiliser le paquet %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the time {%1} is too long: a card&apos;s time is at most {%2}</source>
        <translation>la durée {%1} est trop longue&#xa0;: une carte dure au plus {%2}</translation>
    </message>
    <message>
        <source>the time {%1} is too short: a card&apos;s time is at least {%2}</source>
        <translation>la durée {%1} est trop courte&#xa0;: une carte dure au moins {%2}</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB</source>
        <extracomment>%1 is the largest deck file&apos;s size in mebibytes (1024 x 1024 bytes).</extracomment>
        <translation>le fichier dépasse %1 Mio</translation>
    </message>
    <message numerus="yes">
        <source>a deck holds at most %n suggestion cards</source>
        <translation>
            <numerusform>un paquet compte au plus %n carte idée</numerusform>
            <numerusform>un paquet compte au plus %n cartes idées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a deck holds at most %n game cards</source>
        <translation>
            <numerusform>un paquet compte au plus %n carte de jeu</numerusform>
            <numerusform>un paquet compte au plus %n cartes de jeu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the card has %n characters; a card has at most %1</source>
        <extracomment>%n is the card&apos;s length; %1 the most a card may hold, said without a noun.</extracomment>
        <translation>
            <numerusform>la carte compte %n caractère&#x202f;; une carte en compte au plus %1</numerusform>
            <numerusform>la carte compte %n caractères&#x202f;; une carte en compte au plus %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Velarine decks (*.velarine)</source>
        <extracomment>A file dialog&apos;s filter: keep &quot;(*.velarine)&quot; as it is.</extracomment>
        <translation>Paquets Velarine (*.velarine)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter: keep &quot;(*)&quot; as it is.</extracomment>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Open Deck</source>
        <extracomment>The caption of the file dialog of File &gt; Open Deck.</extracomment>
        <translation>Ouvrir un paquet</translation>
    </message>
    <message>
        <source>Save Deck As</source>
        <extracomment>The caption of the file dialog that saves the cards as a deck file.</extracomment>
        <translation>Enregistrer le paquet sous</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the folder may not be written to (permission denied)</source>
        <translation>le dossier n’est pas accessible en écriture (permission refusée)</translation>
    </message>
    <message>
        <source>the disk may only be read</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <source>there is no such folder</source>
        <translation>ce dossier n’existe pas</translation>
    </message>
    <message>
        <source>it cannot be written (%1)</source>
        <extracomment>%1 is the system&apos;s own description of the error.</extracomment>
        <translation>le fichier ne peut pas être écrit (%1)</translation>
    </message>
    <message>
        <source>The cards could not be saved as &quot;%1&quot;.<byte value="xd"/><byte value="xd"/>%2.<byte value="xd"/><byte value="xd"/>A file that was there is as it was.</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be written (its first letter made a capital).</extracomment>
        <translation>Les cartes n’ont pas pu être enregistrées sous «&#x202f;%1&#x202f;».<byte value="xd"/><byte value="xd"/>%2.<byte value="xd"/><byte value="xd"/>Si un fichier de ce nom existait déjà, il n’a pas été modifié.</translation>
    </message>
    <message>
        <source>the level has no name: a level is written as [game cards: gentle]</source>
        <extracomment>[game cards: gentle] is the deck file&apos;s way to name a level; &quot;game cards&quot; is a keyword, never translated.</extracomment>
        <translation>le niveau n’a pas de nom&#xa0;: un niveau s’écrit [game cards: doux]</translation>
    </message>
    <message>
        <source>the level %1 is given twice</source>
        <translation>le niveau %1 figure deux fois</translation>
    </message>
    <message>
        <source>a deck has at most %1 levels</source>
        <translation>un paquet compte au plus %1 niveaux</translation>
    </message>
    <message>
        <source>the level %1 has no cards</source>
        <translation>le niveau %1 n’a aucune carte</translation>
    </message>
    <message>
        <source>The cards could not be saved as &quot;%1&quot;.<byte value="xd"/><byte value="xd"/>%2.</source>
        <extracomment>No file stood under that name before: %1 is the file&apos;s name, %2 why it could not be written (its first letter made a capital).</extracomment>
        <translation>Les cartes n’ont pas pu être enregistrées sous «&#x202f;%1&#x202f;».<byte value="xd"/><byte value="xd"/>%2.</translation>
    </message>
    <message>
        <source>velarine: reading the deck from the terminal; end it with Ctrl-D at the start of a line</source>
        <extracomment>On the terminal, when &quot;velarine -&quot; reads the deck from the keyboard. Ctrl-D is the key that ends it, named as the language&apos;s keyboards name it.</extracomment>
        <translation>velarine&#xa0;: lecture du paquet depuis le terminal&#x202f;; terminez la saisie par Ctrl-D en début de ligne</translation>
    </message>
    <message>
        <source>the line is not UTF-16 text</source>
        <translation>la ligne n’est pas du texte UTF-16</translation>
    </message>
    <message>
        <source>the file is UTF-16 without a byte-order mark: save it as UTF-8</source>
        <extracomment>A byte-order mark is the invisible character that tells the byte order of a UTF-16 file.</extracomment>
        <translation>le fichier est en UTF-16 sans indicateur d’ordre des octets (BOM)&#xa0;: enregistrez-le en UTF-8</translation>
    </message>
</context>
<context>
    <name>GameCards</name>
    <message>
        <source>Sit face to face and hold hands. Tell your partner the five things you admire most about them.</source>
        <translation>Asseyez-vous face à face, main dans la main. Dis à ton amour quelles sont, à tes yeux, ses cinq plus belles qualités.</translation>
    </message>
    <message>
        <source>Sit face to face and hold hands. Tell your partner which of their features you find most attractive, and why.</source>
        <translation>Asseyez-vous face à face, main dans la main. Dis à ton amour lequel de ses traits te séduit le plus, et pourquoi.</translation>
    </message>
    <message>
        <source>Both of you: sit face to face, a hand over each other&apos;s heart, eyes closed, and breathe slowly until your breathing is one. Then lower your hands, open your eyes and keep breathing together a while.</source>
        <translation>À deux&#xa0;: asseyez-vous face à face, une main sur le cœur de l’autre, les yeux fermés, et respirez lentement jusqu’à ce que vos souffles ne fassent plus qu’un. Puis baissez les mains, ouvrez les yeux et continuez un moment à respirer ensemble.</translation>
    </message>
    <message>
        <source>Kiss your partner gently, starting at the forehead and moving slowly downwards, until they say stop.</source>
        <translation>Couvre ton amour de doux baisers, en commençant par le front et en descendant lentement, jusqu’à entendre «&#x202f;stop&#x202f;».</translation>
    </message>
    <message>
        <source>Sit face to face and tell your partner the most attractive thing they have ever done for you.</source>
        <translation>Asseyez-vous face à face. Dis à ton amour quel a été, de tous ses gestes pour toi, le plus séduisant.</translation>
    </message>
    <message>
        <source>Stand face to face and caress your partner gently with just your fingertips, lingering wherever they like it most.</source>
        <translation>Debout, face à face, caresse doucement ton amour, du bout des doigts seulement, en t’attardant là où ça lui plaît le plus.</translation>
    </message>
    <message numerus="yes">
        <source>Kiss your partner&apos;s lips gently and tenderly for %n seconds.</source>
        <extracomment>%n is the card&apos;s time in seconds, from the timed-card table (30).</extracomment>
        <translation>
            <numerusform>Embrasse tendrement ton amour sur les lèvres, tout en douceur, pendant %n seconde.</numerusform>
            <numerusform>Embrasse tendrement ton amour sur les lèvres, tout en douceur, pendant %n secondes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stand holding each other close, and tell each other several times that you love each other.</source>
        <translation>Debout, dans une étreinte bien serrée, dites-vous et redites-vous que vous vous aimez.</translation>
    </message>
    <message>
        <source>While kissing your partner&apos;s ear, whisper what they do that excites you most.</source>
        <translation>Tout en embrassant l’oreille de ton amour, murmure-lui ce qui, dans ses gestes, t’émoustille le plus.</translation>
    </message>
    <message>
        <source>Stand holding each other with your eyes closed, and sway slowly together to your partner&apos;s rhythm.</source>
        <translation>Étreignez-vous debout, les yeux fermés, et balancez-vous lentement ensemble&#xa0;: c’est ton amour qui donne le rythme.</translation>
    </message>
    <message numerus="yes">
        <source>(at least %n minutes)</source>
        <extracomment>Follows the text of a card timed in whole minutes, after a space; %n is its time in minutes (3).</extracomment>
        <translation>
            <numerusform>(au moins %n minute)</numerusform>
            <numerusform>(au moins %n minutes)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Velarine Version %1</source>
        <extracomment>The caption of the main window and of every message box; %1 is the version, such as 3.0.</extracomment>
        <translation>Velarine version %1</translation>
    </message>
    <message>
        <source>Suggestion Card</source>
        <extracomment>The heading over the heart window: one suggestion card is shown.</extracomment>
        <translation>Carte idée</translation>
    </message>
    <message>
        <source>Suggestion Cards</source>
        <extracomment>The main window&apos;s caption while the suggestion cards are shown.</extracomment>
        <translation>Cartes idées</translation>
    </message>
    <message>
        <source>Instructions</source>
        <extracomment>The heading over the open instructions panel.</extracomment>
        <translation>Règles du jeu</translation>
    </message>
    <message>
        <source>About          Velarine</source>
        <extracomment>The heading over the open about panel: the word, a wide gap, the program&apos;s name.</extracomment>
        <translation>À propos          Velarine</translation>
    </message>
    <message>
        <source>&amp;Shuffle Cards</source>
        <extracomment>Button with an access key: deals the cards in a new order.</extracomment>
        <translation>&amp;Mélanger les cartes</translation>
    </message>
    <message>
        <source>Start Timer</source>
        <extracomment>Button without an access key: starts the card&apos;s countdown.</extracomment>
        <translation>Démarrer le minuteur</translation>
    </message>
    <message>
        <source>Timer</source>
        <extracomment>The caption of the panel that holds the countdown (noun).</extracomment>
        <translation>Minuteur</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu title.</extracomment>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Card Set</source>
        <extracomment>Menu title: which cards the heart button reveals, the game cards or the suggestion cards.</extracomment>
        <translation>&amp;Cartes</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu title.</extracomment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>File menu: deals afresh and forgets the names.</extracomment>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Choose Player Names</source>
        <extracomment>File menu: opens the dialog where the two players enter their names.</extracomment>
        <translation>&amp;Saisir les prénoms</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>File menu: ends the program.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Suggestion Cards</source>
        <extracomment>Card Set menu: shows the suggestion cards.</extracomment>
        <translation>Cartes &amp;idées</translation>
    </message>
    <message>
        <source>&amp;Game Cards</source>
        <extracomment>Card Set menu: back to the game&apos;s cards.</extracomment>
        <translation>Cartes de &amp;jeu</translation>
    </message>
    <message>
        <source>In&amp;fo</source>
        <extracomment>Help menu: shows the title picture again.</extracomment>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <extracomment>Help menu: opens the instructions panel.</extracomment>
        <translation>&amp;Règles du jeu</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Help menu: opens the panel about the program.</extracomment>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Print Cards…</source>
        <extracomment>File menu: a preview of the cards in use, to print them or save them as a PDF file and cut them out.</extracomment>
        <translation>&amp;Imprimer les cartes…</translation>
    </message>
    <message>
        <source>&amp;Open Deck…</source>
        <extracomment>File menu: chooses a deck file whose cards the game plays with.</extracomment>
        <translation>&amp;Ouvrir un paquet…</translation>
    </message>
    <message>
        <source>&amp;Edit Cards…</source>
        <extracomment>File menu: opens a window where the players write and change the cards in use.</extracomment>
        <translation>&amp;Modifier les cartes…</translation>
    </message>
    <message>
        <source>&amp;Save Deck As…</source>
        <extracomment>File menu: writes the cards in use to a deck file the players name.</extracomment>
        <translation>&amp;Enregistrer le paquet sous…</translation>
    </message>
    <message>
        <source>&amp;Pass This Card</source>
        <extracomment>Card Set menu: the card on show goes without a word, and the same player gets another.</extracomment>
        <translation>&amp;Passer cette carte</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <extracomment>Card Set menu: the submenu of the deck&apos;s levels, such as gentle, warm and hot.</extracomment>
        <translation>&amp;Niveaux</translation>
    </message>
    <message>
        <source>&amp;Warm Up Slowly</source>
        <extracomment>Levels submenu: a game&apos;s cards come in the order of their levels, the first level&apos;s first.</extracomment>
        <translation>&amp;Monter en douceur</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <extracomment>Levels submenu: one level of the deck, %1 being the name the deck gives it, such as &quot;gentle&quot;.</extracomment>
        <translation>Niveau&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Choose Cards Together…</source>
        <extracomment>Card Set menu: opens a window in which each partner in turn, while the other looks away, answers yes, maybe or no for every game card; only the cards both want are dealt.</extracomment>
        <translation>&amp;Choisir les cartes ensemble…</translation>
    </message>
    <message>
        <source>&amp;Forget Our Choices</source>
        <extracomment>Card Set menu: the cards chosen together are forgotten, and the whole deck is dealt again.</extracomment>
        <translation>&amp;Oublier nos choix</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Please type a name for player1</source>
        <translation>Merci de saisir un prénom pour Personne 1.</translation>
    </message>
    <message>
        <source>Please type a name for player2</source>
        <translation>Merci de saisir un prénom pour Personne 2.</translation>
    </message>
    <message>
        <source>The Current Game is already in progress<byte value="xd"/><byte value="xd"/>If you want to start a new game select<byte value="xd"/>&quot;New Game&quot; from the File menu</source>
        <extracomment>&quot;New Game&quot; and &quot;File&quot; are the menu item and the menu as the window shows them.</extracomment>
        <translation>Une partie est déjà en cours.<byte value="xd"/><byte value="xd"/>Pour commencer une nouvelle partie, choisissez<byte value="xd"/>«&#x202f;Nouvelle partie&#x202f;» dans le menu «&#x202f;Fichier&#x202f;».</translation>
    </message>
    <message>
        <source>Click on the &quot;Shuffle Cards&quot; button to shuffle the cards.<byte value="xd"/>Then click on the heart button to reveal the cards.</source>
        <extracomment>&quot;Shuffle Cards&quot; is the button as the window shows it.</extracomment>
        <translation>Cliquez sur le bouton «&#x202f;Mélanger les cartes&#x202f;» pour mélanger les cartes.<byte value="xd"/>Cliquez ensuite sur le bouton cœur pour les révéler une à une.</translation>
    </message>
    <message>
        <source>Congratulations, you have shared all ten cards!<byte value="xd"/><byte value="xd"/>I hope it has ignited that spark in you!<byte value="xd"/>Use me often to keep the Love fires burning!</source>
        <extracomment>The closing message after the last card of a game; its first line is a heading.</extracomment>
        <translation>Félicitations, vous avez partagé les dix cartes&#x202f;!<byte value="xd"/><byte value="xd"/>J’espère que l’étincelle a jailli entre vous&#x202f;!<byte value="xd"/>Revenez me voir souvent pour entretenir la flamme&#x202f;!</translation>
    </message>
    <message numerus="yes">
        <source>The checked levels hold only %n card, with the cards of no level.<byte value="xd"/><byte value="xd"/>A game needs %1: check more levels in the Card Set menu.</source>
        <extracomment>Shown by the shuffle when the levels checked in the Card Set menu hold too few cards for a game; %1 is the count needed.</extracomment>
        <translation>
            <numerusform>Les niveaux cochés et les cartes sans niveau ne comptent en tout que %n carte.<byte value="xd"/><byte value="xd"/>Il en faut %1 pour une partie&#xa0;: cochez d’autres niveaux dans le menu «&#x202f;Cartes&#x202f;».</numerusform>
            <numerusform>Les niveaux cochés et les cartes sans niveau ne comptent en tout que %n cartes.<byte value="xd"/><byte value="xd"/>Il en faut %1 pour une partie&#xa0;: cochez d’autres niveaux dans le menu «&#x202f;Cartes&#x202f;».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The checked levels hold only %n cards, with the cards of no level.<byte value="xd"/><byte value="xd"/>A game needs %1: check more levels in the Card Set menu.</source>
        <translation>
            <numerusform>Les niveaux cochés et les cartes sans niveau ne comptent en tout que %n carte.<byte value="xd"/><byte value="xd"/>Il en faut %1 pour une partie&#xa0;: cochez d’autres niveaux dans le menu «&#x202f;Cartes&#x202f;».</numerusform>
            <numerusform>Les niveaux cochés et les cartes sans niveau ne comptent en tout que %n cartes.<byte value="xd"/><byte value="xd"/>Il en faut %1 pour une partie&#xa0;: cochez d’autres niveaux dans le menu «&#x202f;Cartes&#x202f;».</numerusform>
        </translation>
    </message>
    <message>
        <source>Every card of this game was passed: the game is over.<byte value="xd"/><byte value="xd"/>Shuffle the cards for a new game.</source>
        <extracomment>The closing message of a game whose every card was passed, none carried out.</extracomment>
        <translation>Toutes les cartes de cette partie ont été passées&#xa0;: la partie est terminée.<byte value="xd"/><byte value="xd"/>Mélangez les cartes pour une nouvelle partie.</translation>
    </message>
    <message numerus="yes">
        <source>Congratulations, you have shared the one card of this game!<byte value="xd"/><byte value="xd"/>I hope it has ignited that spark in you!<byte value="xd"/>Use me often to keep the Love fires burning!</source>
        <extracomment>The closing message after the last card of a game that passes made shorter than ten cards; its first line is a heading.</extracomment>
        <translation>
            <numerusform>Félicitations, vous avez partagé l’unique carte de cette partie&#x202f;!<byte value="xd"/><byte value="xd"/>J’espère que l’étincelle a jailli entre vous&#x202f;!<byte value="xd"/>Revenez me voir souvent pour entretenir la flamme&#x202f;!</numerusform>
            <numerusform>Félicitations, vous avez partagé l’unique carte de cette partie&#x202f;!<byte value="xd"/><byte value="xd"/>J’espère que l’étincelle a jailli entre vous&#x202f;!<byte value="xd"/>Revenez me voir souvent pour entretenir la flamme&#x202f;!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Congratulations, you have shared all %n cards of this game!<byte value="xd"/><byte value="xd"/>I hope it has ignited that spark in you!<byte value="xd"/>Use me often to keep the Love fires burning!</source>
        <translation>
            <numerusform>Félicitations, vous avez partagé %n carte de cette partie&#x202f;!<byte value="xd"/><byte value="xd"/>J’espère que l’étincelle a jailli entre vous&#x202f;!<byte value="xd"/>Revenez me voir souvent pour entretenir la flamme&#x202f;!</numerusform>
            <numerusform>Félicitations, vous avez partagé les %n cartes de cette partie&#x202f;!<byte value="xd"/><byte value="xd"/>J’espère que l’étincelle a jailli entre vous&#x202f;!<byte value="xd"/>Revenez me voir souvent pour entretenir la flamme&#x202f;!</numerusform>
        </translation>
    </message>
    <message>
        <source>No card is for both of you, so there is nothing to deal.<byte value="xd"/><byte value="xd"/>Choose &quot;Choose Cards Together…&quot; in the Card Set menu again,<byte value="xd"/>or &quot;Forget Our Choices&quot; to play with the whole deck.</source>
        <extracomment>Shown by the shuffle when no card was left for both partners by &quot;Choose Cards Together…&quot;; the quoted words are the Card Set menu&apos;s items as the window shows them.</extracomment>
        <translation>Aucune carte n’est pour vous deux&#xa0;: il n’y a rien à distribuer.<byte value="xd"/><byte value="xd"/>Relancez «&#x202f;Choisir les cartes ensemble…&#x202f;» dans le menu «&#x202f;Cartes&#x202f;»,<byte value="xd"/>ou choisissez «&#x202f;Oublier nos choix&#x202f;» pour jouer avec tout le paquet.</translation>
    </message>
    <message>
        <source>None of the cards for both of you is in the checked levels,<byte value="xd"/>so there is nothing to deal.<byte value="xd"/><byte value="xd"/>Check more levels in the Card Set menu,<byte value="xd"/>or choose &quot;Forget Our Choices&quot; to play with the whole deck.</source>
        <extracomment>Shown by the shuffle when the cards left for both partners by &quot;Choose Cards Together…&quot; all lie in levels left unchecked; the quoted words are the Card Set menu&apos;s item as the window shows it.</extracomment>
        <translation>Aucune des cartes retenues par vous deux ne se trouve dans les niveaux cochés&#xa0;:<byte value="xd"/>il n’y a rien à distribuer.<byte value="xd"/><byte value="xd"/>Cochez d’autres niveaux dans le menu «&#x202f;Cartes&#x202f;»,<byte value="xd"/>ou choisissez «&#x202f;Oublier nos choix&#x202f;» pour jouer avec tout le paquet.</translation>
    </message>
    <message>
        <source>A new deck has come: the cards you chose together were cards<byte value="xd"/>of the deck before, so this game is dealt from the whole deck.<byte value="xd"/><byte value="xd"/>&quot;Choose Cards Together…&quot; in the Card Set menu chooses<byte value="xd"/>among the new cards.</source>
        <extracomment>Shown once, at the first shuffle after a new deck came: the cards the partners had chosen together were cards of the deck before. The quoted words are the Card Set menu&apos;s item as the window shows it.</extracomment>
        <translation>Le paquet a changé&#xa0;: les cartes que vous aviez choisies ensemble<byte value="xd"/>étaient celles de l’ancien paquet, cette partie est donc distribuée avec toutes les cartes du nouveau.<byte value="xd"/><byte value="xd"/>Pour choisir parmi les nouvelles cartes, utilisez<byte value="xd"/>«&#x202f;Choisir les cartes ensemble…&#x202f;» dans le menu «&#x202f;Cartes&#x202f;».</translation>
    </message>
</context>
<context>
    <name>PlayerNamesDialog</name>
    <message>
        <source>Choose Players Names</source>
        <extracomment>The names dialog&apos;s caption.</extracomment>
        <translation>Saisir les prénoms</translation>
    </message>
    <message>
        <source>Player 1 will be first when the game begins</source>
        <extracomment>The dialog&apos;s heading, on one line above the name boxes.</extracomment>
        <translation>Personne 1 jouera en premier au début de la partie</translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>The button that keeps both names.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>The name of the player who begins, at most 20 characters</source>
        <translation>Le prénom de la personne qui commence, 20 caractères au maximum</translation>
    </message>
    <message>
        <source>The name of the other player, at most 20 characters</source>
        <translation>Le prénom de l’autre personne, 20 caractères au maximum</translation>
    </message>
    <message>
        <source>Keeps both names</source>
        <translation>Enregistre les deux prénoms</translation>
    </message>
    <message>
        <source>Player 1</source>
        <comment>label</comment>
        <extracomment>Before the first name box.</extracomment>
        <translation>Personne 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <comment>label</comment>
        <extracomment>Before the second name box.</extracomment>
        <translation>Personne 2</translation>
    </message>
    <message>
        <source>Player 1</source>
        <comment>accessible name</comment>
        <extracomment>What a screen reader calls the first name box.</extracomment>
        <translation>Personne 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <comment>accessible name</comment>
        <extracomment>What a screen reader calls the second name box.</extracomment>
        <translation>Personne 2</translation>
    </message>
</context>
<context>
    <name>PrintCards</name>
    <message>
        <source>The cards could not be printed to %1:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Any file that was there before is left as it was.</source>
        <extracomment>A message box after a print to a PDF file failed: %1 is the file, %2 why (its first letter made a capital).</extracomment>
        <translation>Impossible d’imprimer les cartes dans %1&#xa0;:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Si un fichier de ce nom existait déjà, il n’a pas été modifié.</translation>
    </message>
    <message>
        <source>The printer could not print the cards.</source>
        <extracomment>A message box after the printer refused the cards.</extracomment>
        <translation>L’imprimante n’a pas pu imprimer les cartes.</translation>
    </message>
    <message>
        <source>Velarine cards</source>
        <extracomment>The name of the printed document, as a printer&apos;s queue shows it.</extracomment>
        <translation>Cartes Velarine</translation>
    </message>
    <message>
        <source>Print Cards</source>
        <extracomment>The print preview&apos;s caption.</extracomment>
        <translation>Imprimer les cartes</translation>
    </message>
    <message>
        <source>Card &amp;Backs</source>
        <extracomment>A switch in the print preview&apos;s tool bar: a page of heart backs after every page of cards.</extracomment>
        <translation>&amp;Dos des cartes</translation>
    </message>
    <message>
        <source>A page of hearts after every page of cards, for printing on both sides of the paper</source>
        <extracomment>The tool tip of &quot;Card Backs&quot; in the print preview.</extracomment>
        <translation>Une page de cœurs après chaque page de cartes, pour imprimer recto verso</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <extracomment>Why a PDF file of the cards could not be made; said after &quot;The cards could not be printed to ...&quot;.</extracomment>
        <translation>les pages n’ont pas pu être dessinées</translation>
    </message>
    <message numerus="yes">
        <source>The pages chosen hold none of the cards: they fill %n pages.</source>
        <extracomment>A message box after the print dialog chose pages beyond the last: %n is how many pages the cards fill.</extracomment>
        <translation>
            <numerusform>Les pages choisies ne contiennent aucune carte&#xa0;: les cartes tiennent sur %n page.</numerusform>
            <numerusform>Les pages choisies ne contiennent aucune carte&#xa0;: les cartes tiennent sur %n pages.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cards could not be printed to %1:<byte value="xd"/>%2</source>
        <extracomment>A message box after a print to a new PDF file failed: %1 is the file, %2 why (its first letter made a capital).</extracomment>
        <translation>Impossible d’imprimer les cartes dans %1&#xa0;:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>velarine: cannot print the cards to %1: %2</source>
        <extracomment>On the terminal, after velarine --print-cards failed: %1 is the PDF file&apos;s path, %2 why.</extracomment>
        <translation>velarine&#xa0;: impossible d’imprimer les cartes dans %1&#xa0;: %2</translation>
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
        <translation>Une carte avec minuteur est en cours</translation>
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
        <translation>L’image de titre&#x202f;; le jeu s’ouvre quelques secondes après le démarrage</translation>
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
        <translation>Laisse aujourd’hui un petit mot doux là où ton amour le trouvera.</translation>
    </message>
    <message>
        <source>Send a message in the middle of the day, just to say you are thinking of them.</source>
        <translation>Envoie un message en pleine journée, juste pour dire&#xa0;: je pense à toi.</translation>
    </message>
    <message>
        <source>Cook your partner&apos;s favourite meal tonight, without being asked.</source>
        <translation>Ce soir, cuisine le plat préféré de ton amour, sans qu’on te l’ait demandé.</translation>
    </message>
    <message>
        <source>Take a walk together after dinner and leave your phones at home.</source>
        <translation>Après le dîner, allez vous promener ensemble en laissant vos portables à la maison.</translation>
    </message>
    <message>
        <source>Hold hands whenever you walk side by side today.</source>
        <translation>Aujourd’hui, tenez-vous la main chaque fois que vous marchez côte à côte.</translation>
    </message>
    <message>
        <source>Greet each other at the door with a long hug, as if you had been apart for weeks.</source>
        <translation>Accueillez-vous à la porte avec un long câlin, comme après des semaines de séparation.</translation>
    </message>
    <message>
        <source>Ask your partner about the best moment of their day, and really listen.</source>
        <translation>Demande à ton amour quel a été le meilleur moment de sa journée, et écoute vraiment.</translation>
    </message>
    <message>
        <source>Plan a surprise date for this weekend and keep it a secret until then.</source>
        <translation>Prépare un rendez-vous surprise pour ce week-end et garde le secret jusque-là.</translation>
    </message>
    <message>
        <source>Every evening this week, tell your partner one thing about them you are grateful for.</source>
        <translation>Chaque soir de cette semaine, remercie ton amour pour l’une de ses qualités.</translation>
    </message>
    <message>
        <source>Bring breakfast to bed on a morning when nobody has to rush.</source>
        <translation>Apporte le petit-déjeuner au lit un matin où personne n’a besoin de se presser.</translation>
    </message>
    <message>
        <source>Put on a song you both love and dance together in the kitchen.</source>
        <translation>Mettez une chanson que vous adorez et dansez ensemble dans la cuisine.</translation>
    </message>
    <message>
        <source>Look through old photos together and tell each other what you remember.</source>
        <translation>Regardez ensemble de vieilles photos et racontez-vous vos souvenirs.</translation>
    </message>
    <message>
        <source>Quietly take over one of your partner&apos;s chores today.</source>
        <translation>Aujourd’hui, prends discrètement en charge l’une des corvées de ton amour.</translation>
    </message>
    <message>
        <source>Write down three things you love about your partner and slip the note into their pocket.</source>
        <translation>Écris trois choses que tu aimes chez ton amour et glisse le mot dans sa poche.</translation>
    </message>
    <message>
        <source>Switch off every screen for one evening and simply talk.</source>
        <translation>Éteignez tous les écrans le temps d’une soirée et parlez, tout simplement.</translation>
    </message>
    <message>
        <source>Give your partner a slow shoulder massage, with no hurry to finish.</source>
        <translation>Masse lentement les épaules de ton amour, sans te presser de finir.</translation>
    </message>
    <message>
        <source>Watch the sunset or the stars together, wrapped in one blanket.</source>
        <translation>Regardez ensemble le coucher du soleil ou les étoiles, bien au chaud sous la même couverture.</translation>
    </message>
    <message>
        <source>Relive your first date: the same place, or as close to it as you can get.</source>
        <translation>Revivez votre premier rendez-vous&#xa0;: au même endroit, ou dans le lieu qui s’en rapproche le plus.</translation>
    </message>
    <message>
        <source>Learn something new together: a recipe, a dance step or a few words of a new language.</source>
        <translation>Apprenez ensemble quelque chose de nouveau&#xa0;: une recette, un pas de danse ou quelques mots d’une nouvelle langue.</translation>
    </message>
    <message>
        <source>Kiss each other goodbye every morning, even on the busiest days.</source>
        <translation>Embrassez-vous chaque matin avant de vous quitter, même les jours les plus chargés.</translation>
    </message>
    <message>
        <source>Thank your partner for the small things they do today, every single one.</source>
        <translation>Aujourd’hui, remercie ton amour pour chaque petite attention, sans en oublier une seule.</translation>
    </message>
    <message>
        <source>Have a picnic together, even if it is on the living-room floor.</source>
        <translation>Faites un pique-nique à deux, même si c’est sur le sol du salon.</translation>
    </message>
    <message>
        <source>Read to each other from a book you both enjoy before you fall asleep.</source>
        <translation>Avant de vous endormir, lisez-vous à voix haute quelques pages d’un livre que vous aimez.</translation>
    </message>
    <message>
        <source>Ask your partner about a dream they have never told you about.</source>
        <translation>Demande à ton amour de te confier un rêve encore jamais partagé.</translation>
    </message>
    <message>
        <source>Bring home a small surprise: a flower, a treat or a card.</source>
        <translation>Rapporte une petite surprise à la maison&#xa0;: une fleur, une douceur ou une jolie carte.</translation>
    </message>
    <message>
        <source>Run a warm bath for your partner and give them half an hour all to themselves.</source>
        <translation>Fais couler un bain chaud pour ton amour et offre-lui une demi-heure de tranquillité absolue.</translation>
    </message>
    <message>
        <source>Sit face to face for ten minutes and share your hopes for the coming year.</source>
        <translation>Asseyez-vous face à face pendant dix minutes et partagez vos espoirs pour l’année qui vient.</translation>
    </message>
    <message>
        <source>Say something kind about your partner in front of friends or family.</source>
        <translation>Dis quelque chose de gentil sur ton amour devant vos amis ou votre famille.</translation>
    </message>
    <message>
        <source>Go to bed at the same time tonight and talk in the dark.</source>
        <translation>Ce soir, couchez-vous à la même heure et parlez dans le noir.</translation>
    </message>
    <message>
        <source>Plan a day trip to a place neither of you has been before.</source>
        <translation>Prévoyez une escapade d’une journée vers un endroit encore inconnu pour vous deux.</translation>
    </message>
    <message>
        <source>Make a list of things you want to do as a couple, and choose one for this month.</source>
        <translation>Faites la liste des choses que vous voulez faire à deux, et choisissez-en une pour ce mois-ci.</translation>
    </message>
    <message>
        <source>Fall asleep in each other&apos;s arms tonight.</source>
        <translation>Ce soir, endormez-vous dans une tendre étreinte.</translation>
    </message>
    <message>
        <source>The next time you disagree, be the first to say sorry, and mean it.</source>
        <translation>La prochaine fois que vous serez en désaccord, fais le premier pas&#xa0;: excuse-toi, du fond du cœur.</translation>
    </message>
    <message>
        <source>Write your partner a letter about the day you knew you loved them.</source>
        <translation>Écris à ton amour une lettre sur le jour où tu as compris que tu l’aimais.</translation>
    </message>
    <message>
        <source>Rub your partner&apos;s feet at the end of a long day.</source>
        <translation>Masse les pieds de ton amour à la fin d’une longue journée.</translation>
    </message>
    <message>
        <source>Take a photo of the two of you today and start an album of your happy moments.</source>
        <translation>Prenez une photo de vous deux aujourd’hui et commencez un album de vos moments heureux.</translation>
    </message>
</context>
</TS>
