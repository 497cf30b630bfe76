#pragma once

#include "card_texts.h"
#include "deck.h"
#include "press_animation.h"

#include <QString>

#include <array>

namespace velarine {

class Elements;
class RandomSource;
struct PlayerNames;
enum class Element;
enum class Timer;

// The game cards: the state of a game and the handlers of the main window that
// shuffle, reveal cards and start a new game. The state is public, as the
// handlers of every part of the window read and write it directly.
class CardGame {
public:
    CardGame(Elements &elements, RandomSource &random, PlayerNames &names);

    // Deck position of the next card: 0 before the first card, 2 to 10 while
    // playing, 11 when the deck is finished. 1 is never stored.
    qint16 num = 0;
    Deck d{};              // d[1] == 0: not shuffled
    std::array<QString, cardCount + 1> str; // str[n]: text of card n
    qint16 Min = 0;
    qint16 sec = 0;
    QString strNewGame;      // "yes" once New Game has been chosen
    QString strRememberCard; // the game card put back after the suggestion cards

    void onLoad();
    void DoStrInit();
    void DoCheckTimer();
    void DoNameCheck();

    void onCommand1Click();     // "&Shuffle Cards"
    void onImgButton1Click();   // the heart button
    void onMnuNewGameClick();   // "&New Game"
    void onTick(Timer timer);

private:
    void DoShowCard(int k);
    void hideTimerPanel();
    void showTimerPanel();
    void setGameSwitch(bool on);
    void setCardSetSwitch(bool on);

    Elements &m_elements;
    RandomSource &m_random;
    PlayerNames &m_names;
    PressAnimation m_pressAnimation;
    // "&Choose Player Names" can be chosen only while both are on.
    bool m_gameSwitch = true;
    bool m_cardSetSwitch = true;
};

} // namespace velarine
