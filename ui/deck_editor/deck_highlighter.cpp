#include "deck_highlighter.h"

namespace velarine {

namespace {

// Where a line's text starts and ends, without the blanks around it.
std::pair<qsizetype, qsizetype> trimmedSpan(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && (text[start].isSpace() || text[start] == QChar::ByteOrderMark))
        ++start;
    while (end > start && text[end - 1].isSpace())
        --end;
    return {start, end};
}

} // namespace

DeckHighlighter::DeckHighlighter(QTextDocument *document) : QSyntaxHighlighter(document)
{
    m_section.setForeground(QColor(0x1a, 0x4f, 0x9c)); // blue
    m_section.setFontWeight(QFont::Bold);
    m_comment.setForeground(QColor(0x6b, 0x6b, 0x6b)); // grey
    m_comment.setFontItalic(true);
    m_time.setForeground(QColor(0xa0, 0x1c, 0x5a)); // the hearts' deep pink
}

// A line's state is the section it lies in, carried on from the line above:
// only a game card has a time.
enum SectionState {
    gameCards = 0,
    suggestionCards = 1
};

void DeckHighlighter::highlightBlock(const QString &text)
{
    const int section = previousBlockState() == suggestionCards ? suggestionCards : gameCards;
    setCurrentBlockState(section);
    const auto [start, end] = trimmedSpan(text);
    if (start == end)
        return;
    const QStringView line = QStringView(text).sliced(start, end - start);
    if (line.startsWith(QLatin1Char('#'))) {
        // Right-to-left scripts have no italics, and the oblique faces of
        // the usual fonts lack their letters: such a comment is grey alone.
        QTextCharFormat comment = m_comment;
        comment.setFontItalic(!line.isRightToLeft());
        setFormat(int(start), int(end - start), comment);
        return;
    }
    if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
        setFormat(int(start), int(end - start), m_section);
        const QString name = line.sliced(1, line.size() - 2).toString().simplified();
        // A level's header, [game cards: gentle], begins game cards too.
        const QString kind = name.section(QLatin1Char(':'), 0, 0).simplified();
        if (name.compare(QLatin1String("suggestion cards"), Qt::CaseInsensitive) == 0)
            setCurrentBlockState(suggestionCards);
        else if (kind.compare(QLatin1String("game cards"), Qt::CaseInsensitive) == 0)
            setCurrentBlockState(gameCards);
        return;
    }
    if (section == gameCards && line.endsWith(QLatin1Char('}'))) {
        if (const qsizetype brace = line.lastIndexOf(QLatin1Char('{')); brace > 0)
            setFormat(int(start + brace), int(line.size() - brace), m_time);
    }
}

} // namespace velarine
