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
void CardSets::onMnuCardSetOpen()
{
    if (gameCardsShowing(m.elements))
        m.state.strRememberCard = m.elements.text(E::txtLove);
}

// The remembered card stays as the menu's opening left it.
void CardSets::onMnuSuggestClick()
{
    Elements &e = m.elements;
    m.choosePlayer.setCardSetSwitch(false);
    m.helpPanels.DoClearHelp();
    m.turnDisplay.onSuggestionCards();
    e.setTimerOn(Timer::Timer1, false);
    showSuggestionCardSet(e, m.pressAnimation);
    e.setText(E::txtLove, QString());
    e.hide(E::txtLove);
    hideTimerPanel(e);
}

// A timed card comes back with its full time, its countdown stopped until
// "Start Timer" is pressed again.
void CardSets::onMnuGameCardsClick()
{
    Elements &e = m.elements;
    const GameState &s = m.state;
    m.choosePlayer.setCardSetSwitch(true);
    m.turnDisplay.onGameCards();
    m.helpPanels.DoClearHelp();
    e.setTimerOn(Timer::Timer1, false);
    showGameCardSet(e, m.pressAnimation);
    e.setText(E::txtLove, s.strRememberCard);
    if (timedCardWithText(s, s.strRememberCard)) {
        m.countdown.DoCheckTimer();
        m.countdown.DoRestoreTimer();
        return;
    }
    e.setVisible(E::txtLove, s.num != 0);
    hideTimerPanel(e);
}

// The card on show stays; the next click shows one of the new cards, and
// not the one on show, should the new deck hold it too.
void CardSets::useSuggestionCards(const QStringList &texts)
{
    const QString onShow = suggestionCardsShowing(m.elements) ? m.elements.text(E::txtLove) : QString();
    m.state.suggestions = texts;
    m.suggestionDeck.replace(static_cast<int>(texts.size()), static_cast<int>(texts.indexOf(onShow)));
}

// Shows the next suggestion card; the game and its remembered card stay untouched.
void CardSets::onImgSuggest1Click()
{
    Elements &e = m.elements;
    m.pressAnimation.start();
    e.hide(E::txtInstruct);
    e.hide(E::txtAbout);
    hideTimerPanel(e);
    e.setText(E::lblSuggest, texts::suggestionCardHeading());
    e.setText(E::txtLove, m.state.suggestions[m.suggestionDeck.next()]);
    e.show(E::txtLove);
}

} // namespace velarine
