#pragma once

#include "game/deck_format.h"

#include "ui/logging.h"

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

// Reads and parses a deck file without ever waiting: only a regular file is
// opened, and at most one byte past the size limit is read. A folder, a
// named pipe or a device is refused without being opened.
DeckReading readDeckFile(const QString &path);

// The refusal for the message box: the file's name, the problem with its
// line, and that the game keeps the cards it had. Lines end in a carriage return.
QString deckRefusalMessage(const DeckReading &reading);

// The same on one line, for standard error, with the path as given.
QString deckRefusalLine(const DeckReading &reading);

} // namespace velarine
