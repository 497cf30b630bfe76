#include "card_game.h"

#include "card_panel.h"
#include "choose_player_switch.h"
#include "countdown.h"
#include "elements.h"
#include "game_state.h"
#include "help_panels.h"
#include "press_animation.h"
#include "texts.h"
#include "timer_panel.h"
#include "turn_display.h"

namespace velarine {

using E = Element;

// The heart button: the next card of a shuffled deck, the closing message
// after the last, or the prompt to shuffle first.
void CardGame::onGameHeartClick()
{
    GameState &s = m.state;
    if (s.deal.underWay())
        m.choosePlayer.setGameSwitch(false);
    if (!s.deal.isDealt()) {
        m.elements.showMessage(texts::shuffleFirst());
        return;
    }
    m.countdown.stop();
    m.pressAnimation.start();
    m.helpPanels.closeHelpPanels();
    hideTimerPanel(m.elements);
    if (m.turnDisplay.namesInUse())
        m.turnDisplay.nameWhoseTurn();
    if (s.deal.allRevealed())
        endOfDeck();
    else
        revealCard(s.deal.revealNext());
}

// The last card stays on show behind the closing message, until the next
// shuffle or New Game.
void CardGame::endOfDeck()
{
    hideTimerPanel(m.elements);
    m.choosePlayer.setGameSwitch(true);
    m.state.deal.close();
    m.elements.showMessage(texts::deckFinished(m.state.deal.size()));
}

// Shows the card the deal holds at this position, revealed just now or put
// there by a pass.
void CardGame::revealCard(int position)
{
    GameState &s = m.state;
    m.elements.show(E::gameHeartWindow);
    m.elements.show(E::cardPanel);
    const GameCard &card = s.pool.card(s.deal.cardAt(position));
    putGameCardInPanel(m.elements, s, card);
    if (card.timed())
        showTimerPanel(m.elements);
    if (position == 1)
        m.choosePlayer.setGameSwitch(false);
    m.countdown.setTimerToCard(card);
}

} // namespace velarine
