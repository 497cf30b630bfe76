#pragma once

#include "game_card.h"

namespace velarine {

// The game cards a deck is dealt from, numbered from 1: the built-in ten, or
// an own deck's. Their texts differ from each other, since a card on show is
// recognised by its text alone.
class CardPool {
public:
    CardPool() = default;
    explicit CardPool(QList<GameCard> cards) : m_cards(std::move(cards)) {}

    int size() const { return static_cast<int>(m_cards.size()); }
    // The text of card 1 to size().
    const QString &operator[](int card) const { return m_cards[card - 1].text; }
    // The time on card 1 to size()'s timer panel in seconds; 0 for a card without one.
    int seconds(int card) const { return m_cards[card - 1].seconds; }
    // The number of the card with exactly this text, or 0.
    int cardWithText(const QString &text) const;

    friend bool operator==(const CardPool &, const CardPool &) = default;

private:
    QList<GameCard> m_cards;
};

} // namespace velarine
