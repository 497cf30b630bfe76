<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Accessibility</name>
    <message>
        <source>Deals the cards in a new order</source>
        <translation>يوزّع البطاقات بترتيب جديد</translation>
    </message>
    <message>
        <source>Starts the countdown for this card</source>
        <translation>يبدأ العد التنازلي لهذه البطاقة</translation>
    </message>
    <message>
        <source>Minutes left</source>
        <translation>الدقائق المتبقية</translation>
    </message>
    <message>
        <source>Seconds left</source>
        <translation>الثواني المتبقية</translation>
    </message>
    <message>
        <source>Whose turn it is</source>
        <translation>لمن الدور الآن</translation>
    </message>
    <message>
        <source>Card</source>
        <extracomment>The name of the panel that shows the revealed card.</extracomment>
        <translation>البطاقة</translation>
    </message>
    <message>
        <source>The card on the table</source>
        <translation>البطاقة الموضوعة على الطاولة</translation>
    </message>
    <message>
        <source>Instructions</source>
        <extracomment>The name of the instructions panel.</extracomment>
        <translation>طريقة اللعب</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>شرح طريقة اللعب</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The name of the panel about the program.</extracomment>
        <translation>حول</translation>
    </message>
    <message>
        <source>About this program</source>
        <translation>معلومات عن هذا البرنامج</translation>
    </message>
    <message>
        <source>Reveal the next card</source>
        <translation>كشف البطاقة التالية</translation>
    </message>
    <message>
        <source>The heart button of the game cards</source>
        <translation>زر القلب لبطاقات اللعبة</translation>
    </message>
    <message>
        <source>Reveal the next suggestion card</source>
        <translation>كشف بطاقة الاقتراح التالية</translation>
    </message>
    <message>
        <source>The heart button of the suggestion cards</source>
        <translation>زر القلب لبطاقات الاقتراحات</translation>
    </message>
    <message numerus="yes">
        <source>%n minute</source>
        <extracomment>The minutes left on the timer, as spoken; &quot;%n minutes&quot; is the same text for any other count.</extracomment>
        <translation>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>دقيقة واحدة</numerusform>
            <numerusform>دقيقتان</numerusform>
            <numerusform>%n دقائق</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>دقيقة واحدة</numerusform>
            <numerusform>دقيقتان</numerusform>
            <numerusform>%n دقائق</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <extracomment>The seconds left on the timer, as spoken; &quot;%n seconds&quot; is the same text for any other count.</extracomment>
        <translation>
            <numerusform>%n ثانية</numerusform>
            <numerusform>ثانية واحدة</numerusform>
            <numerusform>ثانيتان</numerusform>
            <numerusform>%n ثوانٍ</numerusform>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانية</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n ثانية</numerusform>
            <numerusform>ثانية واحدة</numerusform>
            <numerusform>ثانيتان</numerusform>
            <numerusform>%n ثوانٍ</numerusform>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانية</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn: </source>
        <extracomment>Spoken before the name of the player whose turn it is.</extracomment>
        <translation>الدور: </translation>
    </message>
    <message>
        <source>Time is up</source>
        <extracomment>Said of the timer panel while it flashes red.</extracomment>
        <translation>انتهى الوقت</translation>
    </message>
</context>
<context>
    <name>ChooseCardsWindow</name>
    <message>
        <source>Y</source>
        <extracomment>The letter that chooses Yes on the card that has the focus, beside Y; the first letter of the word for Yes.</extracomment>
        <translation>ن</translation>
    </message>
    <message>
        <source>M</source>
        <extracomment>The letter that chooses Maybe on the card that has the focus, beside M; the first letter of the word for Maybe, or another where it is taken.</extracomment>
        <translation>ر</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The letter that chooses No on the card that has the focus, beside N; the first letter of the word for No.</extracomment>
        <translation>ل</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>An answer for one card in a partner&apos;s list of choices: the card may come.</extracomment>
        <translation>نعم</translation>
    </message>
    <message>
        <source>Maybe</source>
        <extracomment>An answer for one card in a partner&apos;s list of choices: the card may come if the other partner wants it.</extracomment>
        <translation>ربما</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>An answer for one card in a partner&apos;s list of choices: the card must not come.</extracomment>
        <translation>لا</translation>
    </message>
    <message>
        <source>I&apos;d like this</source>
        <extracomment>What Yes means, said by the partner who chooses.</extracomment>
        <translation>أرغب فيها</translation>
    </message>
    <message>
        <source>if you&apos;d like it</source>
        <extracomment>What Maybe means, said by the partner who chooses to the other.</extracomment>
        <translation>إن رغب شريكي فيها</translation>
    </message>
    <message>
        <source>not for me</source>
        <extracomment>What No means, said by the partner who chooses.</extracomment>
        <translation>لا تناسبني</translation>
    </message>
    <message numerus="yes">
        <source>None of the %n cards is for both of you.</source>
        <extracomment>The result of a round that left no card for both partners; %n is the number of the deck&apos;s game cards, ten or more.</extracomment>
        <translation>
            <numerusform>لا تناسبكما معًا أي بطاقة.</numerusform>
            <numerusform>البطاقة الوحيدة لا تناسبكما معًا.</numerusform>
            <numerusform>لا تناسبكما معًا أيٌّ من البطاقتين.</numerusform>
            <numerusform>لا تناسبكما معًا أيٌّ من البطاقات الـ%n.</numerusform>
            <numerusform>لا تناسبكما معًا أيٌّ من البطاقات الـ%n.</numerusform>
            <numerusform>لا تناسبكما معًا أيٌّ من البطاقات الـ%n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>One of the %n cards is for both of you.</source>
        <extracomment>The result of a round that left one card for both partners; %n is the number of the deck&apos;s game cards, ten or more.</extracomment>
        <translation>
            <numerusform>تناسبكما معًا بطاقة واحدة.</numerusform>
            <numerusform>البطاقة الوحيدة تناسبكما معًا.</numerusform>
            <numerusform>تناسبكما معًا بطاقة واحدة من البطاقتين.</numerusform>
            <numerusform>تناسبكما معًا بطاقة واحدة من البطاقات الـ%n.</numerusform>
            <numerusform>تناسبكما معًا بطاقة واحدة من البطاقات الـ%n.</numerusform>
            <numerusform>تناسبكما معًا بطاقة واحدة من البطاقات الـ%n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n cards are for both of you.</source>
        <extracomment>The result of a round: %1 cards (two or more) are left for both partners, of the deck&apos;s %n game cards (ten or more). It never tells which.</extracomment>
        <translation>
            <numerusform>تناسبكما معًا %1 من البطاقات الـ%n.</numerusform>
            <numerusform>تناسبكما معًا %1 من البطاقات.</numerusform>
            <numerusform>تناسبكما معًا %1 من البطاقتين.</numerusform>
            <numerusform>تناسبكما معًا %1 من البطاقات الـ%n.</numerusform>
            <numerusform>تناسبكما معًا %1 من البطاقات الـ%n.</numerusform>
            <numerusform>تناسبكما معًا %1 من البطاقات الـ%n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose Cards Together</source>
        <extracomment>The caption of the window in which each partner chooses in private which cards may come.</extracomment>
        <translation>اختيار البطاقات معًا</translation>
    </message>
    <message>
        <source>%1 chooses first. %2, please look away.</source>
        <extracomment>The first step, before anyone chooses; %1 and %2 are the partners as the names dialog names them.</extracomment>
        <translation>دور %1 في الاختيار أولًا. %2، الرجاء عدم النظر إلى الشاشة.</translation>
    </message>
    <message>
        <source>Start Choosing</source>
        <extracomment>The button of the privacy and hand-over steps: the partner named above begins to choose.</extracomment>
        <translation>بدء الاختيار</translation>
    </message>
    <message>
        <source>%1, which of these cards may come?</source>
        <extracomment>The heading over a partner&apos;s list of choices; %1 is the partner who chooses now.</extracomment>
        <translation>%1، أيّ هذه البطاقات يمكن أن تظهر؟</translation>
    </message>
    <message>
        <source>Yes: I&apos;d like this. Maybe: if you&apos;d like it. No: not for me.
Only the cards you both want are dealt, and neither of you learns what the other chose.</source>
        <extracomment>Under the heading of a partner&apos;s list of choices.</extracomment>
        <translation>نعم: أرغب فيها. ربما: إن رغب شريكي فيها. لا: لا تناسبني.
