#include "card_game.h"

#include "card_set_display.h"
#include "elements.h"
#include "game_state.h"
#include "random_source.h"
#include "suggestion_deck.h"
#include "texts.h"
#include "timer_panel.h"
#include "turn_display.h"

namespace velarine {

// Refused while a game is under way with the game cards showing; players
// finish the deck or choose New Game first.
void CardGame::onShuffleClick()
{
    GameState &s = m.state;
    const bool gameCards = gameCardsShowing(m.elements);
    if (s.gameUnderWay() && gameCards) {
        m.elements.showMessage(texts::gameInProgress());
        return;
    }
    // A countdown that runs goes on unseen: only a draw or a change of card set stops it.
    m.elements.hide(Element::cardPanel);
    hideTimerPanel(m.elements);
    if (gameCards) {
        m.elements.show(Element::gameHeartWindow);
        if (s.num == GameState::deckFinished)
            s.num = 0;
        m.turnDisplay.onDeal();
        m.random.reseedFromTimeOfDay();
        if (s.nextPool) {
            s.str = std::move(*s.nextPool);
            s.nextPool.reset();
        }
        fillDeck(s.d, m.random, s.str.size());
    }
    // With the suggestion cards showing, only their deck is dealt anew; an
    // open help panel stays open.
    if (suggestionCardsShowing(m.elements)) {
        m.elements.setText(Element::heading, texts::suggestionCardHeading());
        m.suggestionDeck.shuffle();
    }
}

} // namespace velarine
