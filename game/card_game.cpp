#include "card_game.h"

#include "elements.h"
#include "player_names.h"
#include "random_source.h"
#include "texts.h"
#include "timed_cards.h"

namespace velarine {

using E = Element;

CardGame::CardGame(Elements &elements, RandomSource &random, PlayerNames &names)
    : m_elements(elements), m_random(random), m_names(names), m_pressAnimation(elements)
{
}

void CardGame::onLoad()
{
    num = 0;
    DoStrInit();
}

void CardGame::DoStrInit()
{
    for (int card = 1; card <= cardCount; ++card)
        str[card] = cardText(card);
}

// Puts the start of a timed card's countdown on the timer panel; any other
// card leaves the panel and the timer values alone.
void CardGame::DoCheckTimer()
{
    const QString shown = m_elements.text(E::txtLove);
    for (const TimedCard &timed : timedCards) {
        if (shown != str[timed.card])
            continue;
        m_elements.setText(E::Label3, QString::fromLatin1(timed.secondsShown));
        m_elements.setText(E::Label2, QString::fromLatin1(timed.minutesShown));
        Min = timed.startMin;
        sec = timed.startSec;
        return;
    }
}

// Names the player whose card comes next: odd deck positions are the first
// player's, even ones the second's. num is read before the draw advances it.
void CardGame::DoNameCheck()
{
    if (num < 1 || num > cardCount)
        return;
    const bool firstPlayer = num % 2 == 1;
    m_elements.setText(E::lblPlayerName, firstPlayer ? m_names.strPlayerName1 : m_names.strPlayerName2);
}

void CardGame::onCommand1Click()
{
    const bool gameCardsShowing = m_elements.isVisible(E::imgButton1);
    if (num != 0 && num != 11 && gameCardsShowing) {
        m_elements.showMessage(texts::gameInProgress());
        return;
    }
    // A countdown that runs goes on unseen: only a draw or a change of card set stops it.
    m_elements.hide(E::txtLove);
    hideTimerPanel();
    if (!gameCardsShowing)
        return;

    m_elements.show(E::imgHeartBack);
    if (num == 11)
        num = 0;
    m_elements.setText(E::lblPlayerName, m_names.strPlayerName1);
    if (!m_elements.text(E::lblPlayerName).isEmpty())
        m_elements.show(E::lblPlayerName);
    m_random.reseedFromTimeOfDay();
    fillDeck(d, m_random);
}

void CardGame::onImgButton1Click()
{
    if (num != 0 && num != 11)
        setGameSwitch(false);

    if (d[1] != 0) {
        m_elements.setTimerOn(Timer::Timer1, false);
        m_pressAnimation.start();
        m_elements.hide(E::txtInstruct);
        m_elements.hide(E::txtAbout);
        hideTimerPanel();
        m_elements.hide(E::lblSuggest);
        m_elements.setText(E::lblSuggest, texts::suggestionCardHeading());
        if (m_elements.isVisible(E::lblPlayerName))
            DoNameCheck();
        if (num >= 2 && num <= cardCount) {
            DoShowCard(num);
            return;
        }
        if (num != 11) {
            DoShowCard(1);
            return;
        }
    }

    if (num == 11) {
        hideTimerPanel();
        setGameSwitch(true);
        m_elements.showMessage(texts::deckFinished());
    }
    if (num == 0)
        m_elements.showMessage(texts::shuffleFirst());
}

void CardGame::DoShowCard(int k)
{
    m_elements.show(E::imgHeartBack);
    m_elements.show(E::txtLove);
    const int card = d[k];
    m_elements.setText(E::txtLove, str[card]);
    if (isTimedCard(card))
        showTimerPanel();
    num = static_cast<qint16>(k + 1);
    if (k == 1)
        setGameSwitch(false);
    DoCheckTimer();
}

void CardGame::onMnuNewGameClick()
{
    m_elements.setCaption(texts::appTitle());
    m_elements.hide(E::Image2);
    m_elements.show(E::Image1);
    strNewGame = texts::yes();
    m_elements.hide(E::imgHeartRead2);
    m_elements.show(E::imgHeartBack);
    m_elements.hide(E::lblSuggest);
    m_elements.hide(E::imgSuggest1);
    m_elements.show(E::imgButton1);
    setGameSwitch(true);
    setCardSetSwitch(true);
    num = 0;
    d[1] = 0; // the rest of the old order stays; d1 alone marks the deck unshuffled
    m_names = PlayerNames{};
    m_elements.hide(E::lblPlayerName);
    m_elements.setText(E::txtLove, QString());
    m_elements.hide(E::txtLove);
    m_elements.hide(E::txtInstruct);
    m_elements.hide(E::txtAbout);
    hideTimerPanel();
    m_elements.hide(E::lblSuggest);
    m_elements.setText(E::lblSuggest, texts::suggestionCardHeading());
}

void CardGame::onTick(Timer timer)
{
    switch (timer) {
    case Timer::timButton1:
        m_pressAnimation.onTimButton1Tick();
        break;
    case Timer::timButton2:
        m_pressAnimation.onTimButton2Tick();
        break;
    case Timer::Timer1:
    case Timer::Timer2:
    case Timer::Timer3:
        // The countdown and its alarm are not part of the game yet; these
        // timers are only ever switched off.
        break;
    }
}

void CardGame::showTimerPanel()
{
    for (E element : {E::Frame1, E::Label2, E::Label3, E::Command3})
        m_elements.show(element);
}

void CardGame::hideTimerPanel()
{
    for (E element : {E::Label2, E::Label3, E::Command3, E::Frame1})
        m_elements.hide(element);
}

void CardGame::setGameSwitch(bool on)
{
    m_gameSwitch = on;
    m_elements.setChoosePlayerAvailable(m_gameSwitch && m_cardSetSwitch);
}

void CardGame::setCardSetSwitch(bool on)
{
    m_cardSetSwitch = on;
    m_elements.setChoosePlayerAvailable(m_gameSwitch && m_cardSetSwitch);
}

} // namespace velarine
