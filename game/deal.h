#pragma once

#include "deck.h"

#include <QList>
#include <QtGlobal>

#include <optional>

namespace velarine {

// A card of a deal: its number in the pool, and its level (0 for none).
struct DealtCard {
    qint16 number = 0;
    int level = 0;
    friend bool operator==(const DealtCard &, const DealtCard &) = default;
};

// The cards of one game and how far it has come. Its operations keep its
// promises, whoever calls them: no card twice in a game (dealt or passed), at
// most ten cards, the card on show always one of them, and under "Warm Up
// Slowly" the cards in the order of their levels, gentlest first.
//
// A game goes: not dealt (at the start, after New Game) -> dealt, no card on
// show -> its cards revealed one by one -> all revealed, and the closing
// message shown on the next click. A pass takes the card on show away: a
// spare card takes its place, or the game is one card shorter.
class Deal {
public:
    // A new game of these cards, in this order: ten different cards, none
    // revealed. Under Warm Up the order must already go by level.
    void deal(const QList<DealtCard> &cards, bool warmUp);
    // New Game: no cards dealt until the next shuffle.
    void putAway();

    bool isDealt() const { return m_dealt; }
    // The game's cards: ten, one fewer for each card passed when no spare
    // was left to take its place.
    int size() const { return int(m_cards.size()); }
    // Card number at position 1 to size().
    qint16 cardAt(int position) const { return m_cards[position - 1].number; }
    int revealedCount() const { return m_revealed; }
    // Some cards revealed, not yet all: a shuffle is refused then.
    bool underWay() const { return m_dealt && m_revealed > 0 && m_revealed < size(); }
    // Every card revealed (a game passed down to none included): the next
    // click shows the closing message.
    bool allRevealed() const { return m_dealt && m_revealed == size(); }
    // The game has left its start: a card has been revealed, or none was left.
    bool begun() const { return m_dealt && (m_revealed > 0 || size() == 0); }
    // The position of the card last revealed, while there is one.
    std::optional<int> positionOnShow() const;
    bool closingShown() const { return m_closingShown; }
    // Dealt under "Warm Up Slowly": its cards go by level, gentlest first.
    bool byLevel() const { return m_warmUp; }
    // The cards passed in this game, none of which comes back in it.
    const QList<qint16> &passed() const { return m_passed; }

    // The next card; returns its position. Only while some are left.
    int revealNext();
    // The closing message has ended this game.
    void close() { m_closingShown = true; }

    // Whether a spare card may take the place of the card on show: neither in
    // this game nor passed in it, and under Warm Up of that card's level, so
    // that the levels never go down.
    bool takes(const DealtCard &spare) const;
    void replaceCardOnShow(const DealtCard &spare);
    // The card on show goes and the rest move up a place: the next card is on
    // show at its position, or, when it was the last, every card is revealed.
    void dropCardOnShow();

    // The draw counter as the game first kept it: 0 before the first card (and
    // when nothing is dealt), the position of the next card while playing,
    // finishedCounter once every card has been revealed.
    int drawCounter() const;
    static constexpr int finishedCounter = cardCount + 1;
    // The order dealt, positions 1 to size() (0 beyond, and at 0): what the
    // shuffle's own order looks like.
    Deck order() const;

private:
    DealtCard cardOnShow() const { return m_cards[m_revealed - 1]; }
    bool holds(qint16 number) const;

    QList<DealtCard> m_cards;
    QList<qint16> m_passed;
    int m_revealed = 0;
    bool m_dealt = false;
    bool m_warmUp = false;
    bool m_closingShown = false;
};

} // namespace velarine
