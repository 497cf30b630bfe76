// The name filter from bytes taken as UTF-8 and as UTF-16, with the cursor
// at the end (typed or pasted there) and where the first byte puts it. A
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
    return category == QChar::Other_Control || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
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

void checkBothCursors(const QString &typed, std::uint8_t where)
{
    const int size = int(typed.size());
    checkFit(typed, size);
    checkFit(typed, where * (size + 1) / 256);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::uint8_t where = size > 0 ? data[0] : 0;
    checkBothCursors(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)), where);
    QString utf16(qsizetype(size / 2), Qt::Uninitialized); // any 16-bit units, lone surrogates too
    if (!utf16.isEmpty())
        std::memcpy(utf16.data(), data, size_t(utf16.size()) * 2);
    checkBothCursors(utf16, where);
    return 0;
}
