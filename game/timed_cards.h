#pragma once

#include "game_state.h"

#include <QString>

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

// The timed card with this text, or nullptr. Where a card is already on
// show, a timed card is told by its text alone, character for character.
inline const TimedCard *timedCardWithText(const GameState &state, const QString &text)
{
    for (const TimedCard &timed : timedCards) {
        if (text == state.str[timed.card])
            return &timed;
    }
    return nullptr;
}

} // namespace velarine