لا تُوزَّع إلا البطاقات التي تناسبكما معًا، ولا يعرف أيٌّ منكما ما اختاره الآخر.</translation>
    </message>
    <message>
        <source>Find a card</source>
        <extracomment>The search box above a long list of cards: only the cards whose text holds what is typed stay on show.</extracomment>
        <translation>البحث عن بطاقة</translation>
    </message>
    <message>
        <source>All Yes</source>
        <extracomment>Puts every card of the list at Yes.</extracomment>
        <translation>نعم للكل</translation>
    </message>
    <message>
        <source>All Maybe</source>
        <extracomment>Puts every card of the list at Maybe.</extracomment>
        <translation>ربما للكل</translation>
    </message>
    <message>
        <source>Every card of the list at Yes</source>
        <extracomment>What a screen reader says of the button that puts every card of the list at Yes.</extracomment>
        <translation>نعم لجميع بطاقات القائمة</translation>
    </message>
    <message>
        <source>Every card of the list at Maybe</source>
        <extracomment>What a screen reader says of the button that puts every card of the list at Maybe.</extracomment>
        <translation>ربما لجميع بطاقات القائمة</translation>
    </message>
    <message>
        <source>Every card of the level %1 at Yes</source>
        <extracomment>What a screen reader says of the button that puts every card of a level at Yes; %1 is the level&apos;s name as the deck gives it.</extracomment>
        <translation>نعم لجميع بطاقات المستوى %1</translation>
    </message>
    <message>
        <source>Every card of the level %1 at Maybe</source>
        <extracomment>What a screen reader says of the button that puts every card of a level at Maybe; %1 is the level&apos;s name as the deck gives it.</extracomment>
        <translation>ربما لجميع بطاقات المستوى %1</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>The button under a partner&apos;s list of choices: the partner has chosen.</extracomment>
        <translation>تم</translation>
    </message>
    <message>
        <source>Now %1 chooses. %2, please look away.</source>
        <extracomment>The step between the partners; %1 is the partner who chooses now, %2 the one who has chosen.</extracomment>
        <translation>الآن دور %1 في الاختيار. %2، الرجاء عدم النظر إلى الشاشة.</translation>
    </message>
    <message>
        <source>Play These Cards</source>
        <extracomment>The button of the result step: from the next shuffle on, games are dealt from the cards both partners allow.</extracomment>
        <translation>اللعب بهذه البطاقات</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Sample decks: %1
</source>
        <translation>مجموعات بطاقات نموذجية: %1
</translation>
    </message>
    <message>
        <source>one deck at a time, but %1 and %2 were named</source>
        <extracomment>A usage error on the terminal: %1 and %2 are the two decks named.</extracomment>
        <translation>لا تُفتح إلا مجموعة بطاقات واحدة في كل مرة، لكن ذُكرت %1 و%2</translation>
    </message>
    <message>
        <source>unknown option %1 (velarine --help lists the options)</source>
        <translation>خيار غير معروف %1 (الأمر velarine --help يسرد الخيارات)</translation>
    </message>
    <message>
        <source># The cards of Velarine, as a deck file: change them, add your own, save
# the file as, say, ours.velarine and open it with Velarine, or drop it on
# its window. One card a line; lines that start with # are comments. A game
# card that ends in a time, such as {3:00} or {0:30}, is timed. A deck holds
# %1 to %2 game cards, or none, and %3 to %4 suggestion cards, or none.
</source>
        <extracomment>The comment at the head of velarine --deck-template: every line starts with &quot;# &quot;. A deck holds %1 to %2 game cards and %3 to %4 suggestion cards.</extracomment>
        <translation># بطاقات Velarine في ملف بطاقات: غيّراها وأضيفا بطاقاتكما، ثم احفظا الملف
# باسم مثل our.velarine وافتحاه بـ Velarine أو أفلتاه على نافذته. بطاقة
# واحدة في كل سطر، والأسطر التي تبدأ بالعلامة # تعليقات. بطاقة اللعبة التي
# تنتهي بمدة، مثل {3:00} أو {0:30}، لها مؤقت. في المجموعة من %1 إلى %2 من
# بطاقات اللعبة أو لا شيء منها، ومن %3 إلى %4 من بطاقات الاقتراحات أو لا شيء.
</translation>
    </message>
    <message>
        <source>velarine: cannot write the output: %1
</source>
        <extracomment>On the terminal, when the help or the deck template cannot be written (such as to a full disk): %1 is the system&apos;s reason.</extracomment>
        <translation>velarine: تعذّرت كتابة المخرجات: %1
</translation>
    </message>
    <message>
        <source>%1 takes no argument, but %2 was named</source>
        <extracomment>A usage error on the terminal: %1 is an option such as --help, %2 the word named after it.</extracomment>
        <translation>الخيار %1 لا يأخذ وسيطًا، لكن ذُكر %2</translation>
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
        <translation>الاستخدام: velarine [خيار]... [مجموعة]
لعبة Velarine، لعبة بطاقات لشريكين.

  مجموعة           ملف فيه بطاقاتكما الخاصة، يُلعب بدل البطاقات المدمجة؛
                   والعلامة - تعني قراءته من الدخل القياسي
  -h, --help       عرض هذه المساعدة ثم الخروج
  -v, --version    عرض الإصدار ثم الخروج
  --deck-template  طباعة البطاقات المدمجة ملفَّ بطاقات، لتبدآ منه مجموعتكما
  --print-cards FILE.pdf
                   كتابة بطاقات المجموعة، أو البطاقات المدمجة، في ملف PDF كما
                   تطبعها «ملف &gt; طباعة البطاقات»، ثم الخروج
  --card-backs     مع --print-cards: صفحة للوجه الخلفي بعد كل صفحة

ملف البطاقات نص بترميز UTF-8 فيه بطاقة واحدة في كل سطر، والأسطر التي تبدأ
بالعلامة # تعليقات. يجوز أن تنتهي بطاقة اللعبة بمدتها، مثل {3:00} أو {0:30}.
السطر [suggestion cards] يبدأ بطاقات الاقتراحات، والسطر [game cards] يبدأ
بطاقات اللعبة. في المجموعة من %1 إلى %2 من بطاقات اللعبة أو لا شيء منها،
ومن %3 إلى %4 من بطاقات الاقتراحات أو لا شيء منها، وكل لعبة توزّع عشرًا
من بطاقات اللعبة فيها.

خيارات Qt الخاصة، مثل -platform و-style، تعمل كما في أي برنامج Qt.
</translation>
    </message>
    <message>
        <source>%1 needs the PDF file to write, such as %1 ours.pdf</source>
        <extracomment>A usage error on the terminal: %1 is the option, --print-cards.</extracomment>
        <translation>الخيار %1 يحتاج إلى ملف PDF يكتب فيه، مثل %1 cards.pdf</translation>
    </message>
    <message>
        <source>%1 goes with --print-cards</source>
        <extracomment>A usage error on the terminal: %1 is --card-backs; --print-cards stays as it is.</extracomment>
        <translation>الخيار %1 لا يُستعمل إلا مع --print-cards</translation>
    </message>
</context>
<context>
    <name>DeckEditor</name>
    <message>
        <source>These cards are a deck: %1 and %2.</source>
        <extracomment>Under the deck editor&apos;s text, once it is a deck: %1 is a count such as &quot;12 game cards&quot;, %2 one such as &quot;36 suggestion cards&quot;.</extracomment>
        <translation>البطاقات تصلح مجموعةً: %1 و%2.</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <extracomment>Under the deck editor&apos;s text: %1 is the line&apos;s number, %2 what is wrong with it.</extracomment>
        <translation>السطر %1: %2.</translation>
    </message>
    <message>
        <source>&amp;Use These Cards</source>
        <translation>ا&amp;ستخدام هذه البطاقات</translation>
    </message>
    <message>
        <source>&amp;Save As…</source>
        <translation>&amp;حفظ باسم…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>Edit Cards</source>
        <extracomment>The caption of the deck editor&apos;s window.</extracomment>
        <translation>تحرير البطاقات</translation>
    </message>
    <message>
        <source>Cards, one a line</source>
        <extracomment>The screen reader&apos;s name of the deck editor&apos;s text.</extracomment>
        <translation>البطاقات، واحدة في كل سطر</translation>
    </message>
    <message>
        <source>Check of the cards</source>
        <extracomment>The screen reader&apos;s name of the line under the deck editor&apos;s text.</extracomment>
        <translation>فحص البطاقات</translation>
    </message>
    <message>
        <source>The cards have changes that are not saved in a file.

