#pragma once

#include "game_state.h"

#include <QString>

#include <optional>

namespace velarine {

// Where a timed card's countdown starts: the time its panel shows, and the
// Min and sec that "Start Timer" starts from. A card of whole minutes stores
// one second less than it shows, since the first second goes at the press;
// any other stores what it shows. So the built-in three-minute cards show
// 3:00 and store 2:59, the thirty-second card shows 0:30 and stores 0:30.
struct CardTimer {
    QString minutesShown;
    QString secondsShown;
    qint16 startMin = 0;
    qint16 startSec = 0;
};

CardTimer cardTimer(int seconds);

bool isTimedCard(const GameState &state, int card);

// The timer of the pool's timed card with this text, if there is one. Where
// a card is already on show, a timed card is told by its text alone,
// character for character.
std::optional<CardTimer> timedCardWithText(const GameState &state, const QString &text);

} // namespace velarine
