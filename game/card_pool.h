#pragma once

#include "game_card.h"

namespace velarine {

// The game cards a deck is dealt from, numbered from 1: the built-in ten, or
// an own deck's. Two cards may have the same text: a card is known by its
// number, and carries its own time.
class CardPool {
public:
    CardPool() = default;
    explicit CardPool(QList<GameCard> cards, QStringList levels = {})
        : m_cards(std::move(cards)), m_levels(std::move(levels))
    { }

    int size() const { return static_cast<int>(m_cards.size()); }
    const QList<GameCard> &cards() const { return m_cards; }
    // Card 1 to size().
    const GameCard &card(int number) const { return m_cards[number - 1]; }
    // The text of card 1 to size().
    const QString &operator[](int number) const { return card(number).text; }
    // The time on card 1 to size()'s timer panel in seconds; 0 for a card without one.
    int seconds(int number) const { return card(number).seconds; }
    // The names of the cards' levels, in the deck's order; none without levels.
    const QStringList &levels() const { return m_levels; }

    friend bool operator==(const CardPool &, const CardPool &) = default;

private:
    QList<GameCard> m_cards;
    QStringList m_levels;
};

} // namespace velarine