Save them before the window closes?</source>
        <extracomment>Asked when the deck editor closes with changes that no file holds.</extracomment>
        <translation>في البطاقات تغييرات غير محفوظة في أي ملف.

هل تريدان حفظها قبل إغلاق النافذة؟</translation>
    </message>
</context>
<context>
    <name>Decks</name>
    <message>
        <source>the deck has only %1; it needs at least %2, or none</source>
        <extracomment>%1 is a count of cards such as &quot;3 game cards&quot;; %2 the fewest a deck may hold of them.</extracomment>
        <translation>في المجموعة %1 فقط، ويلزمها %2 على الأقل أو لا شيء منها</translation>
    </message>
    <message>
        <source>the line holds a carriage return of its own: lines end in LF or CR LF</source>
        <translation>في السطر حرف إرجاع (CR) منفرد، والأسطر تنتهي بـ LF أو CR LF</translation>
    </message>
    <message>
        <source>the line holds a control character (U+%1), which cannot be shown</source>
        <translation>في السطر حرف تحكّم (U+%1) لا يمكن عرضه</translation>
    </message>
    <message>
        <source>the card ends in {%1}, which is not a time written as {m:ss}, such as {0:30} or {3:00}</source>
        <translation>تنتهي البطاقة بـ {%1}، وهذه ليست مدة مكتوبة بالشكل {m:ss}، مثل {0:30} أو {3:00}</translation>
    </message>
    <message>
        <source>the time {%1} has more than 59 seconds</source>
        <translation>في المدة {%1} أكثر من 59 ثانية</translation>
    </message>
    <message>
        <source>the line holds a NUL byte: this is not a text file</source>
        <translation>في السطر بايت NUL، فهذا ليس ملفًّا نصيًّا</translation>
    </message>
    <message>
        <source>the line is not UTF-8 text</source>
        <translation>السطر ليس نصًّا بترميز UTF-8</translation>
    </message>
    <message>
        <source>there is no section %1: the sections are [game cards] and [suggestion cards]</source>
        <extracomment>[game cards] and [suggestion cards] are the deck file&apos;s keywords: never translated.</extracomment>
        <translation>لا يوجد قسم %1، والقسمان هما [game cards] و[suggestion cards]</translation>
    </message>
    <message>
        <source>the card has a time but no text</source>
        <translation>للبطاقة مدة لكن لا نص فيها</translation>
    </message>
    <message>
        <source>the file holds no cards</source>
        <translation>لا بطاقات في الملف</translation>
    </message>
    <message numerus="yes">
        <source>%n game card</source>
        <translation>
            <numerusform>%n من بطاقات اللعبة</numerusform>
            <numerusform>بطاقة واحدة من بطاقات اللعبة</numerusform>
            <numerusform>بطاقتان من بطاقات اللعبة</numerusform>
            <numerusform>%n من بطاقات اللعبة</numerusform>
            <numerusform>%n من بطاقات اللعبة</numerusform>
            <numerusform>%n من بطاقات اللعبة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n game cards</source>
        <translation>
            <numerusform>%n من بطاقات اللعبة</numerusform>
            <numerusform>بطاقة واحدة من بطاقات اللعبة</numerusform>
            <numerusform>بطاقتان من بطاقات اللعبة</numerusform>
            <numerusform>%n من بطاقات اللعبة</numerusform>
            <numerusform>%n من بطاقات اللعبة</numerusform>
            <numerusform>%n من بطاقات اللعبة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n suggestion card</source>
        <translation>
            <numerusform>%n من بطاقات الاقتراحات</numerusform>
            <numerusform>بطاقة واحدة من بطاقات الاقتراحات</numerusform>
            <numerusform>بطاقتان من بطاقات الاقتراحات</numerusform>
            <numerusform>%n من بطاقات الاقتراحات</numerusform>
            <numerusform>%n من بطاقات الاقتراحات</numerusform>
            <numerusform>%n من بطاقات الاقتراحات</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n suggestion cards</source>
        <translation>
            <numerusform>%n من بطاقات الاقتراحات</numerusform>
            <numerusform>بطاقة واحدة من بطاقات الاقتراحات</numerusform>
            <numerusform>بطاقتان من بطاقات الاقتراحات</numerusform>
            <numerusform>%n من بطاقات الاقتراحات</numerusform>
            <numerusform>%n من بطاقات الاقتراحات</numerusform>
            <numerusform>%n من بطاقات الاقتراحات</numerusform>
        </translation>
    </message>
    <message>
        <source>Velarine opens one deck at a time: drop a single deck file.<byte value="xd"/><byte value="xd"/>The game keeps the cards it had.</source>
        <translation>لا يفتح Velarine إلا مجموعة بطاقات واحدة في كل مرة، فأفلتا ملف بطاقات واحدًا فقط.<byte value="xd"/><byte value="xd"/>تبقى اللعبة على بطاقاتها السابقة.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>هذا ليس ملفًّا عاديًّا</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>لا يوجد ملف بهذا الاسم</translation>
    </message>
    <message>
        <source>it may not be read (permission denied)</source>
        <translation>لا يُسمح بقراءة هذا الملف (الإذن مرفوض)</translation>
    </message>
    <message>
        <source>a part of its path is not a folder</source>
        <translation>جزء من مسار الملف ليس مجلدًا</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <extracomment>%1 is the system&apos;s own description of the error.</extracomment>
        <translation>تتعذّر قراءة الملف (%1)</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>هذا مجلد وليس ملفًّا</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>هذا أنبوب مسمّى وليس ملفًّا</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>هذا جهاز وليس ملفًّا</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is the line&apos;s number in the deck file, %2 what is wrong with it.</extracomment>
        <translation>السطر %1: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be used as a deck.<byte value="xd"/><byte value="xd"/>%2.<byte value="xd"/><byte value="xd"/>The game keeps the cards it had.</source>
        <extracomment>%1 is the file&apos;s name, %2 what is wrong with it (its first letter made a capital).</extracomment>
        <translation>لا يمكن استخدام الملف «%1» مجموعةَ بطاقات.<byte value="xd"/><byte value="xd"/>%2.<byte value="xd"/><byte value="xd"/>تبقى اللعبة على بطاقاتها السابقة.</translation>
    </message>
    <message>
        <source>velarine: cannot use the deck %1: %2</source>
        <extracomment>On the terminal: %1 is the deck file&apos;s path, %2 what is wrong with it.</extracomment>
        <translation>velarine: تعذّر استخدام مجموعة البطاقات %1: %2</translation>
    </message>
    <message>
        <source>the time {%1} is too long: a card&apos;s time is at most {%2}</source>
        <translation>المدة {%1} أطول مما ينبغي، فأقصى مدة للبطاقة {%2}</translation>
    </message>
    <message>
        <source>the time {%1} is too short: a card&apos;s time is at least {%2}</source>
        <translation>المدة {%1} أقصر مما ينبغي، فأقل مدة للبطاقة {%2}</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB</source>
        <extracomment>%1 is the largest deck file&apos;s size in mebibytes (1024 x 1024 bytes).</extracomment>
        <translation>حجم الملف أكبر من %1 ميبيبايت</translation>
    </message>
    <message numerus="yes">
        <source>a deck holds at most %n suggestion cards</source>
        <translation>
            <numerusform>أقصى ما تضمه المجموعة %n من بطاقات الاقتراحات</numerusform>
            <numerusform>أقصى ما تضمه المجموعة بطاقة واحدة من بطاقات الاقتراحات</numerusform>
            <numerusform>أقصى ما تضمه المجموعة بطاقتان من بطاقات الاقتراحات</numerusform>
            <numerusform>أقصى ما تضمه المجموعة %n من بطاقات الاقتراحات</numerusform>
            <numerusform>أقصى ما تضمه المجموعة %n من بطاقات الاقتراحات</numerusform>
            <numerusform>أقصى ما تضمه المجموعة %n من بطاقات الاقتراحات</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a deck holds at most %n game cards</source>
        <translation>
            <numerusform>أقصى ما تضمه المجموعة %n من بطاقات اللعبة</numerusform>
            <numerusform>أقصى ما تضمه المجموعة بطاقة واحدة من بطاقات اللعبة</numerusform>
            <numerusform>أقصى ما تضمه المجموعة بطاقتان من بطاقات اللعبة</numerusform>
            <numerusform>أقصى ما تضمه المجموعة %n من بطاقات اللعبة</numerusform>
            <numerusform>أقصى ما تضمه المجموعة %n من بطاقات اللعبة</numerusform>
            <numerusform>أقصى ما تضمه المجموعة %n من بطاقات اللعبة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the card has %n characters; a card has at most %1</source>
        <extracomment>%n is the card&apos;s length; %1 the most a card may hold, said without a noun.</extracomment>
        <translation>
            <numerusform>عدد حروف البطاقة %n، والحد الأقصى للبطاقة %1</numerusform>
            <numerusform>في البطاقة حرف واحد، والحد الأقصى للبطاقة %1</numerusform>
            <numerusform>في البطاقة حرفان، والحد الأقصى للبطاقة %1</numerusform>
            <numerusform>عدد حروف البطاقة %n، والحد الأقصى للبطاقة %1</numerusform>
            <numerusform>عدد حروف البطاقة %n، والحد الأقصى للبطاقة %1</numerusform>
            <numerusform>عدد حروف البطاقة %n، والحد الأقصى للبطاقة %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Velarine decks (*.velarine)</source>
        <extracomment>A file dialog&apos;s filter: keep &quot;(*.velarine)&quot; as it is.</extracomment>
        <translation>مجموعات Velarine (*.velarine)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter: keep &quot;(*)&quot; as it is.</extracomment>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>Open Deck</source>
        <extracomment>The caption of the file dialog of File &gt; Open Deck.</extracomment>
        <translation>فتح مجموعة</translation>
    </message>
    <message>
        <source>Save Deck As</source>
        <extracomment>The caption of the file dialog that saves the cards as a deck file.</extracomment>
        <translation>حفظ المجموعة باسم</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>القرص ممتلئ</translation>
    </message>
    <message>
        <source>the folder may not be written to (permission denied)</source>
        <translation>لا يُسمح بالكتابة في المجلد (الإذن مرفوض)</translation>
    </message>
    <message>
        <source>the disk may only be read</source>
        <translation>القرص للقراءة فقط</translation>
    </message>
    <message>
        <source>there is no such folder</source>
        <translation>لا يوجد مجلد بهذا الاسم</translation>
    </message>
    <message>
        <source>it cannot be written (%1)</source>
        <extracomment>%1 is the system&apos;s own description of the error.</extracomment>
        <translation>تتعذّر كتابة الملف (%1)</translation>
    </message>
    <message>
        <source>The cards could not be saved as &quot;%1&quot;.<byte value="xd"/><byte value="xd"/>%2.<byte value="xd"/><byte value="xd"/>A file that was there is as it was.</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be written (its first letter made a capital).</extracomment>
        <translation>تعذّر حفظ البطاقات باسم «%1».<byte value="xd"/><byte value="xd"/>%2.<byte value="xd"/><byte value="xd"/>وإن كان هناك ملف بهذا الاسم، فلم يتغيّر.</translation>
    </message>
    <message>
        <source>the level has no name: a level is written as [game cards: gentle]</source>
        <extracomment>[game cards: gentle] is the deck file&apos;s way to name a level; &quot;game cards&quot; is a keyword, never translated.</extracomment>
        <translation>المستوى بلا اسم: يُكتب المستوى هكذا [game cards: gentle]</translation>
    </message>
    <message>
        <source>the level %1 is given twice</source>
        <translation>المستوى %1 مذكور مرتين</translation>
    </message>
    <message>
        <source>a deck has at most %1 levels</source>
        <translation>أقصى ما تضمه المجموعة %1 من المستويات</translation>
    </message>
    <message>
        <source>the level %1 has no cards</source>
        <translation>المستوى %1 بلا بطاقات</translation>
    </message>
    <message>
        <source>The cards could not be saved as &quot;%1&quot;.<byte value="xd"/><byte value="xd"/>%2.</source>
        <extracomment>No file stood under that name before: %1 is the file&apos;s name, %2 why it could not be written (its first letter made a capital).</extracomment>
        <translation>تعذّر حفظ البطاقات باسم «%1».<byte value="xd"/><byte value="xd"/>%2.</translation>
    </message>
    <message>
        <source>velarine: reading the deck from the terminal; end it with Ctrl-D at the start of a line</source>
        <extracomment>On the terminal, when &quot;velarine -&quot; reads the deck from the keyboard. Ctrl-D is the key that ends it, named as the language&apos;s keyboards name it.</extracomment>
        <translation>velarine: تُقرأ مجموعة البطاقات من الطرفية؛ أنهِياها بالضغط على Ctrl-D في أول السطر</translation>
    </message>
    <message>
        <source>the line is not UTF-16 text</source>
        <translation>السطر ليس نصًّا بترميز UTF-16</translation>
    </message>
    <message>
        <source>the file is UTF-16 without a byte-order mark: save it as UTF-8</source>
        <extracomment>A byte-order mark is the invisible character that tells the byte order of a UTF-16 file.</extracomment>
        <translation>الملف بترميز UTF-16 بلا علامة ترتيب البايتات (BOM)، فاحفظاه بترميز UTF-8</translation>
    </message>
