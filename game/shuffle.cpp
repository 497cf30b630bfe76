#include "card_game.h"

#include "elements.h"
#include "game_state.h"
#include "random_source.h"
#include "suggestion_deck.h"
#include "texts.h"
#include "timer_panel.h"
#include "turn_display.h"

namespace velarine {

// Refused while a game is under way with the game cards showing; players
// finish the deck or choose New Game first. With the suggestion cards
// showing, only their deck is dealt anew, and an open help panel stays open.
void CardGame::onShuffleClick()
{
    GameState &s = m.state;
    if (s.deal.underWay() && s.cardSet == CardSet::game) {
        m.elements.showMessage(texts::gameInProgress());
        return;
    }
    if (s.cardSet == CardSet::game && s.choicesForgotten) {
        s.choicesForgotten = false;
        m.elements.showMessage(texts::choicesForgotten());
    }
    if (s.cardSet == CardSet::game && !dealsFromCardsChosen())
        return;
    // A countdown that runs goes on unseen: only a draw or a change of card set stops it.
    m.elements.hide(Element::cardPanel);
    hideTimerPanel(m.elements);
    if (s.cardSet == CardSet::suggestion) {
        m.elements.setText(Element::heading, texts::suggestionCardHeading());
        m.suggestionDeck.shuffle();
        return;
    }
    m.elements.show(Element::gameHeartWindow);
    m.turnDisplay.onDeal();
    m.random.reseedFromTimeOfDay();
    if (s.nextPool) {
        s.pool = std::move(*s.nextPool);
        s.nextPool.reset();
    }
    fillDealFromLevels(s, m.random);
}

} // namespace velarine
