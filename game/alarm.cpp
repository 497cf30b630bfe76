/*
 * Moves the time-up alarm through its phases in GameState: delay, then red with the sound, then
 * quiet again, or straight to quiet when it is silenced.
 */
#include "alarm.h"

#include "elements.h"
#include "game_state.h"

namespace velarine {

void Alarm::onDelayEnd()
{
    m_state.alarm = AlarmPhase::red;
    m_elements.setTimerPanelColour(red);
    m_elements.setTimerOn(Timer::alarmDelay, false);
    m_elements.setTimerOn(Timer::alarmEnd, true);
    m_elements.playSound(Sound::timeUp);
}

void Alarm::onRedSecondEnd()
{
    m_state.alarm = AlarmPhase::quiet;
    m_elements.setTimerPanelColour(navy);
    m_elements.setTimerOn(Timer::alarmEnd, false);
}

void Alarm::silence()
{
    if (m_state.alarm == AlarmPhase::quiet)
        return;
    // The sound plays only in the red phase; during the delay it has not started yet.
    if (m_state.alarm == AlarmPhase::red)
        m_elements.stopSound(Sound::timeUp);
    m_state.alarm = AlarmPhase::quiet;
    m_elements.setTimerOn(Timer::alarmDelay, false);
    m_elements.setTimerOn(Timer::alarmEnd, false);
    m_elements.setTimerPanelColour(navy);
}

} // namespace velarine
