#pragma once

#include "game_card.h"

#include <QtGlobal>

#include <array>

namespace velarine {

class RandomSource;

// The deck d1 to d10: position k (1 to 10) holds the number of the card lying
// there, a card of the pool. Index 0 is unused, so positions read as their numbers.
using Deck = std::array<qint16, cardCount + 1>;

// Int(u * poolSize + 1) for a fresh u: one of 1 to poolSize, each with the same chance.
qint16 randomCardNumber(RandomSource &random, int poolSize);

// Rejection shuffle: each position draws until it gets a card no earlier
// position holds. Every ordered choice of ten cards of the pool is equally
// likely; with the built-in ten, every one of the 10! orders. A pool of
// fewer than ten fills its first poolSize positions, in any of its orders.
void fillDeck(Deck &deck, RandomSource &random, int poolSize);

} // namespace velarine
