#pragma once

#include <optional>

class QString;

namespace velarine {

class Elements;
struct GameCard;
struct GameState;

// What the card panel holds, written to the window and kept in the model in
// one step: a game card, a suggestion card, or nothing. Its
// visibility is the callers' to set.
void putGameCardInPanel(Elements &elements, GameState &state, const std::optional<GameCard> &card);
void putSuggestionInPanel(Elements &elements, GameState &state, const QString &suggestion);
void emptyCardPanel(Elements &elements, GameState &state);

} // namespace velarine
