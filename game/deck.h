#pragma once

#include "card_texts.h"

#include <QtGlobal>

#include <array>

namespace velarine {

class RandomSource;

// The deck d1 to d10: position k (1 to 10) holds the number of the card lying
// there. Index 0 is unused, so positions read as their numbers.
using Deck = std::array<qint16, cardCount + 1>;

// Int(u * 10 + 1) for a fresh u: one of 1 to 10, each with the same chance.
qint16 randomCardNumber(RandomSource &random);

// Rejection shuffle: each position draws until it gets a card no earlier
// position holds. Every one of the 10! orders is equally likely.
void fillDeck(Deck &deck, RandomSource &random);

} // namespace velarine
