#pragma once

#include <QtGlobal>

#include <array>

namespace velarine {

// The three timed cards and the start of their countdown. The three-minute
// cards store one second less than they show: the first second goes at the
// press of "Start Timer".
struct TimedCard {
    int card;
    const char *minutesShown;
    const char *secondsShown;
    qint16 startMin;
    qint16 startSec;
};

inline constexpr std::array<TimedCard, 3> timedCards{{
    {6, "3", "00", 2, 59},
    {7, "0", "30", 0, 30},
    {10, "3", "00", 2, 59},
}};

constexpr bool isTimedCard(int card)
{
    for (const TimedCard &timed : timedCards) {
        if (timed.card == card)
            return true;
    }
    return false;
}

} // namespace velarine
