#include "deck_format.h"

#include "clock_time.h"
#include "texts.h"

#include <QCoreApplication>
#include <QSysInfo>
#include <QtEndian>

#include <optional>

namespace velarine {

namespace {

using namespace deckLimits;

enum class Section {
    gameCards,
    suggestionCards
};

// What the file was written in; a line that is not such text is refused in its name.
enum class Encoding {
    utf8,
    utf16
};

// Characters as a player counts them: a character outside the basic plane is one.
qsizetype characterCount(const QString &text)
{
    qsizetype count = 0;
    for (QChar c : text)
        count += c.isLowSurrogate() ? 0 : 1;
    return count;
}

// A refusal quotes at most this much of a line, so that a long one leaves
// the message readable (a line may hold a mebibyte).
QString quoted(QStringView text)
{
    constexpr qsizetype longest = 40;
    if (text.size() <= longest)
        return text.toString();
    const qsizetype end = text[longest - 1].isHighSurrogate() ? longest - 1 : longest;
    return text.first(end).toString() + QChar(0x2026); // an ellipsis
}

// Why a deck is refused, in the translation's language: starting in lower
// case and without a full stop, as the message around it expects.
using texts::translated;

QString tooLong(qsizetype characters)
{
    const int length = static_cast<int>(characters);
    //: %n is the card's length; %1 the most a card may hold, said without a noun.
    return QCoreApplication::translate("Decks", "the card has %n characters; a card has at most %1", nullptr, length)
        .arg(cardCharacters);
}

//: %1 is a count of cards such as "3 game cards"; %2 the fewest a deck may hold of them.
QString tooFew(const QString &cards, int fewest)
{
    return translated(QT_TRANSLATE_NOOP("Decks", "the deck has only %1; it needs at least %2, or none"))
        .arg(cards)
        .arg(fewest);
}

// A control character other than the tab cannot be shown in the card panel.
std::optional<QString> controlCharacterProblem(const QString &text)
{
    for (QChar c : text) {
        if (c == QLatin1Char('\t') || c.category() != QChar::Other_Control)
            continue;
        if (c == QLatin1Char('\r'))
            return translated(
                QT_TRANSLATE_NOOP("Decks", "the line holds a carriage return of its own: lines end in LF or CR LF"));
        const QString code = QString::number(c.unicode(), 16).rightJustified(4, QLatin1Char('0')).toUpper();
        return translated(
                   QT_TRANSLATE_NOOP("Decks", "the line holds a control character (U+%1), which cannot be shown"))
            .arg(code);
    }
    return std::nullopt;
}

// Blank or a comment, told from the bytes alone, without decoding: most
// lines of a long file are. False says nothing (a comment may follow a
// blank outside ASCII).
bool blankOrComment(QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const qsizetype skip = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 1; // a byte-order mark, as lineText drops it
        const char c = bytes.front();
        if (c == '#')
            return true;
        if (skip == 1 && c != ' ' && (c < '\t' || c > '\r'))
            return false;
        bytes = bytes.sliced(skip);
    }
    return true;
}

// A section's or a level's header: a line in square brackets.
bool isHeader(const QString &line) { return line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')); }

// Whether the name in a section's brackets is `section`, in any case and
// with any blanks around and between its words.
bool isSection(QStringView name, QLatin1String section)
{
    name = name.trimmed();
    if (name.compare(section, Qt::CaseInsensitive) == 0) // as written most often, and at no cost
        return true;
    // A tab between the words leaves the length as it was: no shortcut by length.
    return name.toString().simplified().compare(section, Qt::CaseInsensitive) == 0;
}

// A level's name as the players wrote it, with its blanks made single.
QString levelName(QStringView name) { return name.toString().simplified(); }

// The line's text without the blanks and byte-order marks around its start
// (a mark where a file pasted after another begins; QString::fromUtf8 drops
// only one, at the very start) and the blanks at its end.
QString lineText(QByteArrayView bytes)
{
    QString text = QString::fromUtf8(bytes).trimmed();
    while (text.startsWith(QChar::ByteOrderMark))
        text = text.sliced(1).trimmed();
    return text;
}

struct TimeOrProblem {
    int seconds = 0;
    QString problem;
};

// "m:ss": minutes 0 to 59 in one or two digits, seconds in exactly two.
TimeOrProblem parseTime(const QString &time)
{
    const auto digits = [](QStringView part) {
        for (QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        }
        return !part.isEmpty();
    };
    const qsizetype colon = time.indexOf(QLatin1Char(':'));
    const QStringView minutes = QStringView(time).left(colon);
    const QStringView seconds = QStringView(time).mid(colon + 1);
    if (colon < 0 || !digits(minutes) || minutes.size() > 2 || !digits(seconds) || seconds.size() != 2)
        return {0,
                translated(QT_TRANSLATE_NOOP("Decks", "the card ends in {%1}, which is not a time written as {m:ss}, "
                                                      "such as {0:30} or {3:00}"))
                    .arg(quoted(time))};
    const int m = minutes.toInt();
    const int s = seconds.toInt();
    if (s > 59)
        return {0, translated(QT_TRANSLATE_NOOP("Decks", "the time {%1} has more than 59 seconds")).arg(time)};
    if (m * 60 + s > longestTime)
        return {0, translated(QT_TRANSLATE_NOOP("Decks", "the time {%1} is too long: a card's time is at most {%2}"))
                       .arg(time, clockText(longestTime))};
    if (m * 60 + s < shortestTime)
        return {0, translated(QT_TRANSLATE_NOOP("Decks", "the time {%1} is too short: a card's time is at least {%2}"))
                       .arg(time, clockText(shortestTime))};
    return {m * 60 + s, {}};
}

// Reads a deck line by line and stops at the first problem.
class DeckReader {
public:
    explicit DeckReader(Encoding encoding) : m_encoding(encoding) { }

    std::optional<DeckProblem> readLine(int number, QByteArrayView bytes);
    std::optional<DeckProblem> finish() const;

    DeckFile deck;

private:
    std::optional<QString> readCard(const QString &line);
    std::optional<QString> readGameCard(const QString &line);
    std::optional<QString> startLevel(QStringView name);
    std::optional<DeckProblem> emptyLevel() const;

    Encoding m_encoding;
    Section m_section = Section::gameCards;
    int m_level = 0;      // of the game cards that follow
    int m_levelCards = 0; // game cards read since the last level began
    int m_levelLine = 0;
    int m_line = 0;
    int m_lastGameCardLine = 0;
    int m_lastSuggestionLine = 0;
};

std::optional<DeckProblem> DeckReader::readLine(int number, QByteArrayView bytes)
{
    m_line = number;
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    if (bytes.isEmpty())
        return std::nullopt;
    if (bytes.contains('\0'))
        return DeckProblem{
            number, translated(QT_TRANSLATE_NOOP("Decks", "the line holds a NUL byte: this is not a text file"))};
    if (!bytes.isValidUtf8())
        return DeckProblem{number, m_encoding == Encoding::utf8
                                       ? translated(QT_TRANSLATE_NOOP("Decks", "the line is not UTF-8 text"))
                                       : translated(QT_TRANSLATE_NOOP("Decks", "the line is not UTF-16 text"))};
    if (blankOrComment(bytes))
        return std::nullopt;
    const QString line = lineText(bytes);
    if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
        return std::nullopt;
    if (isHeader(line)) {
        if (std::optional<DeckProblem> problem = emptyLevel())
            return problem;
    }
    if (std::optional<QString> problem = readCard(line))
        return DeckProblem{number, *problem};
    return std::nullopt;
}

std::optional<QString> DeckReader::readCard(const QString &line)
{
    if (isHeader(line)) {
        const QStringView name = QStringView(line).sliced(1).chopped(1);
        const qsizetype colon = name.indexOf(QLatin1Char(':'));
        if (colon >= 0 && isSection(name.first(colon), QLatin1String("game cards")))
            return startLevel(name.sliced(colon + 1));
        if (isSection(name, QLatin1String("game cards"))) {
            m_section = Section::gameCards;
            m_level = 0;
        } else if (isSection(name, QLatin1String("suggestion cards"))) {
            m_section = Section::suggestionCards;
        } else if (std::optional<QString> problem = controlCharacterProblem(line)) // not to be quoted
            return problem;
        else
            //: [game cards] and [suggestion cards] are the deck file's keywords: never translated.
            return translated(QT_TRANSLATE_NOOP("Decks", "there is no section %1: the sections are [game cards] and "
                                                         "[suggestion cards]"))
                .arg(QLatin1Char('[') + quoted(name) + QLatin1Char(']'));
        return std::nullopt;
    }
    if (std::optional<QString> problem = controlCharacterProblem(line))
        return problem;
    if (m_section == Section::gameCards)
        return readGameCard(line);
    if (characterCount(line) > cardCharacters)
        return tooLong(characterCount(line));
    if (deck.suggestionCards.size() == mostCardsOfAKind)
        return QCoreApplication::translate("Decks", "a deck holds at most %n suggestion cards", nullptr,
                                           mostCardsOfAKind);
    deck.suggestionCards << line;
    m_lastSuggestionLine = m_line;
    return std::nullopt;
}

// A level begins: its cards follow, up to the next section.
std::optional<QString> DeckReader::startLevel(QStringView written)
{
    if (std::optional<QString> problem = controlCharacterProblem(written.toString()))
        return problem;
    const QString name = levelName(written);
    if (name.isEmpty())
        //: [game cards: gentle] is the deck file's way to name a level; "game cards" is a keyword, never translated.
        return translated(
            QT_TRANSLATE_NOOP("Decks", "the level has no name: a level is written as [game cards: gentle]"));
    if (characterCount(name) > levelNameCharacters)
        //: %n is the name's length; %1 the most a level's name may hold, said without a noun.
        return QCoreApplication::translate("Decks", "the level's name has %n characters; a name has at most %1",
                                           nullptr, static_cast<int>(characterCount(name)))
            .arg(levelNameCharacters);
    for (const QString &earlier : std::as_const(deck.levels)) {
        if (earlier.compare(name, Qt::CaseInsensitive) == 0)
            return translated(QT_TRANSLATE_NOOP("Decks", "the level %1 is given twice")).arg(quoted(name));
    }
    if (deck.levels.size() == mostLevels)
        return translated(QT_TRANSLATE_NOOP("Decks", "a deck has at most %1 levels")).arg(mostLevels);
    deck.levels << name;
    m_section = Section::gameCards;
    m_level = static_cast<int>(deck.levels.size());
    m_levelCards = 0;
    m_levelLine = m_line;
    return std::nullopt;
}

// A level without a card could never be dealt from. It is named at its own
// header, where its cards belong, not at the line that ends it.
std::optional<DeckProblem> DeckReader::emptyLevel() const
{
    if (m_level == 0 || m_levelCards > 0)
        return std::nullopt;
    return DeckProblem{
        m_levelLine,
        translated(QT_TRANSLATE_NOOP("Decks", "the level %1 has no cards")).arg(quoted(deck.levels.last()))};
}

std::optional<QString> DeckReader::readGameCard(const QString &line)
{
    GameCard card{line, 0, m_level};
    const qsizetype brace = line.lastIndexOf(QLatin1Char('{'));
    if (line.endsWith(QLatin1Char('}')) && brace >= 0) {
        const TimeOrProblem time = parseTime(line.mid(brace + 1, line.size() - brace - 2));
        if (!time.problem.isEmpty())
            return time.problem;
        card = {line.left(brace).trimmed(), time.seconds, m_level};
        if (card.text.isEmpty())
            return translated(QT_TRANSLATE_NOOP("Decks", "the card has a time but no text"));
    }
    if (characterCount(card.text) > cardCharacters)
        return tooLong(characterCount(card.text));
    if (deck.gameCards.size() == mostCardsOfAKind)
        return QCoreApplication::translate("Decks", "a deck holds at most %n game cards", nullptr, mostCardsOfAKind);
    deck.gameCards << card;
    ++m_levelCards;
    m_lastGameCardLine = m_line;
    return std::nullopt;
}

std::optional<DeckProblem> DeckReader::finish() const
{
    if (std::optional<DeckProblem> problem = emptyLevel())
        return problem;
    const qsizetype games = deck.gameCards.size();
    const qsizetype suggestions = deck.suggestionCards.size();
    if (games == 0 && suggestions == 0)
        return DeckProblem{0, translated(QT_TRANSLATE_NOOP("Decks", "the file holds no cards"))};
    if (games > 0 && games < fewestGameCards)
        return DeckProblem{m_lastGameCardLine,
                           tooFew(texts::counted("Decks", games, QT_TRANSLATE_N_NOOP("Decks", "%n game card"),
                                                 QT_TRANSLATE_N_NOOP("Decks", "%n game cards")),
                                  fewestGameCards)};
    if (suggestions > 0 && suggestions < fewestSuggestionCards)
        return DeckProblem{
            m_lastSuggestionLine,
            tooFew(texts::counted("Decks", suggestions, QT_TRANSLATE_N_NOOP("Decks", "%n suggestion card"),
                                  QT_TRANSLATE_N_NOOP("Decks", "%n suggestion cards")),
                   fewestSuggestionCards)};
    return std::nullopt;
}

// Reads the lines of UTF-8 bytes, at LF, written in the encoding given.
DeckParse readDeck(QByteArrayView bytes, Encoding encoding)
{
    DeckReader reader(encoding);
    int number = 0;
    while (!bytes.isEmpty()) {
        const qsizetype end = bytes.indexOf('\n');
        const QByteArrayView line = end < 0 ? bytes : bytes.first(end);
        bytes = end < 0 ? QByteArrayView() : bytes.sliced(end + 1);
        if (std::optional<DeckProblem> problem = reader.readLine(++number, line))
            return *problem;
    }
    if (std::optional<DeckProblem> problem = reader.finish())
        return *problem;
    return reader.deck;
}

// The first unit of UTF-16 that is no character: a surrogate without its
// partner. The text's size when there is none.
qsizetype firstBrokenUnit(QStringView text)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
            ++at;
        else if (text[at].isSurrogate())
            return at;
    }
    return text.size();
}

