#pragma once

#include "game_table.h"

namespace velarine::testing {

// What the players do, as the game-card and card-set tests play it.
inline void shuffle(GameTable &table, const QList<int> &order)
{
    table.random.script = scriptForDeck(order);
    table.handlers.onCommand1Click();
}

// Each click lets its press animation end before the next.
inline void drawCards(GameTable &table, int count)
{
    for (int i = 0; i < count; ++i) {
        table.handlers.onImgButton1Click();
        table.elements.advance(200);
    }
}

// The Card Set menu drops down before either of its items can be chosen.
inline void chooseSuggestionCards(GameTable &table)
{
    table.handlers.onMnuCardSetOpen();
    table.handlers.onMnuSuggestClick();
}

inline void chooseGameCards(GameTable &table)
{
    table.handlers.onMnuCardSetOpen();
    table.handlers.onMnuGameCardsClick();
}

} // namespace velarine::testing
