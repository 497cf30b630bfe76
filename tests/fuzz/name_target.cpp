// The name filter from bytes taken as UTF-8 and as UTF-16, with the cursor
// where the first byte puts it. A
// name it keeps has at most 20 characters as a person counts them, holds
// nothing that breaks the line, is made of what was typed, in order, and
// fits as it is: filtering it again changes nothing.
#include "promise.h"

#include "game/name_entry.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <cstring>

using namespace velarine;
using velarine::fuzzing::promise;

namespace {

int graphemeClusters(const QString &text)
{
    int count = 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

bool breaksTheLine(QChar c)
{
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line
           || category == QChar::Separator_Paragraph;
}

// Whether `kept` is `typed` with characters left out, line breaks as blanks.
bool madeOf(const QString &kept, const QString &typed)
{
    qsizetype at = 0;
    for (QChar c : typed) {
        if (at < kept.size() && kept[at] == (breaksTheLine(c) ? QLatin1Char(' ') : c))
            ++at;
    }
    return at == kept.size();
}

void checkFit(const QString &typed, int cursor)
{
    const NameEdit kept = fitName(typed, cursor);
    promise(graphemeClusters(kept.text) <= nameLimit, "at most 20 characters as a person counts them");
    promise(std::none_of(kept.text.begin(), kept.text.end(), breaksTheLine), "no control character nor line break");
    promise(kept.cursor >= 0 && kept.cursor <= kept.text.size(), "the cursor lies in the text");
    promise(madeOf(kept.text, typed), "the name is made of what was typed, in order");
    promise(fitName(kept.text, kept.cursor) == kept, "a name that was filtered is kept as it is");
    if (std::none_of(typed.begin(), typed.end(), breaksTheLine) && graphemeClusters(typed) <= nameLimit)
        promise(kept == NameEdit{typed, qBound(0, cursor, int(typed.size()))}, "a name that fits is kept as typed");
}

} // namespace

// The first byte puts the cursor: 0 at the start, 255 at the end (typed or
// pasted there), in between in proportion. The rest is the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto cursorIn = [where = data[0]](const QString &text) { return int(qint64(where) * text.size() / 255); };
    const QByteArrayView bytes(data + 1, qsizetype(size - 1));
    const QString utf8 = QString::fromUtf8(bytes);
    checkFit(utf8, cursorIn(utf8));
    QString utf16(bytes.size() / 2, Qt::Uninitialized); // any 16-bit units, lone surrogates too
    if (!utf16.isEmpty())
        std::memcpy(utf16.data(), bytes.data(), size_t(utf16.size()) * 2);
    checkFit(utf16, cursorIn(utf16));
    return 0;
}
