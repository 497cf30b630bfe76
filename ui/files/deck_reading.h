#pragma once

#include "game/deck_format.h"

#include <QString>

#include <optional>

namespace velarine {

// A deck file as read from disk: its cards, or the first problem that makes
// it unusable.
struct DeckReading {
    QString path;
    std::optional<DeckFile> deck;
    DeckProblem problem; // when there is no deck
    QByteArray text;     // the deck's text, when there is a deck
};

// Reads a deck file through the file door and parses it: a file never makes
// it wait. A deck named "-" is standard input, read to its end: read it
// before any window shows.
DeckReading readDeckFile(const QString &path);

// The refusal for the message box: the file's name, the problem with its
// line, and that the game keeps the cards it had. Lines end in a carriage return.
QString deckRefusalMessage(const DeckReading &reading);

// The same on one line, for standard error, with the path as given.
QString deckRefusalLine(const DeckReading &reading);

} // namespace velarine
