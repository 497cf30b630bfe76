#pragma once

#include <QString>

namespace velarine {

inline constexpr int suggestionCount = 36;

// The text of suggestion card 0 to suggestionCount - 1: small everyday ideas
// for keeping romance alive, short enough to read in the card panel at once.
QString suggestionText(int card);

} // namespace velarine
