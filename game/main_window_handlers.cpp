#include "main_window_handlers.h"

#include "card_texts.h"
#include "elements.h"
#include "game_card.h"
#include "suggestion_texts.h"

namespace velarine {

MainWindowHandlers::MainWindowHandlers(Elements &elements, RandomSource &random, PlayerNames &names)
    : m_elements(elements),
      m_choosePlayer(elements),
      m_pressAnimation(elements),
      m_countdown(elements, state),
      m_alarm(elements),
      m_turnDisplay(elements, state, names),
      m_helpPanels(elements),
      m_suggestionDeck(random, suggestionCount),
      m_cardGame({elements, state, random, names, m_choosePlayer, m_pressAnimation, m_countdown, m_turnDisplay,
                  m_helpPanels, m_suggestionDeck}),
      m_cardSets({elements, state, m_choosePlayer, m_countdown, m_turnDisplay, m_helpPanels, m_pressAnimation,
                  m_suggestionDeck})
{
}

void MainWindowHandlers::onLoad()
{
    state.num = 0;
    DoStrInit();
    state.suggestions = builtInSuggestions();
}

void MainWindowHandlers::DoStrInit()
{
    state.str = CardPool(builtInGameCards());
}

void MainWindowHandlers::useDeck(const DeckFile &deck)
{
    if (!deck.gameCards.isEmpty())
        state.nextPool = CardPool(deck.gameCards);
    if (!deck.suggestionCards.isEmpty())
        m_cardSets.useSuggestionCards(deck.suggestionCards);
}

void MainWindowHandlers::onCommand1Click() { m_cardGame.onCommand1Click(); }
void MainWindowHandlers::onImgButton1Click() { m_cardGame.onImgButton1Click(); }
void MainWindowHandlers::onCommand3Click() { m_countdown.onStartPress(); }
void MainWindowHandlers::onMnuNewGameClick() { m_cardGame.onMnuNewGameClick(); }
void MainWindowHandlers::onMnuCardSetOpen() { m_cardSets.onMnuCardSetOpen(); }
void MainWindowHandlers::onMnuSuggestClick() { m_cardSets.onMnuSuggestClick(); }
void MainWindowHandlers::onMnuGameCardsClick() { m_cardSets.onMnuGameCardsClick(); }
void MainWindowHandlers::onImgSuggest1Click() { m_cardSets.onImgSuggest1Click(); }
void MainWindowHandlers::onMnuInstructClick() { m_helpPanels.onMnuInstructClick(); }
void MainWindowHandlers::onMnuAboutClick() { m_helpPanels.onMnuAboutClick(); }

void MainWindowHandlers::onTick(Timer timer)
{
    switch (timer) {
    case Timer::timButton1: m_pressAnimation.onTimButton1Tick(); break;
    case Timer::timButton2: m_pressAnimation.onTimButton2Tick(); break;
    case Timer::Timer1: m_countdown.onTick(); break;
    case Timer::Timer2: m_alarm.onTimer2Tick(); break;
    case Timer::Timer3: m_alarm.onTimer3Tick(); break;
    }
}

} // namespace velarine