</context>
<context>
    <name>GameCards</name>
    <message>
        <source>Sit face to face and hold hands. Tell your partner the five things you admire most about them.</source>
        <translation>اجلسا وجهًا لوجه وتشابكا الأيدي، ثم أخبر شريكك بالأشياء الخمسة التي تُعجبك فيه أكثر من سواها.</translation>
    </message>
    <message>
        <source>Sit face to face and hold hands. Tell your partner which of their features you find most attractive, and why.</source>
        <translation>اجلسا وجهًا لوجه وتشابكا الأيدي، ثم أخبر شريكك أيّ ملامحه تجذبك أكثر من سواها، ولماذا.</translation>
    </message>
    <message>
        <source>Both of you: sit face to face, a hand over each other&apos;s heart, eyes closed, and breathe slowly until your breathing is one. Then lower your hands, open your eyes and keep breathing together a while.</source>
        <translation>هذه البطاقة لكما معًا: اجلسا وجهًا لوجه، ولتكن يد كلٍّ منكما على قلب الآخر، وأغمضا أعينكما، وتنفّسا ببطء حتى يصير نفَسكما واحدًا. ثم أنزلا أيديكما، وافتحا أعينكما، وواصلا التنفّس بإيقاع واحد برهةً.</translation>
    </message>
    <message>
        <source>Kiss your partner gently, starting at the forehead and moving slowly downwards, until they say stop.</source>
        <translation>قبّل شريكك برقّة؛ ابدأ من الجبين وانزل ببطء شيئًا فشيئًا، حتى يطلب منك أن تتوقف.</translation>
    </message>
    <message>
        <source>Sit face to face and tell your partner the most attractive thing they have ever done for you.</source>
        <translation>اجلسا وجهًا لوجه، ثم أخبر شريكك بأروع ما فعله من أجلك على الإطلاق.</translation>
    </message>
    <message>
        <source>Stand face to face and caress your partner gently with just your fingertips, lingering wherever they like it most.</source>
        <translation>قفا وجهًا لوجه، وداعب شريكك برفق بأطراف أصابعك وحدها، وتمهّل حيث يحبّ ذلك أكثر.</translation>
    </message>
    <message numerus="yes">
        <source>Kiss your partner&apos;s lips gently and tenderly for %n seconds.</source>
        <extracomment>%n is the card&apos;s time in seconds, from the timed-card table (30).</extracomment>
        <translation>
            <numerusform>قبّل شفتَي شريكك برقّة وحنان لمدة %n ثانية.</numerusform>
            <numerusform>قبّل شفتَي شريكك برقّة وحنان لمدة ثانية واحدة.</numerusform>
            <numerusform>قبّل شفتَي شريكك برقّة وحنان لمدة ثانيتين.</numerusform>
            <numerusform>قبّل شفتَي شريكك برقّة وحنان لمدة %n ثوانٍ.</numerusform>
            <numerusform>قبّل شفتَي شريكك برقّة وحنان لمدة %n ثانية.</numerusform>
            <numerusform>قبّل شفتَي شريكك برقّة وحنان لمدة %n ثانية.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stand holding each other close, and tell each other several times that you love each other.</source>
        <translation>قفا في عناق دافئ، وتبادلا كلمة «أحبّك» مرّات عدّة.</translation>
    </message>
    <message>
        <source>While kissing your partner&apos;s ear, whisper what they do that excites you most.</source>
        <translation>وأنت تقبّل أذن شريكك، اهمس له بما يفعله فيثيرك أكثر من أي شيء آخر.</translation>
    </message>
    <message>
        <source>Stand holding each other with your eyes closed, and sway slowly together to your partner&apos;s rhythm.</source>
        <translation>تعانقا وقوفًا وأعينكما مغمضة، وتمايل مع شريكك ببطء على إيقاعه.</translation>
    </message>
    <message numerus="yes">
        <source>(at least %n minutes)</source>
        <extracomment>Follows the text of a card timed in whole minutes, after a space; %n is its time in minutes (3).</extracomment>
        <translation>
            <numerusform>(%n دقيقة على الأقل)</numerusform>
            <numerusform>(دقيقة واحدة على الأقل)</numerusform>
            <numerusform>(دقيقتان على الأقل)</numerusform>
            <numerusform>(%n دقائق على الأقل)</numerusform>
            <numerusform>(%n دقيقة على الأقل)</numerusform>
            <numerusform>(%n دقيقة على الأقل)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Velarine Version %1</source>
        <extracomment>The caption of the main window and of every message box; %1 is the version, such as 3.0.</extracomment>
        <translation>Velarine، الإصدار %1</translation>
    </message>
    <message>
        <source>Suggestion Card</source>
        <extracomment>The heading over the heart window: one suggestion card is shown.</extracomment>
        <translation>بطاقة اقتراح</translation>
    </message>
    <message>
        <source>Suggestion Cards</source>
        <extracomment>The main window&apos;s caption while the suggestion cards are shown.</extracomment>
        <translation>بطاقات الاقتراحات</translation>
    </message>
    <message>
        <source>Instructions</source>
        <extracomment>The heading over the open instructions panel.</extracomment>
        <translation>طريقة اللعب</translation>
    </message>
    <message>
        <source>About          Velarine</source>
        <extracomment>The heading over the open about panel: the word, a wide gap, the program&apos;s name.</extracomment>
        <translation>حول          Velarine</translation>
    </message>
    <message>
        <source>&amp;Shuffle Cards</source>
        <extracomment>Button with an access key: deals the cards in a new order.</extracomment>
        <translation>&amp;خلط البطاقات</translation>
    </message>
    <message>
        <source>Start Timer</source>
        <extracomment>Button without an access key: starts the card&apos;s countdown.</extracomment>
        <translation>بدء المؤقت</translation>
    </message>
    <message>
        <source>Timer</source>
        <extracomment>The caption of the panel that holds the countdown (noun).</extracomment>
        <translation>المؤقت</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu title.</extracomment>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Card Set</source>
        <extracomment>Menu title: which cards the heart button reveals, the game cards or the suggestion cards.</extracomment>
        <translation>&amp;بطاقات</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu title.</extracomment>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>File menu: deals afresh and forgets the names.</extracomment>
        <translation>&amp;لعبة جديدة</translation>
    </message>
    <message>
        <source>&amp;Choose Player Names</source>
        <extracomment>File menu: opens the dialog where the two players enter their names.</extracomment>
        <translation>&amp;إدخال الاسمين</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>File menu: ends the program.</extracomment>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Suggestion Cards</source>
        <extracomment>Card Set menu: shows the suggestion cards.</extracomment>
        <translation>&amp;بطاقات الاقتراحات</translation>
    </message>
    <message>
        <source>&amp;Game Cards</source>
        <extracomment>Card Set menu: back to the game&apos;s cards.</extracomment>
        <translation>بطاقات &amp;اللعبة</translation>
    </message>
    <message>
        <source>In&amp;fo</source>
        <extracomment>Help menu: shows the title picture again.</extracomment>
        <translation>&amp;معلومات</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <extracomment>Help menu: opens the instructions panel.</extracomment>
        <translation>&amp;طريقة اللعب</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Help menu: opens the panel about the program.</extracomment>
        <translation>&amp;حول البرنامج</translation>
    </message>
    <message>
        <source>&amp;Print Cards…</source>
        <extracomment>File menu: a preview of the cards in use, to print them or save them as a PDF file and cut them out.</extracomment>
        <translation>&amp;طباعة البطاقات…</translation>
    </message>
    <message>
        <source>&amp;Open Deck…</source>
        <extracomment>File menu: chooses a deck file whose cards the game plays with.</extracomment>
        <translation>&amp;فتح مجموعة…</translation>
    </message>
    <message>
        <source>&amp;Edit Cards…</source>
        <extracomment>File menu: opens a window where the players write and change the cards in use.</extracomment>
        <translation>&amp;تحرير البطاقات…</translation>
    </message>
    <message>
        <source>&amp;Save Deck As…</source>
        <extracomment>File menu: writes the cards in use to a deck file the players name.</extracomment>
        <translation>&amp;حفظ المجموعة باسم…</translation>
    </message>
    <message>
        <source>&amp;Pass This Card</source>
        <extracomment>Card Set menu: the card on show goes without a word, and the same player gets another.</extracomment>
        <translation>&amp;تخطي هذه البطاقة</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <extracomment>Card Set menu: the submenu of the deck&apos;s levels, such as gentle, warm and hot.</extracomment>
        <translation>ال&amp;مستويات</translation>
    </message>
    <message>
        <source>&amp;Warm Up Slowly</source>
        <extracomment>Levels submenu: a game&apos;s cards come in the order of their levels, the first level&apos;s first.</extracomment>
        <translation>&amp;تدرّج على مهل</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <extracomment>Levels submenu: one level of the deck, %1 being the name the deck gives it, such as &quot;gentle&quot;.</extracomment>
        <translation>المستوى: %1</translation>
    </message>
    <message>
        <source>&amp;Choose Cards Together…</source>
        <extracomment>Card Set menu: opens a window in which each partner in turn, while the other looks away, answers yes, maybe or no for every game card; only the cards both want are dealt.</extracomment>
        <translation>ا&amp;ختيار البطاقات معًا…</translation>
    </message>
    <message>
        <source>&amp;Forget Our Choices</source>
        <extracomment>Card Set menu: the cards chosen together are forgotten, and the whole deck is dealt again.</extracomment>
        <translation>&amp;نسيان اختياراتنا</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Please type a name for player1</source>
        <translation>يُرجى كتابة اسم اللاعب 1</translation>
    </message>
    <message>
        <source>Please type a name for player2</source>
        <translation>يُرجى كتابة اسم اللاعب 2</translation>
    </message>
    <message>
        <source>The Current Game is already in progress<byte value="xd"/><byte value="xd"/>If you want to start a new game select<byte value="xd"/>&quot;New Game&quot; from the File menu</source>
        <extracomment>&quot;New Game&quot; and &quot;File&quot; are the menu item and the menu as the window shows them.</extracomment>
        <translation>اللعبة الحالية ما زالت جارية.<byte value="xd"/><byte value="xd"/>إن أردتما بدء لعبة جديدة، فاختارا<byte value="xd"/>«لعبة جديدة» من قائمة «ملف».</translation>
    </message>
    <message>
        <source>Click on the &quot;Shuffle Cards&quot; button to shuffle the cards.<byte value="xd"/>Then click on the heart button to reveal the cards.</source>
        <extracomment>&quot;Shuffle Cards&quot; is the button as the window shows it.</extracomment>
        <translation>انقرا على زر «خلط البطاقات» لخلطها.<byte value="xd"/>ثم انقرا على زر القلب لكشف البطاقات.</translation>
    </message>
    <message>
        <source>Congratulations, you have shared all ten cards!<byte value="xd"/><byte value="xd"/>I hope it has ignited that spark in you!<byte value="xd"/>Use me often to keep the Love fires burning!</source>
        <extracomment>The closing message after the last card of a game; its first line is a heading.</extracomment>
        <translation>تهانينا، لقد تشاركتما البطاقات العشر كلها!<byte value="xd"/><byte value="xd"/>أرجو أن تكون اللعبة قد أشعلت فيكما تلك الشرارة!<byte value="xd"/>عودا إليّ كثيرًا لتبقى نار الحب متّقدة!</translation>
    </message>
    <message numerus="yes">
        <source>The checked levels hold only %n card, with the cards of no level.<byte value="xd"/><byte value="xd"/>A game needs %1: check more levels in the Card Set menu.</source>
        <extracomment>Shown by the shuffle when the levels checked in the Card Set menu hold too few cards for a game; %1 is the count needed.</extracomment>
        <translation>
            <numerusform>لا تضم المستويات المحددة والبطاقات التي لا مستوى لها معًا أي بطاقة.<byte value="xd"/><byte value="xd"/>تحتاج اللعبة إلى %1: حدِّدا مستويات أكثر في قائمة «بطاقات».</numerusform>
            <numerusform>لا تضم المستويات المحددة والبطاقات التي لا مستوى لها معًا إلا بطاقة واحدة.<byte value="xd"/><byte value="xd"/>تحتاج اللعبة إلى %1: حدِّدا مستويات أكثر في قائمة «بطاقات».</numerusform>
            <numerusform>لا تضم المستويات المحددة والبطاقات التي لا مستوى لها معًا إلا بطاقتين.<byte value="xd"/><byte value="xd"/>تحتاج اللعبة إلى %1: حدِّدا مستويات أكثر في قائمة «بطاقات».</numerusform>
            <numerusform>لا تضم المستويات المحددة والبطاقات التي لا مستوى لها معًا إلا %n بطاقات.<byte value="xd"/><byte value="xd"/>تحتاج اللعبة إلى %1: حدِّدا مستويات أكثر في قائمة «بطاقات».</numerusform>
            <numerusform>لا تضم المستويات المحددة والبطاقات التي لا مستوى لها معًا إلا %n بطاقة.<byte value="xd"/><byte value="xd"/>تحتاج اللعبة إلى %1: حدِّدا مستويات أكثر في قائمة «بطاقات».</numerusform>
            <numerusform>لا تضم المستويات المحددة والبطاقات التي لا مستوى لها معًا إلا %n بطاقة.<byte value="xd"/><byte value="xd"/>تحتاج اللعبة إلى %1: حدِّدا مستويات أكثر في قائمة «بطاقات».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The checked levels hold only %n cards, with the cards of no level.<byte value="xd"/><byte value="xd"/>A game needs %1: check more levels in the Card Set menu.</source>
        <translation>
            <numerusform>لا تضم المستويات المحددة والبطاقات التي لا مستوى لها معًا أي بطاقة.<byte value="xd"/><byte value="xd"/>تحتاج اللعبة إلى %1: حدِّدا مستويات أكثر في قائمة «بطاقات».</numerusform>
            <numerusform>لا تضم المستويات المحددة والبطاقات التي لا مستوى لها معًا إلا بطاقة واحدة.<byte value="xd"/><byte value="xd"/>تحتاج اللعبة إلى %1: حدِّدا مستويات أكثر في قائمة «بطاقات».</numerusform>
            <numerusform>لا تضم المستويات المحددة والبطاقات التي لا مستوى لها معًا إلا بطاقتين.<byte value="xd"/><byte value="xd"/>تحتاج اللعبة إلى %1: حدِّدا مستويات أكثر في قائمة «بطاقات».</numerusform>
            <numerusform>لا تضم المستويات المحددة والبطاقات التي لا مستوى لها معًا إلا %n بطاقات.<byte value="xd"/><byte value="xd"/>تحتاج اللعبة إلى %1: حدِّدا مستويات أكثر في قائمة «بطاقات».</numerusform>
            <numerusform>لا تضم المستويات المحددة والبطاقات التي لا مستوى لها معًا إلا %n بطاقة.<byte value="xd"/><byte value="xd"/>تحتاج اللعبة إلى %1: حدِّدا مستويات أكثر في قائمة «بطاقات».</numerusform>
            <numerusform>لا تضم المستويات المحددة والبطاقات التي لا مستوى لها معًا إلا %n بطاقة.<byte value="xd"/><byte value="xd"/>تحتاج اللعبة إلى %1: حدِّدا مستويات أكثر في قائمة «بطاقات».</numerusform>
        </translation>
    </message>
    <message>
        <source>Every card of this game was passed: the game is over.<byte value="xd"/><byte value="xd"/>Shuffle the cards for a new game.</source>
        <extracomment>The closing message of a game whose every card was passed, none carried out.</extracomment>
        <translation>تخطّيتما كل بطاقات هذه اللعبة، فانتهت.<byte value="xd"/><byte value="xd"/>اخلطا البطاقات لبدء لعبة جديدة.</translation>
    </message>
    <message numerus="yes">
        <source>Congratulations, you have shared the one card of this game!<byte value="xd"/><byte value="xd"/>I hope it has ignited that spark in you!<byte value="xd"/>Use me often to keep the Love fires burning!</source>
        <extracomment>The closing message after the last card of a game that passes made shorter than ten cards; its first line is a heading.</extracomment>
        <translation>
            <numerusform>تهانينا، لقد تشاركتما البطاقة الوحيدة في هذه اللعبة!<byte value="xd"/><byte value="xd"/>أرجو أن تكون اللعبة قد أشعلت فيكما تلك الشرارة!<byte value="xd"/>عودا إليّ كثيرًا لتبقى نار الحب متّقدة!</numerusform>
            <numerusform>تهانينا، لقد تشاركتما البطاقة الوحيدة في هذه اللعبة!<byte value="xd"/><byte value="xd"/>أرجو أن تكون اللعبة قد أشعلت فيكما تلك الشرارة!<byte value="xd"/>عودا إليّ كثيرًا لتبقى نار الحب متّقدة!</numerusform>
            <numerusform>تهانينا، لقد تشاركتما البطاقة الوحيدة في هذه اللعبة!<byte value="xd"/><byte value="xd"/>أرجو أن تكون اللعبة قد أشعلت فيكما تلك الشرارة!<byte value="xd"/>عودا إليّ كثيرًا لتبقى نار الحب متّقدة!</numerusform>
            <numerusform>تهانينا، لقد تشاركتما البطاقة الوحيدة في هذه اللعبة!<byte value="xd"/><byte value="xd"/>أرجو أن تكون اللعبة قد أشعلت فيكما تلك الشرارة!<byte value="xd"/>عودا إليّ كثيرًا لتبقى نار الحب متّقدة!</numerusform>
            <numerusform>تهانينا، لقد تشاركتما البطاقة الوحيدة في هذه اللعبة!<byte value="xd"/><byte value="xd"/>أرجو أن تكون اللعبة قد أشعلت فيكما تلك الشرارة!<byte value="xd"/>عودا إليّ كثيرًا لتبقى نار الحب متّقدة!</numerusform>
            <numerusform>تهانينا، لقد تشاركتما البطاقة الوحيدة في هذه اللعبة!<byte value="xd"/><byte value="xd"/>أرجو أن تكون اللعبة قد أشعلت فيكما تلك الشرارة!<byte value="xd"/>عودا إليّ كثيرًا لتبقى نار الحب متّقدة!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Congratulations, you have shared all %n cards of this game!<byte value="xd"/><byte value="xd"/>I hope it has ignited that spark in you!<byte value="xd"/>Use me often to keep the Love fires burning!</source>
        <translation>
            <numerusform>تهانينا، لقد تشاركتما كل بطاقات هذه اللعبة!<byte value="xd"/><byte value="xd"/>أرجو أن تكون اللعبة قد أشعلت فيكما تلك الشرارة!<byte value="xd"/>عودا إليّ كثيرًا لتبقى نار الحب متّقدة!</numerusform>
            <numerusform>تهانينا، لقد تشاركتما البطاقة الوحيدة في هذه اللعبة!<byte value="xd"/><byte value="xd"/>أرجو أن تكون اللعبة قد أشعلت فيكما تلك الشرارة!<byte value="xd"/>عودا إليّ كثيرًا لتبقى نار الحب متّقدة!</numerusform>
            <numerusform>تهانينا، لقد تشاركتما بطاقتَي هذه اللعبة كلتيهما!<byte value="xd"/><byte value="xd"/>أرجو أن تكون اللعبة قد أشعلت فيكما تلك الشرارة!<byte value="xd"/>عودا إليّ كثيرًا لتبقى نار الحب متّقدة!</numerusform>
            <numerusform>تهانينا، لقد تشاركتما %n بطاقات هي كل بطاقات هذه اللعبة!<byte value="xd"/><byte value="xd"/>أرجو أن تكون اللعبة قد أشعلت فيكما تلك الشرارة!<byte value="xd"/>عودا إليّ كثيرًا لتبقى نار الحب متّقدة!</numerusform>
            <numerusform>تهانينا، لقد تشاركتما %n بطاقة هي كل بطاقات هذه اللعبة!<byte value="xd"/><byte value="xd"/>أرجو أن تكون اللعبة قد أشعلت فيكما تلك الشرارة!<byte value="xd"/>عودا إليّ كثيرًا لتبقى نار الحب متّقدة!</numerusform>
            <numerusform>تهانينا، لقد تشاركتما %n بطاقة هي كل بطاقات هذه اللعبة!<byte value="xd"/><byte value="xd"/>أرجو أن تكون اللعبة قد أشعلت فيكما تلك الشرارة!<byte value="xd"/>عودا إليّ كثيرًا لتبقى نار الحب متّقدة!</numerusform>
        </translation>
    </message>
    <message>
        <source>No card is for both of you, so there is nothing to deal.<byte value="xd"/><byte value="xd"/>Choose &quot;Choose Cards Together…&quot; in the Card Set menu again,<byte value="xd"/>or &quot;Forget Our Choices&quot; to play with the whole deck.</source>
        <extracomment>Shown by the shuffle when no card was left for both partners by &quot;Choose Cards Together…&quot;; the quoted words are the Card Set menu&apos;s items as the window shows them.</extracomment>
        <translation>لا توجد بطاقة تناسبكما معًا، فلا شيء يُوزَّع.<byte value="xd"/><byte value="xd"/>اختارا «اختيار البطاقات معًا…» من قائمة «بطاقات» مرة أخرى،<byte value="xd"/>أو «نسيان اختياراتنا» لتلعبا بمجموعة البطاقات كلها.</translation>
    </message>
    <message>
        <source>None of the cards for both of you is in the checked levels,<byte value="xd"/>so there is nothing to deal.<byte value="xd"/><byte value="xd"/>Check more levels in the Card Set menu,<byte value="xd"/>or choose &quot;Forget Our Choices&quot; to play with the whole deck.</source>
        <extracomment>Shown by the shuffle when the cards left for both partners by &quot;Choose Cards Together…&quot; all lie in levels left unchecked; the quoted words are the Card Set menu&apos;s item as the window shows it.</extracomment>
        <translation>لا توجد أي بطاقة من البطاقات التي تناسبكما معًا في المستويات المحددة،<byte value="xd"/>فلا شيء يُوزَّع.<byte value="xd"/><byte value="xd"/>حدّدا مستويات أخرى في قائمة «بطاقات»،<byte value="xd"/>أو اختارا «نسيان اختياراتنا» لتلعبا بمجموعة البطاقات كلها.</translation>
    </message>
    <message>
        <source>A new deck has come: the cards you chose together were cards<byte value="xd"/>of the deck before, so this game is dealt from the whole deck.<byte value="xd"/><byte value="xd"/>&quot;Choose Cards Together…&quot; in the Card Set menu chooses<byte value="xd"/>among the new cards.</source>
        <extracomment>Shown once, at the first shuffle after a new deck came: the cards the partners had chosen together were cards of the deck before. The quoted words are the Card Set menu&apos;s item as the window shows it.</extracomment>
        <translation>تغيّرت مجموعة البطاقات: البطاقات التي اخترتماها معًا<byte value="xd"/>كانت من المجموعة السابقة، لذا تُوزَّع هذه اللعبة من المجموعة الجديدة كلها.<byte value="xd"/><byte value="xd"/>يتيح لكما «اختيار البطاقات معًا…» من قائمة «بطاقات»<byte value="xd"/>الاختيار من بين البطاقات الجديدة.</translation>
    </message>
