#pragma once

#include "game_card.h"

namespace velarine {

struct GameState;

// The cards the players have in use, as a deck: the game cards the next
// shuffle deals from (an own deck's waiting cards, or the pool) and the
// suggestion cards, in the players' language for the built-in ones.
DeckFile deckInUse(const GameState &state);

} // namespace velarine
