#pragma once

#include <QList>

namespace velarine {

class RandomSource;

// The order in which the suggestion cards come up. Every card comes once
// before any card comes again; then the deck is dealt anew. A new order never
// begins with the card that was shown last, so no card shows twice running.
class SuggestionDeck {
public:
    explicit SuggestionDeck(RandomSource &random, int size);

    // Deals a new order; the next card is its first.
    void shuffle();
    // Another deck of this size, dealt at the next card. The card on show
    // (-1: none of the new deck) does not come first.
    void replace(int size, int cardOnShow);
    // The number of the next card, 0 to size - 1. Deals first when every card
    // of the order has been shown, or none was ever dealt.
    int next();

private:
    RandomSource &m_random;
    QList<int> m_order;
    qsizetype m_position; // of the next card in m_order; at its end: deal again
    int m_lastShown = -1;
};

} // namespace velarine
