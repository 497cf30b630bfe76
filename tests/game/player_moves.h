#pragma once

#include "game_table.h"

namespace velarine::testing {

// A deck with an untimed card first, and the thirty-second card second.
inline const QList<int> someOrder{3, 7, 1, 10, 6, 2, 9, 4, 8, 5};

// What the players do, as the game tests play it.
inline void shuffle(GameTable &table, const QList<int> &order = someOrder, int poolSize = cardCount)
{
    table.random.script = scriptForDeck(order, poolSize);
    table.handlers.onShuffleClick();
}

// Clicks on the heart, each press animation running to its end before the next.
inline void drawCards(GameTable &table, int count)
{
    for (int i = 0; i < count; ++i) {
        table.handlers.onGameHeartClick();
        table.elements.advance(200);
    }
}

// The Card Set menu drops down before either of its items can be chosen.
inline void chooseSuggestionCards(GameTable &table)
{
    table.handlers.onCardSetMenuOpen();
    table.handlers.onSuggestionCardsChosen();
}

inline void chooseGameCards(GameTable &table)
{
    table.handlers.onCardSetMenuOpen();
    table.handlers.onGameCardsChosen();
}

} // namespace velarine::testing
