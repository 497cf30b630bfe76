/*
 * Checks parseDeck and writeDeck. parseDeck turns a deck file's bytes into either a DeckFile (game
 * cards with text, seconds and level, suggestion cards, level names) or a DeckProblem naming a
 * line and a message; writeDeck turns a DeckFile back into bytes. Good files must parse to the
 * expected deck and then survive a write and a second parse unchanged. Bad files must be refused
 * with their first problem and its line. The helpers build both files and expected decks from
 * numbered lines, so most rows differ from a valid ten-card deck in a single line. Further tests
 * cover UTF-16 with and without a byte-order mark, the size limit and the built-in deck.
 */
#include "deck_lines.h"

#include "game/card_texts.h"
#include "game/deck_format.h"
#include "game/suggestion_texts.h"

#include <QTest>
#include <QtEndian>

using namespace velarine;
using namespace velarine::testing;

namespace {

// "Card 1" to "Card n" (or another name), each on a line of its own.
QByteArray numberedCards(int count, const char *name = "Card") { return numberedLines(name, count); }

// Seconds 0 marks a card without a time; no level is given.
QList<GameCard> numberedGameCards(int count)
{
    QList<GameCard> cards;
    for (int card = 1; card <= count; ++card)
        cards << GameCard{QStringLiteral("Card %1").arg(card), 0};
    return cards;
}

QStringList numberedSuggestions(int count)
{
    QStringList cards;
    for (int card = 1; card <= count; ++card)
        cards << QStringLiteral("Idea %1").arg(card);
    return cards;
}

// Nine numbered game cards, then the line given: the line is line 10.
QByteArray tenthLine(const QByteArray &line) { return numberedCards(9) + line + '\n'; }

// Ten game cards, the given one tenth, and no suggestions: the deck a tenthLine file should give.
DeckFile nineAnd(GameCard tenth)
{
    QList<GameCard> cards = numberedGameCards(9);
    cards << tenth;
    return {cards, {}};
}

// Cards "Card from" to "Card to", of one level (0: none).
QList<GameCard> levelCards(int from, int to, int level)
{
    QList<GameCard> cards;
    for (int card = from; card <= to; ++card)
        cards << GameCard{QStringLiteral("Card %1").arg(card), 0, level};
    return cards;
}

// The lines of those cards.
QByteArray levelLines(int from, int to)
{
    QByteArray lines;
    for (int card = from; card <= to; ++card)
        lines += "Card " + QByteArray::number(card) + '\n';
    return lines;
}

// The text in UTF-16 of the byte order given, unit by unit as it stands
// (a surrogate without its partner too).
QByteArray utf16(QStringView text, QSysInfo::Endian order)
{
    // Allocates two bytes per UTF-16 unit and fills them unit by unit in the chosen order. No mark
    // is added, so callers put QChar::ByteOrderMark in front where they want one.
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    if (order == QSysInfo::LittleEndian)
        qToLittleEndian<char16_t>(text.utf16(), text.size(), bytes.data());
    else
        qToBigEndian<char16_t>(text.utf16(), text.size(), bytes.data());
    return bytes;
}

// A level header for each name, each with one card.
QByteArray levelsNamed(const QList<QByteArray> &names)
{
    QByteArray file = numberedCards(10);
    for (const QByteArray &name : names)
        file += "[game cards: " + name + "]\nA card of " + name + '\n';
    return file;
}

} // namespace

