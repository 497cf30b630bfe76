#include "card_sets.h"

#include "card_set_display.h"
#include "choose_player_switch.h"
#include "countdown.h"
#include "elements.h"
#include "game_state.h"
#include "help_panels.h"
#include "press_animation.h"
#include "suggestion_deck.h"
#include "texts.h"
#include "timed_cards.h"
#include "timer_panel.h"
#include "turn_display.h"

namespace velarine {

using E = Element;

// During the heart's press animation its pressed picture stands in for it:
// the game cards are showing all the same, and their card is remembered.
void CardSets::onCardSetMenuOpen()
{
    if (gameCardsShowing(m.elements))
        m.state.strRememberCard = m.elements.text(E::cardPanel);
}

// The remembered card stays as the menu's opening left it.
void CardSets::onSuggestionCardsChosen()
{
    Elements &e = m.elements;
    m.choosePlayer.setCardSetSwitch(false);
    m.helpPanels.closeHelpPanels();
    m.turnDisplay.onSuggestionCards();
    e.setTimerOn(Timer::countdownTick, false);
    showSuggestionCardSet(e, m.pressAnimation);
    e.setText(E::cardPanel, QString());
    e.hide(E::cardPanel);
    hideTimerPanel(e);
}

// A timed card comes back with its full time, its countdown stopped until
// "Start Timer" is pressed again.
void CardSets::onGameCardsChosen()
{
    Elements &e = m.elements;
    const GameState &s = m.state;
    m.choosePlayer.setCardSetSwitch(true);
    m.turnDisplay.onGameCards();
    m.helpPanels.closeHelpPanels();
    e.setTimerOn(Timer::countdownTick, false);
    showGameCardSet(e, m.pressAnimation);
    e.setText(E::cardPanel, s.strRememberCard);
    if (timedCardWithText(s, s.strRememberCard)) {
        m.countdown.setTimerToCard();
        m.countdown.showTimerPanelAgain();
        return;
    }
    e.setVisible(E::cardPanel, s.num != 0);
    hideTimerPanel(e);
}

// The card on show stays; the next click shows one of the new cards, and
// not the one on show, should the new deck hold it too.
void CardSets::useSuggestionCards(const QStringList &texts)
{
    const QString onShow = suggestionCardsShowing(m.elements) ? m.elements.text(E::cardPanel) : QString();
    m.state.suggestions = texts;
    m.suggestionDeck.replace(static_cast<int>(texts.size()), static_cast<int>(texts.indexOf(onShow)));
}

// Shows the next suggestion card; the game and its remembered card stay untouched.
void CardSets::onSuggestionHeartClick()
{
    Elements &e = m.elements;
    m.pressAnimation.start();
    e.hide(E::instructionsPanel);
    e.hide(E::aboutPanel);
    hideTimerPanel(e);
    e.setText(E::heading, texts::suggestionCardHeading());
    e.setText(E::cardPanel, m.state.suggestions[m.suggestionDeck.next()]);
    e.show(E::cardPanel);
}

} // namespace velarine