// UTF-16 as UTF-8, so that its lines are read as any file's. A unit that is
// no character, or a byte left over at the end, becomes a byte that UTF-8
// never holds: the line that holds it is refused as not UTF-16 text.
QByteArray utf8FromUtf16(QByteArrayView bytes, QSysInfo::Endian order)
{
    QString text(bytes.size() / 2, Qt::Uninitialized);
    if (order == QSysInfo::LittleEndian)
        qFromLittleEndian<char16_t>(bytes.data(), text.size(), text.data());
    else
        qFromBigEndian<char16_t>(bytes.data(), text.size(), text.data());
    QByteArray utf8;
    utf8.reserve(bytes.size() * 3 / 2 + 1);
    for (QStringView rest = text; !rest.isEmpty();) {
        const qsizetype broken = firstBrokenUnit(rest);
        utf8 += rest.first(broken).toUtf8();
        if (broken == rest.size())
            break;
        utf8 += '\xFF';
        rest = rest.sliced(broken + 1);
    }
    if (bytes.size() % 2 != 0)
        utf8 += '\xFF';
    return utf8;
}

// Whether every line feed of the file is a whole unit of UTF-16 in the byte
// order given, its NUL byte after it (little endian) or before it (big
// endian): a file saved as UTF-16 without its byte-order mark. In UTF-8 text
// a line feed never has a NUL byte beside it, so there the first one decides.
bool lineFeedsAreUtf16(QByteArrayView bytes, QSysInfo::Endian order)
{
    const bool little = order == QSysInfo::LittleEndian;
    qsizetype at = bytes.indexOf('\n');
    if (at < 0)
        return false;
    for (; at >= 0; at = bytes.indexOf('\n', at + 1)) {
        const qsizetype nul = little ? at + 1 : at - 1;
        if ((at % 2 == 0) != little || nul >= bytes.size() || bytes[nul] != '\0')
            return false;
    }
    return true;
}