</context>
<context>
    <name>PlayerNamesDialog</name>
    <message>
        <source>Choose Players Names</source>
        <extracomment>The names dialog&apos;s caption.</extracomment>
        <translation>إدخال الاسمين</translation>
    </message>
    <message>
        <source>Player 1 will be first when the game begins</source>
        <extracomment>The dialog&apos;s heading, on one line above the name boxes.</extracomment>
        <translation>الدور الأول للاعب 1 عند انطلاق اللعبة</translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>The button that keeps both names.</extracomment>
        <translation>موافق</translation>
    </message>
    <message>
        <source>The name of the player who begins, at most 20 characters</source>
        <translation>اسم اللاعب الذي يبدأ، 20 حرفًا على الأكثر</translation>
    </message>
    <message>
        <source>The name of the other player, at most 20 characters</source>
        <translation>اسم اللاعب الآخر، 20 حرفًا على الأكثر</translation>
    </message>
    <message>
        <source>Keeps both names</source>
        <translation>يحفظ الاسمين</translation>
    </message>
    <message>
        <source>Player 1</source>
        <comment>label</comment>
        <extracomment>Before the first name box.</extracomment>
        <translation>اللاعب 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <comment>label</comment>
        <extracomment>Before the second name box.</extracomment>
        <translation>اللاعب 2</translation>
    </message>
    <message>
        <source>Player 1</source>
        <comment>accessible name</comment>
        <extracomment>What a screen reader calls the first name box.</extracomment>
        <translation>اللاعب 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <comment>accessible name</comment>
        <extracomment>What a screen reader calls the second name box.</extracomment>
        <translation>اللاعب 2</translation>
    </message>
