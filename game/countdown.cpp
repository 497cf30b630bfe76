#include "countdown.h"

#include "elements.h"
#include "game_state.h"
#include "timed_cards.h"

namespace velarine {

using E = Element;

void Countdown::setTimerToCard(const GameCard &card)
{
    if (!card.timed())
        return;
    const CardTimer timer = cardTimer(card.seconds);
    m_elements.setText(E::secondsLabel, timer.shown.seconds);
    m_elements.setText(E::minutesLabel, timer.shown.minutes);
    m_state.countdown.secondsLeft = timer.startSeconds;
}

void Countdown::showTimerPanelAgain()
{
    for (E element : {E::cardPanel, E::minutesLabel, E::secondsLabel, E::startTimerButton, E::timerPanel})
        m_elements.show(element);
}

void Countdown::stop()
{
    m_state.countdown.running = false;
    m_elements.setTimerOn(Timer::countdownTick, false);
}

// A press during a run starts it again from the card's full time, and its
// one-second rhythm afresh from the press, so that every time shown stays a
// whole second. The button shows only beside a timed card.
void Countdown::onStartPress()
{
    CountdownState &countdown = m_state.countdown;
    if (m_state.gameCardInPanel && m_state.gameCardInPanel->timed())
        countdown.secondsLeft = cardTimer(m_state.gameCardInPanel->seconds).startSeconds;
    stop();
    countdown.running = true;
    m_elements.setTimerOn(Timer::countdownTick, true);
    showTime(countdown.secondsLeft--);
}

// The tick after the one that showed 0:00 ends the run.
void Countdown::onTick()
{
    CountdownState &countdown = m_state.countdown;
    if (countdown.secondsLeft >= 0) {
        showTime(countdown.secondsLeft--);
        return;
    }
    stop();
    showTime(0);
    m_state.alarm = AlarmPhase::delay;
    m_elements.setTimerOn(Timer::alarmDelay, true);
}

void Countdown::showTime(int seconds)
{
    const ClockTime time = clockTime(seconds / 60, seconds % 60);
    m_elements.setText(E::secondsLabel, time.seconds);
    m_elements.setText(E::minutesLabel, time.minutes);
}

} // namespace velarine
