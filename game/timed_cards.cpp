#include "timed_cards.h"

namespace velarine {

CardTimer cardTimer(int seconds)
{
    const int start = seconds % 60 == 0 ? seconds - 1 : seconds;
    return {QString::number(seconds / 60), QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0')),
            static_cast<qint16>(start / 60), static_cast<qint16>(start % 60)};
}

bool isTimedCard(const GameState &state, int card)
{
    return state.str.seconds(card) > 0;
}

std::optional<CardTimer> timedCardWithText(const GameState &state, const QString &text)
{
    const int card = state.str.cardWithText(text);
    if (card == 0 || !isTimedCard(state, card))
        return std::nullopt;
    return cardTimer(state.str.seconds(card));
}

} // namespace velarine
