#include "deck.h"

#include "random_source.h"

#include <algorithm>

namespace velarine {

qint16 randomCardNumber(RandomSource &random)
{
    // Clamped before the conversion, which would be undefined out of range:
    // keeps the deck valid even if a source breaks its [0, 1) promise.
    const double card = std::clamp(random.next() * cardCount + 1, 1.0, double(cardCount));
    return static_cast<qint16>(card);
}

void fillDeck(Deck &deck, RandomSource &random)
{
    for (int position = 1; position <= cardCount; ++position) {
        const auto earlier = [&] {
            const auto begin = deck.begin() + 1;
            return std::find(begin, begin + (position - 1), deck[position]) != begin + (position - 1);
        };
        do {
            deck[position] = randomCardNumber(random);
        } while (earlier());
    }
}

} // namespace velarine