</context>
<context>
    <name>PrintCards</name>
    <message>
        <source>The cards could not be printed to %1:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Any file that was there before is left as it was.</source>
        <extracomment>A message box after a print to a PDF file failed: %1 is the file, %2 why (its first letter made a capital).</extracomment>
        <translation>تعذّرت طباعة البطاقات في الملف %1:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>وإن كان هناك ملف بهذا الاسم، فلم يتغيّر.</translation>
    </message>
    <message>
        <source>The printer could not print the cards.</source>
        <extracomment>A message box after the printer refused the cards.</extracomment>
        <translation>تعذّر على الطابعة طباعة البطاقات.</translation>
    </message>
    <message>
        <source>Velarine cards</source>
        <extracomment>The name of the printed document, as a printer&apos;s queue shows it.</extracomment>
        <translation>بطاقات Velarine</translation>
    </message>
    <message>
        <source>Print Cards</source>
        <extracomment>The print preview&apos;s caption.</extracomment>
        <translation>طباعة البطاقات</translation>
    </message>
    <message>
        <source>Card &amp;Backs</source>
        <extracomment>A switch in the print preview&apos;s tool bar: a page of heart backs after every page of cards.</extracomment>
        <translation>&amp;الوجه الخلفي للبطاقات</translation>
    </message>
    <message>
        <source>A page of hearts after every page of cards, for printing on both sides of the paper</source>
        <extracomment>The tool tip of &quot;Card Backs&quot; in the print preview.</extracomment>
        <translation>صفحة من القلوب بعد كل صفحة من البطاقات، للطباعة على وجهي الورقة</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <extracomment>Why a PDF file of the cards could not be made; said after &quot;The cards could not be printed to ...&quot;.</extracomment>
        <translation>تعذّر رسم الصفحات</translation>
    </message>
    <message numerus="yes">
        <source>The pages chosen hold none of the cards: they fill %n pages.</source>
        <extracomment>A message box after the print dialog chose pages beyond the last: %n is how many pages the cards fill.</extracomment>
        <translation>
            <numerusform>لا تقع أي بطاقة في الصفحات المختارة، فالبطاقات لا تملأ أي صفحة.</numerusform>
            <numerusform>لا تقع أي بطاقة في الصفحات المختارة، فالبطاقات لا تملأ إلا صفحة واحدة.</numerusform>
            <numerusform>لا تقع أي بطاقة في الصفحات المختارة، فالبطاقات لا تملأ إلا صفحتين.</numerusform>
            <numerusform>لا تقع أي بطاقة في الصفحات المختارة، فالبطاقات لا تملأ إلا %n صفحات.</numerusform>
            <numerusform>لا تقع أي بطاقة في الصفحات المختارة، فالبطاقات لا تملأ إلا %n صفحة.</numerusform>
            <numerusform>لا تقع أي بطاقة في الصفحات المختارة، فالبطاقات لا تملأ إلا %n صفحة.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cards could not be printed to %1:<byte value="xd"/>%2</source>
        <extracomment>A message box after a print to a new PDF file failed: %1 is the file, %2 why (its first letter made a capital).</extracomment>
        <translation>تعذّرت طباعة البطاقات في الملف %1:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>velarine: cannot print the cards to %1: %2</source>
        <extracomment>On the terminal, after velarine --print-cards failed: %1 is the PDF file&apos;s path, %2 why.</extracomment>
        <translation>velarine: تعذّرت طباعة البطاقات في الملف %1: %2</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>ScreenSaver</name>
    <message>
        <source>A timed card is being played</source>
        <extracomment>The reason the screen saver is held off, as the desktop may show it.</extracomment>
        <translation>تُلعب الآن بطاقة لها مؤقت</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Intro</source>
        <extracomment>The splash window&apos;s caption, which its frameless window never shows.</extracomment>
        <translation>شاشة البداية</translation>
    </message>
    <message>
        <source>The title picture; the game opens a few seconds after the start</source>
        <translation>صورة العنوان؛ تُفتح اللعبة بعد ثوانٍ قليلة من التشغيل</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>The version line drawn in the splash picture&apos;s corner; %1 is the version number, such as 3.0.</extracomment>
        <translation>الإصدار %1</translation>
    </message>
