#pragma once

#include "game_card.h"
#include "program_facts.h"

#include <QByteArray>
#include <QByteArrayView>

#include <variant>

namespace velarine {

// The limits of a deck file. A deck holds either no game cards or at least
// enough for a deal, and either no suggestion cards or at least two, so that
// none shows twice running.
namespace deckLimits {
inline constexpr qsizetype fileBytes = qsizetype(deckFileMiB) * 1024 * 1024;
inline constexpr int fewestGameCards = cardCount; // ten different cards for a deal
inline constexpr int fewestSuggestionCards = deckFewestSuggestions;
inline constexpr int mostCardsOfAKind = deckMostCardsOfAKind;
inline constexpr int cardCharacters = deckCardCharacters;
inline constexpr int mostLevels = deckMostLevels;
inline constexpr int levelNameCharacters = deckLevelNameCharacters;
inline constexpr int shortestTime = deckShortestSeconds; // a card's time
inline constexpr int longestTime = deckLongestSeconds;
} // namespace deckLimits

// The first thing that makes a file unusable as a deck: its line (1 for the
// first; 0 when it concerns the file as a whole) and what is wrong, in plain
// words for the players, starting in lower case and without a full stop.
struct DeckProblem {
    int line = 0;
    QString what;

    friend bool operator==(const DeckProblem &, const DeckProblem &) = default;
};

using DeckParse = std::variant<DeckFile, DeckProblem>;

// Reads a deck file's bytes: UTF-8 (a byte-order mark allowed) or UTF-16
// after its byte-order mark, LF or CR LF
// line ends, one card a line, '#' comments, the sections [game cards] and
// [suggestion cards], levels of game cards as [game cards: name], and a game
// card's time as {m:ss} at its end.
DeckParse parseDeck(QByteArrayView bytes);

// A deck file's text in UTF-8, as the deck editor shows it and writeDeck
// writes: a UTF-16 file's (the one that follows its byte-order mark)
// converted, any other as it is.
QByteArray utf8DeckText(QByteArrayView bytes);

// Writes a deck the way parseDeck reads it back: parseDeck(writeDeck(deck))
// gives the same deck for every deck that parseDeck returns. UTF-8, LF.
QByteArray writeDeck(const DeckFile &deck);

// Why a file over deckLimits::fileBytes is refused.
QString fileTooLarge();

} // namespace velarine
