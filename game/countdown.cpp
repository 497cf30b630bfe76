#include "countdown.h"

#include "elements.h"
#include "game_state.h"
#include "timed_cards.h"

namespace velarine {

using E = Element;

std::optional<CardTimer> Countdown::timedCardShown() const
{
    return timedCardWithText(m_state, m_elements.text(E::cardPanel));
}

void Countdown::setTimerToCard()
{
    const std::optional<CardTimer> timed = timedCardShown();
    if (!timed)
        return;
    m_elements.setText(E::secondsLabel, timed->secondsShown);
    m_elements.setText(E::minutesLabel, timed->minutesShown);
    m_state.Min = timed->startMin;
    m_state.sec = timed->startSec;
}

void Countdown::showTimerPanelAgain()
{
    for (E element : {E::cardPanel, E::minutesLabel, E::secondsLabel, E::startTimerButton, E::timerPanel})
        m_elements.show(element);
}

// A press during a run starts it again from the card's full time, and its
// one-second rhythm afresh from the press, so that every time shown stays a
// whole second.
void Countdown::onStartPress()
{
    if (const std::optional<CardTimer> timed = timedCardShown()) {
        m_state.Min = timed->startMin;
        m_state.sec = timed->startSec;
    }
    m_elements.setTimerOn(Timer::countdownTick, false);
    m_elements.setTimerOn(Timer::countdownTick, true);
    showTime();
    --m_state.sec;
}

void Countdown::onTick()
{
    showTime();
    --m_state.sec;
    if (m_state.sec == -1) {
        m_state.sec = 59;
        --m_state.Min;
    }
    // The tick after the one that showed 0:00: the run is over, and the
    // "-1" that showTime() just wrote never stays on screen.
    if (m_state.Min == -1 && m_state.sec == 58) {
        m_elements.setTimerOn(Timer::countdownTick, false);
        m_elements.setText(E::secondsLabel, QStringLiteral("00"));
        m_elements.setText(E::minutesLabel, QStringLiteral("0"));
        m_elements.setTimerOn(Timer::alarmDelay, true);
    }
}

// Minutes as they are; seconds always with two digits.
void Countdown::showTime()
{
    m_elements.setText(E::secondsLabel, QString::number(m_state.sec));
    m_elements.setText(E::minutesLabel, QString::number(m_state.Min));
    if (m_state.sec >= 0 && m_state.sec <= 9)
        m_elements.setText(E::secondsLabel, QStringLiteral("0%1").arg(m_state.sec));
}

} // namespace velarine
