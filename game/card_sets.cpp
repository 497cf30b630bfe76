#include "card_sets.h"

#include "card_panel.h"
#include "card_set_display.h"
#include "choose_player_switch.h"
#include "countdown.h"
#include "elements.h"
#include "game_state.h"
#include "help_panels.h"
#include "press_animation.h"
#include "suggestion_deck.h"
#include "texts.h"
#include "timer_panel.h"
#include "turn_display.h"

namespace velarine {

using E = Element;

// During the heart's press animation the game cards are in use all the
// same, and their card is remembered.
void CardSets::onCardSetMenuOpen()
{
    if (m.state.cardSet == CardSet::game)
        m.state.rememberedCard = m.state.gameCardInPanel;
}

// The remembered card stays as the menu's opening left it.
void CardSets::onSuggestionCardsChosen()
{
    Elements &e = m.elements;
    m.choosePlayer.setCardSetSwitch(false);
    m.helpPanels.closeHelpPanels();
    m.turnDisplay.onSuggestionCards();
    m.countdown.stop();
    showSuggestionCardSet(e, m.state, m.pressAnimation);
    emptyCardPanel(e, m.state);
    e.hide(E::cardPanel);
    hideTimerPanel(e);
}

// A timed card comes back with its full time, its countdown stopped until
// "Start Timer" is pressed again; whether a card has been drawn since the
// shuffle does not matter for it.
void CardSets::onGameCardsChosen()
{
    Elements &e = m.elements;
    GameState &s = m.state;
    m.choosePlayer.setCardSetSwitch(true);
    m.turnDisplay.onGameCards();
    m.helpPanels.closeHelpPanels();
    m.countdown.stop();
    showGameCardSet(e, s, m.pressAnimation);
    putGameCardInPanel(e, s, s.rememberedCard);
    if (s.rememberedCard && s.rememberedCard->timed()) {
        m.countdown.setTimerToCard(*s.rememberedCard);
        m.countdown.showTimerPanelAgain();
        return;
    }
    e.setVisible(E::cardPanel, s.deal.begun());
    hideTimerPanel(e);
}

// The card on show stays; the next click shows one of the new cards, and
// not the one on show, should the new deck hold it too.
void CardSets::useSuggestionCards(const QStringList &texts)
{
    GameState &s = m.state;
    const QString onShow = s.cardSet == CardSet::suggestion ? s.suggestionInPanel.value_or(QString()) : QString();
    s.suggestions = texts;
    m.suggestionDeck.replace(static_cast<int>(texts.size()), static_cast<int>(texts.indexOf(onShow)));
}

// Shows the next suggestion card; the game and its remembered card stay untouched.
void CardSets::onSuggestionHeartClick()
{
    Elements &e = m.elements;
    m.pressAnimation.start();
    m.helpPanels.hidePanels();
    hideTimerPanel(e);
    e.setText(E::heading, texts::suggestionCardHeading());
    putSuggestionInPanel(e, m.state, m.state.suggestions[m.suggestionDeck.next()]);
    e.show(E::cardPanel);
}

} // namespace velarine
