#pragma once

#include <QMap>
#include <QString>

namespace velarine::testing {

// Pearson's chi-square of counts that should all be alike.
inline double chiSquare(const QMap<QString, int> &counts)
{
    double total = 0;
    for (int count : counts)
        total += count;
    const double expected = total / counts.size();
    double sum = 0;
    for (int count : counts)
        sum += (count - expected) * (count - expected) / expected;
    return sum;
}

} // namespace velarine::testing
