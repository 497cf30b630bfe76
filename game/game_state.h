#pragma once

#include "card_pool.h"
#include "deck.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace velarine {

// The state of a game, shared by every handler of the main window. It lives
// as long as the window and is never saved.
struct GameState {
    // Deck position of the next card: 0 before the first card, 2 to 10 while
    // playing, 11 when the deck is finished. 1 is never stored.
    qint16 num = 0;
    Deck d{};                // d[1] == 0: not shuffled
    CardPool str;            // the pool dealt from; str[n]: text of card n
    qint16 Min = 0;          // the countdown of a timed card
    qint16 sec = 0;
    QString strNewGame;      // "yes" once New Game has been chosen, for the rest of the run
    QString strRememberCard; // the game card put back after the suggestion cards

    // An own deck's game cards, waiting for the next deal: the cards on the
    // table and a game under way stay as they are until then.
    std::optional<CardPool> nextPool;
    QStringList suggestions; // the suggestion cards' texts, in the suggestion deck's numbering

    // num once all ten cards have been revealed.
    static constexpr qint16 deckFinished = cardCount + 1;

    // Some of the deck's cards revealed, not yet all: the shuffle refuses then.
    bool gameUnderWay() const { return num != 0 && num != deckFinished; }
    bool shuffled() const { return d[1] != 0; }
};

} // namespace velarine
