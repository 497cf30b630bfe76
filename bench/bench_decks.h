#pragma once

// The large decks the benchmarks time: cards of everyday length, and the
// largest deck the format allows.
#include "game/deck_format.h"

#include <QString>

namespace velarine::benchmark_decks {

// A card of the given length, different for every number.
inline QString cardText(int number, int length)
{
    QString text = QStringLiteral("Card %1: ").arg(number);
    while (text.size() < length)
        text += QStringLiteral("hold each other close and say what you love most. ");
    return text.left(length).trimmed();
}

// 1,000 game cards of everyday length, a tenth of them timed.
inline DeckFile everydayDeck()
{
    DeckFile deck;
    for (int card = 1; card <= deckLimits::mostCardsOfAKind; ++card)
        deck.gameCards << GameCard{cardText(card, 60 + card % 120), card % 10 == 0 ? 30 + card % 300 : 0};
    return deck;
}

// 1,000 game cards and 1,000 suggestion cards of the longest length.
inline DeckFile fullDeck()
{
    DeckFile deck;
    for (int card = 1; card <= deckLimits::mostCardsOfAKind; ++card) {
        deck.gameCards << GameCard{cardText(card, deckLimits::cardCharacters), 0};
        deck.suggestionCards << cardText(card, deckLimits::cardCharacters);
    }
    return deck;
}

} // namespace velarine::benchmark_decks
