#include "card_game.h"

#include "card_panel.h"
#include "card_set_display.h"
#include "choose_player_switch.h"
#include "elements.h"
#include "game_state.h"
#include "help_panels.h"
#include "player_names.h"
#include "timer_panel.h"
#include "turn_display.h"

namespace velarine {

// Back to the game cards with an unshuffled deck and no names. A countdown
// that runs goes on unseen, and its alarm still sounds; a press animation
// runs on too, but the game heart is left at rest.
void CardGame::onNewGameChosen()
{
    GameState &s = m.state;
    s.newGameChosen = true;
    showGameCardSet(m.elements, s, m.pressAnimation);
    m.choosePlayer.setGameSwitch(true);
    m.choosePlayer.setCardSetSwitch(true);
    s.deal.putAway();
    m.names = PlayerNames{};
    m.turnDisplay.onNewGame();
    emptyCardPanel(m.elements, s);
    m.elements.hide(Element::cardPanel);
    m.helpPanels.closeHelpPanels();
    hideTimerPanel(m.elements);
}

} // namespace velarine