// What a common text editor saves as "Unicode": UTF-16 after its byte-order
// mark, in the byte order the mark tells.
std::optional<QSysInfo::Endian> utf16Mark(QByteArrayView bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return QSysInfo::LittleEndian;
    if (bytes.startsWith("\xFE\xFF"))
        return QSysInfo::BigEndian;
    return std::nullopt;
}

} // namespace

DeckParse parseDeck(QByteArrayView bytes)
{
    if (bytes.size() > fileBytes)
        return DeckProblem{0, fileTooLarge()};
    if (const std::optional<QSysInfo::Endian> order = utf16Mark(bytes))
        return readDeck(utf8FromUtf16(bytes.sliced(2), *order), Encoding::utf16);
    // Without its mark the byte order is a guess: such a file is refused at
    // its first line, from where it cannot be read, with the way to save it.
    if (lineFeedsAreUtf16(bytes, QSysInfo::LittleEndian) || lineFeedsAreUtf16(bytes, QSysInfo::BigEndian))
        //: A byte-order mark is the invisible character that tells the byte order of a UTF-16 file.
        return DeckProblem{
            1, translated(QT_TRANSLATE_NOOP("Decks", "the file is UTF-16 without a byte-order mark: save it "
                                                     "as UTF-8"))};
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    return readDeck(bytes, Encoding::utf8);
}

