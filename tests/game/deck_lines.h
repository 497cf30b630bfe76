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

} // namespace velarine::testing
