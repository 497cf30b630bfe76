#pragma once

#include "game_card.h"

#include <QString>

namespace velarine {

// The text of built-in game card 1 to 10. Pairwise different: a timed card is
// recognised by its text.
QString cardText(int card);

// The ten built-in game cards: cards 6 and 10 timed for three minutes, card 7
// for thirty seconds.
QList<GameCard> builtInGameCards();

} // namespace velarine
