#include "deck.h"

#include "random_source.h"

#include <algorithm>

namespace velarine {

qint16 randomCardNumber(RandomSource &random, int poolSize)
{
    // Clamped before the conversion, which would be undefined out of range:
    // keeps the deck valid even if a source breaks its [0, 1) promise.
    const double card = std::clamp(random.next() * poolSize + 1, 1.0, double(poolSize));
    return static_cast<qint16>(card);
}

void fillDeck(Deck &deck, RandomSource &random, int poolSize)
{
    Q_ASSERT(poolSize >= 1);
    for (int position = 1; position <= std::min(cardCount, poolSize); ++position) {
        const auto earlier = [&] {
            const auto begin = deck.begin() + 1;
            return std::find(begin, begin + (position - 1), deck[position]) != begin + (position - 1);
        };
        do {
            deck[position] = randomCardNumber(random, poolSize);
        } while (earlier());
    }
}

} // namespace velarine
