/*
 * Writes the panel's text and GameState's record of it together; each setter clears the other
 * record, so at most one is held.
 */
#include "card_panel.h"

#include "elements.h"
#include "game_state.h"

namespace velarine {

void putGameCardInPanel(Elements &elements, GameState &state, const std::optional<GameCard> &card)
{
    state.gameCardInPanel = card;
    state.suggestionInPanel.reset();
    elements.setText(Element::cardPanel, card ? card->text : QString());
}

void putSuggestionInPanel(Elements &elements, GameState &state, const QString &suggestion)
{
    state.gameCardInPanel.reset();
    state.suggestionInPanel = suggestion;
    elements.setText(Element::cardPanel, suggestion);
}

// Goes through the game-card path with no card, so both records end empty and the text is cleared.
void emptyCardPanel(Elements &elements, GameState &state) { putGameCardInPanel(elements, state, std::nullopt); }

} // namespace velarine