QByteArray utf8DeckText(QByteArrayView bytes)
{
    if (const std::optional<QSysInfo::Endian> order = utf16Mark(bytes))
        return utf8FromUtf16(bytes.sliced(2), *order);
    return bytes.toByteArray();
}

QString fileTooLarge()
{
    //: %1 is the largest deck file's size in mebibytes (1024 x 1024 bytes).
    return QCoreApplication::translate("Decks", "the file is larger than %1 MiB")
        .arg(deckLimits::fileBytes / (1024 * 1024));
}

QByteArray writeDeck(const DeckFile &deck)
{
    QString out;
    if (!deck.gameCards.isEmpty()) {
        // A header wherever the level changes: each level's cards lie together.
        int level = -1;
        for (const GameCard &card : deck.gameCards) {
            if (card.level != level) {
                level = card.level;
                if (!out.isEmpty())
                    out += QLatin1Char('\n');
                out += level == 0 ? QStringLiteral("[game cards]\n")
                                  : QStringLiteral("[game cards: %1]\n").arg(deck.levels.value(level - 1));
            }
            out += card.text;
            if (card.seconds > 0)
                out += QStringLiteral(" {%1}").arg(clockText(card.seconds));
            out += QLatin1Char('\n');
        }
    }
    if (!deck.suggestionCards.isEmpty()) {
        out += QLatin1String(out.isEmpty() ? "[suggestion cards]\n" : "\n[suggestion cards]\n");
        for (const QString &card : deck.suggestionCards)
            out += card + QLatin1Char('\n');
    }
    return out.toUtf8();
}

} // namespace velarine
