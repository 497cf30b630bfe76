#include "name_entry.h"

#include "player_names.h"
#include "texts.h"
#include "turn_display.h"

#include <QList>
#include <QTextBoundaryFinder>

namespace velarine {

// Both names are stored before anything is tested, so a refused click still
// replaces them; each missing name gets its message and then the focus.
void NameEntry::onOkClick()
{
    m_names.first = m_dialog.text(NameBox::firstPlayer);
    m_names.second = m_dialog.text(NameBox::secondPlayer);
    const bool first = !m_names.first.isEmpty();
    const bool second = !m_names.second.isEmpty();
    if (!first) {
        m_dialog.showMessage(texts::typeNameForPlayer1());
        m_dialog.putFocusIn(NameBox::firstPlayer);
    }
    if (!second) {
        m_dialog.showMessage(texts::typeNameForPlayer2());
        m_dialog.putFocusIn(NameBox::secondPlayer);
    }
    if (first && second) {
        m_turnDisplay.onNamesEntered();
        m_dialog.closeDialog();
    }
}

namespace {

bool breaksTheLine(QChar c)
{
    switch (c.category()) {
    case QChar::Other_Control:       // tab, line feed, carriage return, ...
    case QChar::Separator_Line:      // U+2028
    case QChar::Separator_Paragraph: // U+2029
        return true;
    default: return false;
    }
}

// A CR LF pair is one line break and so one blank.
NameEdit withBlanksForLineBreaks(const QString &text, int cursor)
{
    NameEdit edit;
    edit.text.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i == cursor)
            edit.cursor = int(edit.text.size());
        const QChar c = text[i];
        if (!breaksTheLine(c)) {
            edit.text += c;
            continue;
        }
        edit.text += QLatin1Char(' ');
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
            if (i + 1 == cursor)
                edit.cursor = int(edit.text.size());
            ++i;
        }
    }
    if (cursor >= text.size())
        edit.cursor = int(edit.text.size());
    return edit;
}

// Where each character as a person counts them begins, and the text's end.
QList<int> characterBoundaries(const QString &text)
{
    QList<int> boundaries{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (finder.toNextBoundary() != -1)
        boundaries << int(finder.position());
    return boundaries;
}

} // namespace

NameEdit fitName(const QString &text, int cursor)
{
    NameEdit edit = withBlanksForLineBreaks(text, qBound(0, cursor, int(text.size())));
    for (;;) {
        const QList<int> boundaries = characterBoundaries(edit.text);
        const int excess = int(boundaries.size()) - 1 - nameLimit;
        if (excess <= 0)
            return edit;
        // The first character boundary at or after the cursor ends what was just typed or pasted.
        int end = 0;
        while (boundaries[end] < edit.cursor)
            ++end;
        const int start = qMax(0, end - excess);
        if (start == end) { // nothing before the cursor can give way
            edit.text.truncate(boundaries[nameLimit]);
            edit.cursor = qMin(edit.cursor, int(edit.text.size()));
            continue;
        }
        edit.text.remove(boundaries[start], boundaries[end] - boundaries[start]);
        edit.cursor = boundaries[start];
    }
}

} // namespace velarine