</context>
<context>
    <name>SuggestionCards</name>
    <message>
        <source>Leave a short love note where your partner will find it today.</source>
        <translation>اترك لشريكك رسالة حب قصيرة في مكان سيجدها فيه اليوم.</translation>
    </message>
    <message>
        <source>Send a message in the middle of the day, just to say you are thinking of them.</source>
        <translation>أرسل إلى شريكك رسالة في منتصف النهار، لتقول له فقط إنك تفكّر فيه.</translation>
    </message>
    <message>
        <source>Cook your partner&apos;s favourite meal tonight, without being asked.</source>
        <translation>اطبخ لشريكك طبقه المفضّل الليلة، من دون أن يطلب منك ذلك.</translation>
    </message>
    <message>
        <source>Take a walk together after dinner and leave your phones at home.</source>
        <translation>تمشّيا معًا بعد العشاء، واتركا هاتفيكما في البيت.</translation>
    </message>
    <message>
        <source>Hold hands whenever you walk side by side today.</source>
        <translation>تشابكا الأيدي اليوم كلما مشيتما جنبًا إلى جنب.</translation>
    </message>
    <message>
        <source>Greet each other at the door with a long hug, as if you had been apart for weeks.</source>
        <translation>استقبلا بعضكما عند الباب بعناق طويل، كأنكما افترقتما أسابيع.</translation>
    </message>
    <message>
        <source>Ask your partner about the best moment of their day, and really listen.</source>
        <translation>اسأل شريكك عن أجمل لحظة في يومه، وأنصت إليه بكل اهتمام.</translation>
    </message>
    <message>
        <source>Plan a surprise date for this weekend and keep it a secret until then.</source>
        <translation>خطّط لموعد غرامي مفاجئ في عطلة نهاية هذا الأسبوع، واكتم سرّه حتى ذلك الحين.</translation>
    </message>
    <message>
        <source>Every evening this week, tell your partner one thing about them you are grateful for.</source>
        <translation>في كل مساء من هذا الأسبوع، اذكر لشريكك أمرًا واحدًا فيه تشعر بالامتنان له.</translation>
    </message>
    <message>
        <source>Bring breakfast to bed on a morning when nobody has to rush.</source>
        <translation>قدّم لشريكك الفطور في السرير في صباح لا يضطر فيه أحد إلى العجلة.</translation>
    </message>
    <message>
        <source>Put on a song you both love and dance together in the kitchen.</source>
        <translation>شغّلا أغنية تحبّانها، وارقصا معًا في المطبخ.</translation>
    </message>
    <message>
        <source>Look through old photos together and tell each other what you remember.</source>
        <translation>تصفّحا الصور القديمة معًا، وتبادلا ما تتذكّرانه من لحظاتها.</translation>
    </message>
    <message>
        <source>Quietly take over one of your partner&apos;s chores today.</source>
        <translation>أنجز عن شريكك اليوم، بهدوء ودون ضجة، إحدى مهامه المنزلية.</translation>
    </message>
    <message>
        <source>Write down three things you love about your partner and slip the note into their pocket.</source>
        <translation>اكتب ثلاثة أشياء تحبها في شريكك، ودسّ الورقة في جيبه.</translation>
    </message>
    <message>
        <source>Switch off every screen for one evening and simply talk.</source>
        <translation>أطفئا كل الشاشات لأمسية واحدة، وتحدّثا فحسب.</translation>
    </message>
    <message>
        <source>Give your partner a slow shoulder massage, with no hurry to finish.</source>
        <translation>امنح شريكك تدليكًا هادئًا لكتفيه، ولا تستعجل الانتهاء.</translation>
    </message>
    <message>
        <source>Watch the sunset or the stars together, wrapped in one blanket.</source>
        <translation>تأمّلا الغروب أو النجوم معًا تحت بطانية واحدة.</translation>
    </message>
    <message>
        <source>Relive your first date: the same place, or as close to it as you can get.</source>
        <translation>استعيدا موعدكما الأول: في المكان نفسه، أو في أقرب مكان يشبهه.</translation>
    </message>
    <message>
        <source>Learn something new together: a recipe, a dance step or a few words of a new language.</source>
        <translation>تعلّما شيئًا جديدًا معًا: وصفة طعام، أو خطوة رقص، أو بضع كلمات من لغة جديدة.</translation>
    </message>
    <message>
        <source>Kiss each other goodbye every morning, even on the busiest days.</source>
        <translation>تبادلا قبلة الوداع كل صباح، حتى في أكثر الأيام انشغالًا.</translation>
    </message>
    <message>
        <source>Thank your partner for the small things they do today, every single one.</source>
        <translation>اشكر شريكك اليوم على كل الأشياء الصغيرة التي يفعلها، واحدًا واحدًا.</translation>
    </message>
    <message>
        <source>Have a picnic together, even if it is on the living-room floor.</source>
        <translation>افرشا بساط نزهة وتناولا طعامكما عليه، ولو على أرض غرفة الجلوس.</translation>
    </message>
    <message>
        <source>Read to each other from a book you both enjoy before you fall asleep.</source>
        <translation>اقرآ لبعضكما من كتاب تحبّانه قبل أن تناما.</translation>
    </message>
    <message>
        <source>Ask your partner about a dream they have never told you about.</source>
        <translation>اسأل شريكك عن حلم لم يحدّثك عنه من قبل.</translation>
    </message>
    <message>
        <source>Bring home a small surprise: a flower, a treat or a card.</source>
        <translation>أحضر إلى البيت مفاجأة صغيرة: وردة، أو حلوى، أو بطاقة لطيفة.</translation>
    </message>
    <message>
        <source>Run a warm bath for your partner and give them half an hour all to themselves.</source>
        <translation>جهّز لشريكك حمّامًا دافئًا، وامنحه نصف ساعة لنفسه تمامًا.</translation>
    </message>
    <message>
        <source>Sit face to face for ten minutes and share your hopes for the coming year.</source>
        <translation>اجلسا وجهًا لوجه عشر دقائق، وتحدّثا عن آمالكما للعام المقبل.</translation>
    </message>
    <message>
        <source>Say something kind about your partner in front of friends or family.</source>
        <translation>قل كلامًا لطيفًا عن شريكك أمام الأصدقاء أو العائلة.</translation>
    </message>
    <message>
        <source>Go to bed at the same time tonight and talk in the dark.</source>
        <translation>اذهبا إلى النوم في الوقت نفسه الليلة، وتحدّثا في العتمة.</translation>
    </message>
    <message>
        <source>Plan a day trip to a place neither of you has been before.</source>
        <translation>خطّط لرحلة ليوم واحد إلى مكان لم يزره أيٌّ منكما من قبل.</translation>
    </message>
    <message>
        <source>Make a list of things you want to do as a couple, and choose one for this month.</source>
        <translation>اكتبا قائمة بأشياء تودّان فعلها معًا، واختارا واحدًا منها لهذا الشهر.</translation>
    </message>
    <message>
        <source>Fall asleep in each other&apos;s arms tonight.</source>
        <translation>ناما الليلة في أحضان بعضكما.</translation>
    </message>
    <message>
        <source>The next time you disagree, be the first to say sorry, and mean it.</source>
        <translation>في المرة القادمة التي تختلفان فيها، بادر أنت بالاعتذار، وليكن اعتذارك صادقًا.</translation>
    </message>
    <message>
        <source>Write your partner a letter about the day you knew you loved them.</source>
        <translation>اكتب لشريكك رسالة عن اليوم الذي عرفت فيه أنك تحبه.</translation>
    </message>
    <message>
        <source>Rub your partner&apos;s feet at the end of a long day.</source>
        <translation>دلّك قدمَي شريكك في نهاية يوم طويل.</translation>
    </message>
    <message>
        <source>Take a photo of the two of you today and start an album of your happy moments.</source>
        <translation>التقط صورة لكما معًا اليوم، وابدأ بها ألبومًا للحظاتكما السعيدة.</translation>
    </message>
</context>
</TS>
