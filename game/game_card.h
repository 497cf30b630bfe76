#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace velarine {

// The cards of one deal, and of the built-in deck: ten. An own deck may hold
// more; each deal takes ten different cards of it.
inline constexpr int cardCount = 10;

// A game card: its text and, for a timed card, the time on its timer panel.
struct GameCard {
    QString text;
    int seconds = 0; // 0: the card has no timer
    int level = 0;   // 1 for the deck's first level, and so on; 0: no level, always dealt

    bool timed() const { return seconds > 0; }

    friend bool operator==(const GameCard &, const GameCard &) = default;
};

// The cards of a deck file. Either list may be empty: the built-in cards of
// that kind then stay in use. The game cards' levels are named in the file's
// order; a game card's level numbers them from 1.
struct DeckFile {
    QList<GameCard> gameCards;
    QStringList suggestionCards;
    QStringList levels{};

    friend bool operator==(const DeckFile &, const DeckFile &) = default;
};

} // namespace velarine
