#include "alarm.h"

#include "elements.h"

namespace velarine {

void Alarm::onTimer2Tick()
{
    m_elements.setTimerPanelColour(red);
    m_elements.setTimerOn(Timer::Timer2, false);
    m_elements.setTimerOn(Timer::Timer3, true);
    m_elements.playSound(Sound::timeUp);
}

void Alarm::onTimer3Tick()
{
    m_elements.setTimerPanelColour(navy);
    m_elements.setTimerOn(Timer::Timer3, false);
}

} // namespace velarine
