#include "press_animation.h"

#include "elements.h"

namespace velarine {

void PressAnimation::start()
{
    m_elements.setTimerOn(Timer::pressStep, true);
}

// A change of card set or New Game can come between the two steps. Were the
// pressed picture left on show, two hearts would show until the second step,
// and that step would bring the other set's heart back beside this one. The
// timers run on; their next tick finds this heart at rest and leaves it so.
void PressAnimation::showAtRest(Element heart)
{
    for (Element picture : {Element::gameHeart, Element::gameHeartPressed, Element::suggestionHeart, Element::suggestionHeartPressed}) {
        if (picture != heart)
            m_elements.hide(picture);
    }
    m_elements.show(heart);
}

// A tick that finds no normal picture on show leaves its timer on, so it tries
// again at the next interval.
void PressAnimation::onPressStep()
{
    const auto press = [this](Element normal, Element pressed) {
        if (!m_elements.isVisible(normal))
            return;
        m_elements.hide(normal);
        m_elements.show(pressed);
        m_elements.setTimerOn(Timer::pressStep, false);
        m_elements.setTimerOn(Timer::releaseStep, true);
    };
    press(Element::gameHeart, Element::gameHeartPressed);
    press(Element::suggestionHeart, Element::suggestionHeartPressed);
}

void PressAnimation::onReleaseStep()
{
    const auto release = [this](Element normal, Element pressed) {
        if (!m_elements.isVisible(normal) && !m_elements.isVisible(pressed))
            return;
        m_elements.hide(pressed);
        m_elements.show(normal);
        m_elements.setTimerOn(Timer::releaseStep, false);
    };
    release(Element::gameHeart, Element::gameHeartPressed);
    release(Element::suggestionHeart, Element::suggestionHeartPressed);
}

} // namespace velarine
