#pragma once

#include "game_card.h"

#include <QByteArray>

namespace velarine {

// The built-in cards as a deck file, in the players' language, under a
// comment that says how to make a deck of them.
QByteArray builtInDeckText();

// The deck in use as a deck file's text, in UTF-8: the text it was last read
// from when that still reads as exactly these cards (so that its comments and
// its order stay), the built-in deck's text for the built-in cards, or else
// the cards written out one a line.
QByteArray deckInUseText(const DeckFile &inUse, const QByteArray &lastRead);

} // namespace velarine
