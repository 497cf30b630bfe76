#pragma once

#include <QString>

namespace velarine {

inline constexpr int cardCount = 10;

// The text of game card 1 to 10. Pairwise different: a timed card is
// recognised by its text.
QString cardText(int card);

} // namespace velarine
