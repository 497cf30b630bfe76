#pragma once

#include <QString>
#include <QStringList>

namespace velarine {

inline constexpr int suggestionCount = 36;

// The text of suggestion card 0 to suggestionCount - 1: small everyday ideas
// for keeping romance alive, short enough to read in the card panel at once.
QString suggestionText(int card);

// All the built-in suggestion cards, in order.
QStringList builtInSuggestions();

} // namespace velarine
