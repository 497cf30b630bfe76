#include "card_sets.h"

#include "choose_player_switch.h"
#include "countdown.h"
#include "elements.h"
#include "game_state.h"
#include "help_panels.h"
#include "press_animation.h"
#include "suggestion_deck.h"
#include "suggestion_texts.h"
#include "texts.h"
#include "timed_cards.h"
#include "timer_panel.h"
#include "turn_display.h"

namespace velarine {

using E = Element;

namespace {

bool isTimedCardText(const GameState &state, const QString &text)
{
    for (const TimedCard &timed : timedCards) {
        if (text == state.str[timed.card])
            return true;
    }
    return false;
}

} // namespace

// During the heart's press animation its pressed picture stands in for it:
// the game cards are showing all the same, and their card is remembered.
void CardSets::onMnuCardSetOpen()
{
    if (m.elements.isVisible(E::imgButton1) || m.elements.isVisible(E::imgButton2))
        m.state.strRememberCard = m.elements.text(E::txtLove);
}

// The remembered card stays as the menu's opening left it.
void CardSets::onMnuSuggestClick()
{
    Elements &e = m.elements;
    m.choosePlayer.setCardSetSwitch(false);
    m.helpPanels.DoClearHelp();
    m.turnDisplay.onSuggestionCards();
    e.show(E::Image2);
    e.setTimerOn(Timer::Timer1, false);
    e.setCaption(texts::suggestionCardsCaption());
    e.hide(E::Image1);
    e.hide(E::imgHeartBack);
    e.show(E::imgHeartRead2);
    e.show(E::lblSuggest);
    e.setText(E::lblSuggest, texts::suggestionCardHeading());
    m.pressAnimation.showAtRest(E::imgSuggest1);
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
    e.setCaption(texts::appTitle());
    e.hide(E::Image2);
    e.show(E::Image1);
    e.hide(E::imgHeartRead2);
    e.show(E::imgHeartBack);
    e.hide(E::lblSuggest);
    m.pressAnimation.showAtRest(E::imgButton1);
    e.setText(E::txtLove, s.strRememberCard);
    if (isTimedCardText(s, s.strRememberCard)) {
        m.countdown.DoCheckTimer();
        m.countdown.DoRestoreTimer();
        return;
    }
    e.setVisible(E::txtLove, s.num != 0);
    hideTimerPanel(e);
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
    e.setText(E::txtLove, suggestionText(m.suggestionDeck.next()));
    e.show(E::txtLove);
}

} // namespace velarine
