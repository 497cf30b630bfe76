/*
 * Keeps the agreed cards in GameState, and keeps Forget Our Choices available exactly while a set
 * of choices is held.
 */
#include "card_choices.h"

#include "elements.h"
#include "game_state.h"

namespace velarine {

void CardChoices::onChosen(const QSet<qint16> &agreed)
{
    m_state.cardsAgreed = agreed;
    m_state.choicesForgotten = false; // these choices are for the new deck
    m_elements.setForgetChoicesAvailable(true);
}

void CardChoices::onForgetChosen() { forget(); }

void CardChoices::onNewDeck()
{
    // With no choices held, a new deck leaves choicesForgotten as it was.
    if (!m_state.cardsAgreed)
        return;
    forget();
    m_state.choicesForgotten = true;
}

void CardChoices::forget()
{
    m_state.cardsAgreed.reset();
    m_elements.setForgetChoicesAvailable(false);
}

} // namespace velarine