class TestDeckFormat : public QObject {
    Q_OBJECT

private slots:
    void goodFilesGiveTheirCards_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<DeckFile>("deck");
        // The deck most rows should give: ten numbered untimed cards, with no suggestions and no
        // levels.
        const DeckFile ten{numberedGameCards(10), {}};
        // A four-byte UTF-8 sequence: one character outside the basic plane, and two UTF-16 units.
        const QByteArray kiss = QByteArray("Kiss me \xF0\x9F\x92\x8B");
        QTest::newRow("ten game cards, LF") << numberedCards(10) << ten;
        QTest::newRow("CR LF") << numberedCards(10).replace("\n", "\r\n") << ten;
        QTest::newRow("a byte-order mark") << "\xEF\xBB\xBF" + numberedCards(10) << ten;
        // chopped(1) drops the final line end.
        QTest::newRow("no line end after the last card") << numberedCards(10).chopped(1) << ten;
        // sliced(7) removes the seven bytes of Card 1 and its line end, since this row writes Card
        // 1 itself, with blanks and a tab around it.
        QTest::newRow("comments, blank lines, blanks around cards")
            << "# our deck\n\n  Card 1\t\n \t \n   # an indented comment\n" + numberedCards(10).sliced(7) << ten;
        QTest::newRow("sections in either order, header in any case")
            << "[Suggestion Cards]\nIdea 1\nIdea 2\n  [ GAME   cards ]  \n" + numberedCards(10)
            << DeckFile{numberedGameCards(10), numberedSuggestions(2)};
        // Cards of a repeated section join those read before, in file order: Card 1 to 5, then 6
        // to 10, then the two ideas.
        QTest::newRow("a section given twice")
            << "[game cards]\n" + numberedCards(5)
                   + "[suggestion cards]\nIdea 1\n[game cards]\nCard 6\nCard 7\nCard "
                     "8\nCard 9\nCard 10\n[suggestion cards]\nIdea 2\n"
            << DeckFile{numberedGameCards(10), numberedSuggestions(2)};
        // A deck with no game cards at all is taken, though one to nine game cards are refused
        // below.
        QTest::newRow("only suggestions")
            << QByteArray("[suggestion cards]\nIdea 1\nIdea 2\n") << DeckFile{{}, numberedSuggestions(2)};
        // A time is the last brace group on a game card and becomes seconds: 0:30 gives 30, 1:00
        // gives 60, 2:30 gives 150 and 59:59 gives 3599. The blanks before it are trimmed from the
        // text.
        QTest::newRow("a time on the last card, no line end")
            << numberedCards(9) + "Card 10 {0:30}" << nineAnd({QStringLiteral("Card 10"), 30});
        QTest::newRow("blanks before and around the time")
            << tenthLine("  Hold me   {1:00}  ") << nineAnd({QStringLiteral("Hold me"), 60});
        QTest::newRow("braces inside a card are text")
            << tenthLine("Say {hi} softly") << nineAnd({QStringLiteral("Say {hi} softly"), 0});
        // Only the final group counts as a time; {hi} before it stays in the text.
        QTest::newRow("braces inside a timed card")
            << tenthLine("Say {hi} {2:30}") << nineAnd({QStringLiteral("Say {hi}"), 150});
        QTest::newRow("a closing brace alone is text")
            << tenthLine("Smile :}") << nineAnd({QStringLiteral("Smile :}"), 0});
        // 5 s and 59:59 are the bounds; {0:04} and {60:00} are refused below.
        QTest::newRow("the shortest time") << tenthLine("Quick {0:05}") << nineAnd({QStringLiteral("Quick"), 5});
        QTest::newRow("the longest time") << tenthLine("Long {59:59}") << nineAnd({QStringLiteral("Long"), 3599});
        QTest::newRow("two-digit minutes") << tenthLine("Ten {10:00}") << nineAnd({QStringLiteral("Ten"), 600});
        QTest::newRow("a leading zero") << tenthLine("Three {03:00}") << nineAnd({QStringLiteral("Three"), 180});
        // Suggestion cards take no times, so their braces stay as written.
        QTest::newRow("braces on a suggestion card are text")
            << QByteArray("[suggestion cards]\nIdea {1:00}\nIdea {abc}\n")
            << DeckFile{{}, {QStringLiteral("Idea {1:00}"), QStringLiteral("Idea {abc}")}};
        // 500 characters of four bytes each (2000 bytes, 1000 UTF-16 units) stay within the limit,
        // which counts characters.
        QTest::newRow("500 characters, outside the basic plane too")
            << tenthLine(QByteArray("\xF0\x9F\x92\x8B").repeated(500))
            << nineAnd({QString::fromUtf8(QByteArray("\xF0\x9F\x92\x8B").repeated(500)), 0});
        // The limit counts the text alone: 500 characters plus a time pass, while 501 plus a time
        // are refused.
        QTest::newRow("500 characters before a time")
            << tenthLine(QByteArray(500, 'a') + " {1:00}") << nineAnd({QString(500, QLatin1Char('a')), 60});
        QTest::newRow("any language") << tenthLine(kiss) << nineAnd({QString::fromUtf8(kiss), 0});
        // A replacement character written in the file is kept, whereas bytes that are not UTF-8
        // are refused.
        QTest::newRow("a replacement character written as such")
            << tenthLine("Kiss \xEF\xBF\xBD") << nineAnd({QStringLiteral("Kiss \uFFFD"), 0});
        QTest::newRow("byte-order marks where lines start, after blanks too")
            << numberedCards(8) + " \xEF\xBB\xBFHug\n\xEF\xBB\xBF\xEF\xBB\xBFKiss \xEF\xBF\xBD\n"
            << DeckFile{numberedGameCards(8)
                            << GameCard{QStringLiteral("Hug"), 0} << GameCard{QStringLiteral("Kiss \uFFFD"), 0},
                        {}};
        // A mark before a header, as when one file is pasted after another, is dropped the same
        // way.
        QTest::newRow("a file pasted after another, its byte-order mark with it")
            << numberedCards(10) + "\xEF\xBB\xBF[suggestion cards]\nIdea 1\nIdea 2\n"
            << DeckFile{numberedGameCards(10), numberedSuggestions(2)};
        // Equal texts are not merged: the deck has eleven cards, Card 1 twice.
        QTest::newRow("two game cards of the same text")
            << "Card 1\n" + numberedCards(10)
            << DeckFile{QList{GameCard{QStringLiteral("Card 1"), 0}} + numberedGameCards(10), {}};
        // The tenth line repeats Card 3's text with a time, and both cards stay.
        QTest::newRow("the same text, one of them timed")
            << tenthLine("Card 3 {1:00}") << nineAnd({QStringLiteral("Card 3"), 60});
        // A tab keeps the length of "game cards": no shortcut by length may refuse it.
        QTest::newRow("a tab between a section's words") << "[game\tcards]\n" + numberedCards(10) << ten;
        // The last line, with no line end, holds exactly the 500 characters allowed.
        QTest::newRow("a suggestion of exactly 500 characters")
            << "[suggestion cards]\nIdea\n" + QByteArray(500, 'a')
            << DeckFile{{}, {QStringLiteral("Idea"), QString(500, QLatin1Char('a'))}};
        QTest::newRow("two byte-order marks after a blank") << numberedCards(9) + " \xEF\xBB\xBF\xEF\xBB\xBFHug\n"
                                                            << nineAnd({QStringLiteral("Hug"), 0});
        // Levels are numbered from 1 in the order of their headers, and their names fill the
        // deck's third member.
        QTest::newRow("levels in the file's order")
            << "[game cards: gentle]\n" + levelLines(1, 5) + "[game cards: warm]\n" + levelLines(6, 10)
            << DeckFile{
                   levelCards(1, 5, 1) + levelCards(6, 10, 2), {}, {QStringLiteral("gentle"), QStringLiteral("warm")}};
        // A plain game header returns the cards after it to level 0.
        QTest::newRow("cards of no level before and after levels")
            << "Card 1\n[game cards: hot]\n" + levelLines(2, 4) + "[game cards]\n" + levelLines(5, 10)
            << DeckFile{levelCards(1, 1, 0) + levelCards(2, 4, 1) + levelCards(5, 10, 0), {}, {QStringLiteral("hot")}};
        // The header's words match in any case, and a run of blanks and tabs inside the name
        // closes up to one blank, giving very hot.
        QTest::newRow("blanks and tabs around and between a level's words")
            << "  [ Game\tcards :  very \t hot ]  \n" + levelLines(1, 10)
            << DeckFile{levelCards(1, 10, 1), {}, {QStringLiteral("very hot")}};
        // The name runs from after the first colon to the final bracket, so later colons and
        // brackets belong to it.
        QTest::newRow("a level's name with a colon, brackets and an ampersand")
            << "[game cards: R&B: after [dark]]\n" + levelLines(1, 10)
            << DeckFile{levelCards(1, 10, 1), {}, {QStringLiteral("R&B: after [dark]")}};
        QTest::newRow("a level between suggestions, timed cards in it")
            << "[suggestion cards]\nIdea 1\n[game cards: slow]\nCard 1 {1:00}\n" + levelLines(2, 10)
                   + "[suggestion cards]\nIdea 2\n"
            << DeckFile{QList{GameCard{QStringLiteral("Card 1"), 60, 1}} + levelCards(2, 10, 1),
                        numberedSuggestions(2),
                        {QStringLiteral("slow")}};
        // Eight levels and a 30-character name are at the limits; nine levels and 31 characters
        // are refused below.
        QTest::newRow("eight levels, a name of 30 characters")
            << levelsNamed({"1", "2", "3", "4", "5", "6", "7", QByteArray(30, 'x')}) << [] {
                   // The expected deck is built alongside: each name is appended, and its card
                   // then gets the new count of levels, 1 to 8.
                   DeckFile deck{levelCards(1, 10, 0), {}, {}};
                   for (const char *name : {"1", "2", "3", "4", "5", "6", "7", "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"}) {
                       deck.levels << QString::fromLatin1(name);
                       deck.gameCards << GameCard{QStringLiteral("A card of ") + QLatin1String(name), 0,
                                                  static_cast<int>(deck.levels.size())};
                   }
                   return deck;
               }();
        // 1000 of each is the most accepted; 1001 of either is refused below.
        QTest::newRow("1000 game cards and 1000 suggestions")
            << numberedCards(1000) + "[suggestion cards]\n" + numberedCards(1000, "Idea")
            << DeckFile{numberedGameCards(1000), numberedSuggestions(1000)};
    }

    // And each of them, written out again, reads back the same.
    void goodFilesGiveTheirCards()
    {
        QFETCH(QByteArray, file);
        QFETCH(DeckFile, deck);
        // A refusal fails the row with its line and message instead of a bare mismatch.
        const DeckParse parsed = parseDeck(file);
        if (const auto *problem = std::get_if<DeckProblem>(&parsed))
            QFAIL(qPrintable(QStringLiteral("line %1: %2").arg(problem->line).arg(problem->what)));
        QCOMPARE(std::get<DeckFile>(parsed), deck);
        // writeDeck's output must parse back to the same deck, times and levels included.
        QCOMPARE(parseDeck(writeDeck(deck)), DeckParse(deck));
    }

    void badFilesNameTheirFirstProblemAndItsLine_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("problem");
        QTest::newRow("empty") << QByteArray() << 0 << "the file holds no cards";
        QTest::newRow("only comments and blanks") << QByteArray("# nothing yet\n\n   \n") << 0 << "no cards";
        QTest::newRow("nine game cards") << "# ours\n" + numberedCards(9) << 10 << "only 9 game cards";
        QTest::newRow("one game card") << numberedCards(1) << 1 << "only 1 game card;";
        QTest::newRow("1001 game cards") << numberedCards(1001) << 1001 << "at most 1000 game cards";
        QTest::newRow("one suggestion card")
            << "[suggestion cards]\nIdea 1\n\n" + numberedCards(0) << 2 << "only 1 suggestion card;";
        QTest::newRow("1001 suggestion cards")
            << "[suggestion cards]\n" + numberedCards(1001, "Idea") << 1002 << "at most 1000 suggestion cards";
        QTest::newRow("501 characters") << tenthLine(QByteArray(501, 'a')) << 10 << "the card has 501 characters";
        QTest::newRow("501 characters before a time")
            << tenthLine(QByteArray(501, 'a') + " {1:00}") << 10 << "501 characters";
        QTest::newRow("a suggestion of 501 characters")
            << "[suggestion cards]\nIdea\n" + QByteArray(501, 'a') << 3 << "501 characters";
        QTest::newRow("{0:04}: too short") << tenthLine("Kiss {0:04}") << 10 << "{0:04} is too short";
        QTest::newRow("{0:00}") << tenthLine("Kiss {0:00}") << 10 << "too short";
        QTest::newRow("{60:00}: too long") << tenthLine("Kiss {60:00}") << 10 << "{60:00} is too long";
        // Seconds must be two digits up to 59 and minutes one or two digits; anything else between
        // the braces is not a time.
        QTest::newRow("{1:60}") << tenthLine("Kiss {1:60}") << 10 << "{1:60} has more than 59 seconds";
        QTest::newRow("{3:5}") << tenthLine("Kiss {3:5}") << 10 << "{3:5}, which is not a time";
        QTest::newRow("{3:005}") << tenthLine("Kiss {3:005}") << 10 << "{3:005}, which is not a time";
        QTest::newRow("{-1:00}") << tenthLine("Kiss {-1:00}") << 10 << "{-1:00}, which is not a time";
        QTest::newRow("{abc}") << tenthLine("Kiss {abc}") << 10 << "{abc}, which is not a time";
        QTest::newRow("{100:00}") << tenthLine("Kiss {100:00}") << 10 << "which is not a time";
        QTest::newRow("{ 1:00 }") << tenthLine("Kiss { 1:00 }") << 10 << "which is not a time";
        QTest::newRow("{}") << tenthLine("Kiss {}") << 10 << "which is not a time";
        QTest::newRow("a time alone") << tenthLine("{1:00}") << 10 << "a time but no text";
        QTest::newRow("invalid UTF-8") << tenthLine("Kiss \xC3\x28") << 10 << "not UTF-8 text";
        QTest::newRow("an overlong encoding") << QByteArray("Card \xC0\xAF\n") << 1 << "not UTF-8 text";
        QTest::newRow("a surrogate") << QByteArray("# \xED\xA0\x80\n") << 1 << "not UTF-8 text";
        QTest::newRow("cut off at the end") << numberedCards(10) + "Kiss \xE2\x82" << 11 << "not UTF-8 text";
        QTest::newRow("Latin-1") << QByteArray("K\xFCss mich\n") << 1 << "not UTF-8 text";
        QTest::newRow("a NUL byte") << numberedCards(2) + QByteArray("Ca\0rd", 5) << 3 << "NUL byte";
        // A control character is named by its code point in hex.
        QTest::newRow("a control character") << tenthLine("Ring \x07") << 10 << "control character (U+0007)";
        QTest::newRow("CR line ends alone") << numberedCards(10).replace('\n', '\r') << 1 << "carriage return";
        QTest::newRow("an unknown section") << numberedCards(10) + "[bonus cards]\n"
                                            << 11 << "no section [bonus cards]";
        // A refusal is shown in a message box and on the terminal: what it quotes of a line is short and printable.
        QTest::newRow("an unknown section, quoted in part")
            << "[" + QByteArray(1000, 'b') + "]\n"
            << 1 << "no section [" + QString(40, QLatin1Char('b')) + "\u2026]:";
        QTest::newRow("braces quoted in part") << tenthLine("Kiss {" + QByteArray(1000, '9') + "}") << 10
                                               << "{" + QString(40, QLatin1Char('9')) + "\u2026}, which is not a time";
        // A control character in an unknown header is reported as such, so the header is not
        // quoted with it.
        QTest::newRow("an unknown section with a control character") << numberedCards(10) + "[bonus\x1B[2J cards]\n"
                                                                     << 11 << "control character (U+001B)";
        QTest::newRow("an unknown section with a carriage return") << QByteArray("[t\rJ]\n") << 1 << "carriage return";
        QTest::newRow("a level without a name")
            << "[game cards:]\n" + numberedCards(10) << 1 << "the level has no name";
        QTest::newRow("a level named only by blanks")
            << numberedCards(10) + "[game cards: \t ]\nCard" << 11 << "the level has no name";
        QTest::newRow("a level given twice, in another case")
            << "[game cards: Warm]\n" + numberedCards(10) + "[game cards]\nCard\n[game cards:  warm ]\nCard\n"
            << 14 << "the level warm is given twice";
        QTest::newRow("nine levels") << levelsNamed({"1", "2", "3", "4", "5", "6", "7", "8", "9"}) << 27
                                     << "a deck has at most 8 levels";
        QTest::newRow("a name of 31 characters")
            << levelsNamed({QByteArray(31, 'x')}) << 11 << "the level's name has 31 characters; a name has at most 30";
        // An empty level is named at its own header, where the cards it lacks belong.
        QTest::newRow("a level without cards, then a section")
            << numberedCards(10) + "[game cards: gentle]\n# soon\n[suggestion cards]\nIdea 1\nIdea 2\n"
            << 11 << "the level gentle has no cards";
        QTest::newRow("a level without cards, then another level")
            << "[game cards: gentle]\n[game cards: warm]\n" + numberedCards(10) << 1 << "the level gentle has no cards";
        QTest::newRow("a level without cards at the end") << numberedCards(10) + "[game cards: hot]\n\n"
                                                          << 11 << "the level hot has no cards";
        QTest::newRow("a level's name with a control character")
            << QByteArray("[game cards: a\x01 b]\n") << 1 << "control character (U+0001)";
        QTest::newRow("the first problem counts") << tenthLine("Kiss {abc}") + "\xC3\x28\n" << 10 << "{abc}";
        QTest::newRow("over 1 MiB") << QByteArray(deckLimits::fileBytes + 1, '#') << 0 << "larger than 1 MiB";
    }

    void badFilesNameTheirFirstProblemAndItsLine()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, line);
        QFETCH(QString, problem);
        const DeckParse parsed = parseDeck(file);
        // If the file is accepted, the row fails with the message given.
        QVERIFY2(std::holds_alternative<DeckProblem>(parsed), "the file is taken");
        const DeckProblem found = std::get<DeckProblem>(parsed);
        // The message need only contain the row's text, so a row can check just the part that
        // matters.
        QVERIFY2(found.what.contains(problem), qPrintable(found.what));
        QCOMPARE(found.line, line);
        // Every message starts in lower case and has no final full stop.
        QVERIFY2(found.what.at(0).isLower() && !found.what.endsWith(QLatin1Char('.')), qPrintable(found.what));
    }

    // A deck saved as "Unicode" by a common text editor is UTF-16 with a
    // byte-order mark, in either byte order: read as the text it is. Without
    // the mark, or with a unit broken, it is refused at the line concerned.
    void utf16IsReadByItsMark_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<DeckParse>("parsed");
        const QString text = QString::fromUtf8(numberedCards(9))
                             + QStringLiteral("K\u00fcss mich \U0001F48B {0:30}\r\n[suggestion cards]\nIdea 1\nIdea 2");
        const QString mark(QChar::ByteOrderMark);
        const DeckFile deck{numberedGameCards(9) << GameCard{QStringLiteral("K\u00fcss mich \U0001F48B"), 30},
                            numberedSuggestions(2)};
        const DeckProblem unmarked{1, QStringLiteral("the file is UTF-16 without a byte-order mark: save it as UTF-8")};
        const QString notUtf16 = QStringLiteral("the line is not UTF-16 text");
        const auto little = QSysInfo::LittleEndian;
        const auto big = QSysInfo::BigEndian;
        QTest::newRow("little endian with its mark") << utf16(mark + text, little) << DeckParse(deck);
        QTest::newRow("big endian with its mark") << utf16(mark + text, big) << DeckParse(deck);
        QTest::newRow("little endian without a mark") << utf16(text, little) << DeckParse(unmarked);
        QTest::newRow("big endian without a mark") << utf16(text, big) << DeckParse(unmarked);
        QTest::newRow("an odd byte count: the last unit cut off")
            << utf16(mark + text, big).chopped(1) << DeckParse(DeckProblem{13, notUtf16});
        QTest::newRow("a surrogate without its partner") << utf16(
            mark + QString(text).replace(QStringLiteral("Idea 1"), QStringLiteral("Idea ") + QChar(0xD83D)), little)
                                                         << DeckParse(DeckProblem{12, notUtf16});
    }

    void utf16IsReadByItsMark()
    {
        QFETCH(QByteArray, file);
        QFETCH(DeckParse, parsed);
        const DeckParse read = parseDeck(file);
        const auto *problem = std::get_if<DeckProblem>(&read);
        // The whole result is compared, so both a wrong deck and a wrong problem fail the row; the
        // failure message quotes the problem read, if any.
        QVERIFY2(read == parsed, problem
                                     ? qPrintable(QStringLiteral("line %1: %2").arg(problem->line).arg(problem->what))
                                     : "a deck of other cards");
    }

    void exactlyOneMebibyteIsRead()
    {
        // Ten cards, then a comment line padded with # up to exactly deckLimits::fileBytes bytes,
        // the largest size accepted.
        QByteArray file = numberedCards(10) + '#';
        file += QByteArray(deckLimits::fileBytes - file.size(), '#');
        QVERIFY(std::holds_alternative<DeckFile>(parseDeck(file)));
    }

    // The template a couple starts from: the built-in cards, timed as they are.
    void theBuiltInDeckReadsBackWithItsTimes()
    {
        // The built-in cards and suggestions form the deck written out as the template.
        const DeckFile builtIn{builtInGameCards(), builtInSuggestions()};
        const QByteArray written = writeDeck(builtIn);
        // A time is written as a blank and the braces at the end of the card's line.
        QVERIFY(written.contains("(at least 3 minutes) {3:00}\n"));
        QVERIFY(written.contains("for 30 seconds. {0:30}\n"));
        QCOMPARE(parseDeck(written), DeckParse(builtIn));
        // Indexes 5, 6 and 9 are cards 6, 7 and 10, the cards tst_countdown deals as the timed
        // ones.
        QCOMPARE(builtIn.gameCards[5].seconds, 180);
        QCOMPARE(builtIn.gameCards[6].seconds, 30);
        QCOMPARE(builtIn.gameCards[9].seconds, 180);
    }
};

// Runs the slots under a core application without a GUI.
QTEST_GUILESS_MAIN(TestDeckFormat)
#include "tst_deck_format.moc"
