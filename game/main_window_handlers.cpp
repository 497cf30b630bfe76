/*
 * Routes each event of the main window to the part that handles it, then re-checks "Pass This
 * Card" after every event that can show, cover or take away a game card. The constructor hands
 * each part the same Elements and the one GameState in `state`, so every part decides by one
 * shared model. onLoad puts the built-in cards in place, and useDeck stages an own deck so that it
 * takes effect at the next shuffle.
 */
#include "main_window_handlers.h"

#include "deck_in_use.h"

#include "card_texts.h"
#include "elements.h"
#include "game_card.h"
#include "suggestion_texts.h"

namespace velarine {

// The header declares `state` before every part, so the state is built before any part takes a
// reference to it; the parts are also declared in the order they are handed to one another.
MainWindowHandlers::MainWindowHandlers(Elements &elements, RandomSource &random, PlayerNames &names)
    : m_elements(elements),
      m_choosePlayer(elements),
      m_pressAnimation(elements, state),
      m_countdown(elements, state),
      m_alarm(elements, state),
      m_turnDisplay(elements, state, names),
      m_helpPanels(elements, state),
      m_suggestionDeck(random, suggestionCount),
      m_cardGame({elements, state, random, names, m_choosePlayer, m_pressAnimation, m_countdown, m_alarm, m_turnDisplay,
                  m_helpPanels, m_suggestionDeck}),
      m_cardSets({elements, state, m_choosePlayer, m_countdown, m_turnDisplay, m_helpPanels, m_pressAnimation,
                  m_suggestionDeck}),
      m_cardChoices(elements, state)
{ }

void MainWindowHandlers::onLoad()
{
    // No level list is passed, and levelsChosen stays empty; inChosenLevel counts a level with no
    // entry as chosen, so every built-in card can be dealt.
    state.pool = CardPool(builtInGameCards());
    state.suggestions = builtInSuggestions();
    updatePassCard();
    m_elements.setForgetChoicesAvailable(state.cardsAgreed.has_value());
}

void MainWindowHandlers::updatePassCard() { m_elements.setPassCardAvailable(state.cardPassable()); }

void MainWindowHandlers::useDeck(const DeckFile &deck)
{
    if (!deck.gameCards.isEmpty()) {
        // The cards wait in nextPool rather than pool, so the deal on the table keeps its cards
        // until the next shuffle; every level of the new deck starts out chosen.
        state.nextPool = CardPool(deck.gameCards, deck.levels);
        state.levelsChosen = QList<bool>(deck.levels.size(), true);
        m_elements.setLevels(deck.levels);
        m_cardChoices.onNewDeck();
    }
    // Unlike game cards, suggestion cards replace the ones in use at once.
    if (!deck.suggestionCards.isEmpty())
        m_cardSets.useSuggestionCards(deck.suggestionCards);
}

DeckFile MainWindowHandlers::deckInUse() const { return velarine::deckInUse(state); }

void MainWindowHandlers::onShuffleClick()
{
    m_cardGame.onShuffleClick();
    updatePassCard();
}

void MainWindowHandlers::onGameHeartClick()
{
    m_cardGame.onGameHeartClick();
    updatePassCard();
}

void MainWindowHandlers::onStartTimerClick() { m_countdown.onStartPress(); }

void MainWindowHandlers::onNewGameChosen()
{
    m_cardGame.onNewGameChosen();
    updatePassCard();
}

void MainWindowHandlers::onPassCardChosen()
{
    m_cardGame.onPassCardChosen();
    updatePassCard();
}

void MainWindowHandlers::onLevelChosen(int level, bool chosen) { m_cardGame.onLevelChosen(level, chosen); }
void MainWindowHandlers::onWarmUpChosen(bool on) { m_cardGame.onWarmUpChosen(on); }
void MainWindowHandlers::onCardsChosenTogether(const QSet<qint16> &agreed) { m_cardChoices.onChosen(agreed); }
void MainWindowHandlers::onForgetChoicesChosen() { m_cardChoices.onForgetChosen(); }

void MainWindowHandlers::onCardSetMenuOpen() { m_cardSets.onCardSetMenuOpen(); }

void MainWindowHandlers::onSuggestionCardsChosen()
{
    m_cardSets.onSuggestionCardsChosen();
    updatePassCard();
}

void MainWindowHandlers::onGameCardsChosen()
{
    m_cardSets.onGameCardsChosen();
    updatePassCard();
}
void MainWindowHandlers::onSuggestionHeartClick() { m_cardSets.onSuggestionHeartClick(); }

// An open help panel makes cardPassable false, so the pass item goes unavailable until the panel
// closes.
void MainWindowHandlers::onInstructionsChosen()
{
    m_helpPanels.onInstructionsChosen();
    updatePassCard();
}

void MainWindowHandlers::onAboutChosen()
{
    m_helpPanels.onAboutChosen();
    updatePassCard();
}

void MainWindowHandlers::onTick(Timer timer)
{
    switch (timer) {
    case Timer::pressStep: m_pressAnimation.onPressStep(); break;
    case Timer::releaseStep: m_pressAnimation.onReleaseStep(); break;
    case Timer::countdownTick: m_countdown.onTick(); break;
    case Timer::alarmDelay: m_alarm.onDelayEnd(); break;
    case Timer::alarmEnd: m_alarm.onRedSecondEnd(); break;
    }
}

} // namespace velarine
