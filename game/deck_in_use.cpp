/*
 * Gathers the game state's cards in use into one deck file.
 */
#include "deck_in_use.h"

#include "game_state.h"

namespace velarine {

DeckFile deckInUse(const GameState &state)
{
    // A waiting next pool, when set, goes before the current pool.
    const CardPool &pool = state.nextPool ? *state.nextPool : state.pool;
    return {pool.cards(), state.suggestions, pool.levels()};
}

} // namespace velarine
