#include "deck.h"

#include "random_source.h"

#include <algorithm>

namespace velarine {

qint16 randomCardNumber(RandomSource &random)
{
    const auto card = static_cast<qint16>(random.next() * cardCount + 1);
    // Keeps the deck valid even if a source breaks its [0, 1) promise.
    return std::clamp<qint16>(card, 1, cardCount);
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
