#include "alarm.h"

#include "elements.h"

namespace velarine {

void Alarm::onAlarmDelayTick()
{
    m_elements.setTimerPanelColour(red);
    m_elements.setTimerOn(Timer::alarmDelay, false);
    m_elements.setTimerOn(Timer::alarmEnd, true);
    m_elements.playSound(Sound::timeUp);
}

void Alarm::onAlarmEndTick()
{
    m_elements.setTimerPanelColour(navy);
    m_elements.setTimerOn(Timer::alarmEnd, false);
}

} // namespace velarine
