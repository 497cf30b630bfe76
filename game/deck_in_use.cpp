#include "deck_in_use.h"

#include "game_state.h"

namespace velarine {

DeckFile deckInUse(const GameState &state)
{
    const CardPool &pool = state.nextPool ? *state.nextPool : state.pool;
    DeckFile deck;
    deck.gameCards.reserve(pool.size());
    for (int number = 1; number <= pool.size(); ++number)
        deck.gameCards << pool.card(number);
    deck.suggestionCards = state.suggestions;
    return deck;
}

} // namespace velarine
