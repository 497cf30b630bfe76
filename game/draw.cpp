#include "card_game.h"

#include "choose_player_switch.h"
#include "countdown.h"
#include "elements.h"
#include "game_state.h"
#include "help_panels.h"
#include "press_animation.h"
#include "texts.h"
#include "timed_cards.h"
#include "timer_panel.h"
#include "turn_display.h"

namespace velarine {

using E = Element;

void CardGame::onGameHeartClick()
{
    GameState &s = m.state;
    if (s.gameUnderWay())
        m.choosePlayer.setGameSwitch(false);

    if (s.shuffled()) {
        m.elements.setTimerOn(Timer::countdownTick, false);
        m.pressAnimation.start();
        m.helpPanels.closeHelpPanels();
        hideTimerPanel(m.elements);
        if (m.elements.isVisible(E::turnLabel))
            m.turnDisplay.nameWhoseTurn();
        if (s.num >= 2 && s.num <= cardCount) {
            revealCard(s.num);
            return;
        }
        if (s.num != GameState::deckFinished) {
            revealCard(1);
            return;
        }
    }

    if (s.num == GameState::deckFinished) {
        hideTimerPanel(m.elements);
        m.choosePlayer.setGameSwitch(true);
        m.elements.showMessage(texts::deckFinished());
    }
    if (s.num == 0)
        m.elements.showMessage(texts::shuffleFirst());
}

void CardGame::revealCard(int k)
{
    GameState &s = m.state;
    m.elements.show(E::gameHeartWindow);
    m.elements.show(E::cardPanel);
    const int card = s.d[k];
    m.elements.setText(E::cardPanel, s.str[card]);
    if (isTimedCard(s, card))
        showTimerPanel(m.elements);
    s.num = static_cast<qint16>(k + 1);
    if (k == 1)
        m.choosePlayer.setGameSwitch(false);
    m.countdown.setTimerToCard();
}

} // namespace velarine
