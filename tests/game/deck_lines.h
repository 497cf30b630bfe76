#pragma once

#include <QByteArray>

namespace velarine::testing {

// Lines "<name> 1" to "<name> <count>" of a deck file, each ended by LF.
inline QByteArray numberedLines(const char *name, int count)
{
    QByteArray lines;
    for (int card = 1; card <= count; ++card)
        lines += QByteArray(name) + ' ' + QByteArray::number(card) + '\n';
    return lines;
}

// A level header and its cards, "<name> 1" to "<name> <count>".
inline QByteArray levelLines(const char *name, int count)
{
    return QByteArray("[game cards: ") + name + "]\n" + numberedLines(name, count);
}

} // namespace velarine::testing
