#pragma once

#include "alarm.h"
#include "card_choices.h"
#include "card_game.h"
#include "card_sets.h"
#include "choose_player_switch.h"
#include "countdown.h"
#include "game_state.h"
#include "help_panels.h"
#include "press_animation.h"
#include "suggestion_deck.h"
#include "turn_display.h"

namespace velarine {

class Elements;
class RandomSource;
struct DeckFile;
struct PlayerNames;
enum class Timer;

// Everything the main window does in answer to its events, written against
// the element operations. It owns the game state and the parts that make up
// the window's behaviour, and routes each event to the part it belongs to.
class MainWindowHandlers {
public:
    MainWindowHandlers(Elements &elements, RandomSource &random, PlayerNames &names);

    // The model every part decides by; public, for the window's tests to read.
    GameState state;

    // The load step's share of the game: the draw counter and the cards.
    void onLoad();

    // An own deck. Its game cards are dealt from the next shuffle on, so that
    // a game under way keeps its cards; its suggestion cards are in use at
    // once. A deck without cards of a kind keeps those in use.
    void useDeck(const DeckFile &deck);
    // The cards the players chose last: the game cards of the next deal (the
    // pool of the deal on the table until another deck is chosen) and the
    // suggestion cards.
    DeckFile deckInUse() const;

    void onShuffleClick();
    void onGameHeartClick();
    void onStartTimerClick();
    void onNewGameChosen();
    void onPassCardChosen();                    // "Pass This Card", by menu, key or screen reader
    void onLevelChosen(int level, bool chosen); // an item of the Levels submenu, level 1 the first
    void onWarmUpChosen(bool on);               // "Warm Up Slowly"
    // The end of a round of "Choose Cards Together": the cards both partners
    // allow, by their number among the game cards of deckInUse(), from 1.
    void onCardsChosenTogether(const QSet<qint16> &agreed);
    void onForgetChoicesChosen(); // "Forget Our Choices"
    void onTick(Timer timer);

    void onCardSetMenuOpen(); // by mouse or keyboard, before an item is chosen
    void onSuggestionCardsChosen();
    void onGameCardsChosen();
    void onSuggestionHeartClick();
    void onInstructionsChosen();
    void onAboutChosen();

    TurnDisplay &turnDisplay() { return m_turnDisplay; }

private:
    // After an event that can put a game card on show or take it away.
    void updatePassCard();

    Elements &m_elements;
    ChoosePlayerSwitch m_choosePlayer;
    PressAnimation m_pressAnimation;
    Countdown m_countdown;
    Alarm m_alarm;
    TurnDisplay m_turnDisplay;
    HelpPanels m_helpPanels;
    SuggestionDeck m_suggestionDeck;
    CardGame m_cardGame;
    CardSets m_cardSets;
    CardChoices m_cardChoices;
};

} // namespace velarine
