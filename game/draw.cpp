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
    if (s.gameUnderWay())
        m.choosePlayer.setGameSwitch(false);
    if (!s.shuffled()) {
        m.elements.showMessage(texts::shuffleFirst());
        return;
    }
    m.countdown.stop();
    m.pressAnimation.start();
    m.helpPanels.closeHelpPanels();
    hideTimerPanel(m.elements);
    if (m.turnDisplay.namesInUse())
        m.turnDisplay.nameWhoseTurn();
    if (s.nextPosition == GameState::deckFinished)
        endOfDeck();
    else
        revealNextCard();
}

// Any position but 2 to 10 (in practice 0) starts the deck at its first card.
void CardGame::revealNextCard()
{
    const int position = m.state.nextPosition;
    revealCard(position >= 2 && position <= cardCount ? position : 1);
}

// The last card stays on show behind the closing message, until the next
// shuffle or New Game.
void CardGame::endOfDeck()
{
    hideTimerPanel(m.elements);
    m.choosePlayer.setGameSwitch(true);
    m.state.closingShown = true;
    m.elements.showMessage(texts::deckFinished());
}

void CardGame::revealCard(int position)
{
    GameState &s = m.state;
    m.elements.show(E::gameHeartWindow);
    m.elements.show(E::cardPanel);
    const GameCard &card = s.pool.card(s.deal[position]);
    putGameCardInPanel(m.elements, s, card);
    if (card.timed())
        showTimerPanel(m.elements);
    s.nextPosition = position == s.dealSize ? GameState::deckFinished : position + 1;
    if (position == 1)
        m.choosePlayer.setGameSwitch(false);
    m.countdown.setTimerToCard(card);
}

} // namespace velarine
