#include "press_animation.h"

#include "elements.h"
#include "game_state.h"

namespace velarine {

namespace {

struct HeartPictures {
    Element heart;
    Element pressed;
};

HeartPictures picturesOf(CardSet set)
{
    if (set == CardSet::game)
        return {Element::gameHeart, Element::gameHeartPressed};
    return {Element::suggestionHeart, Element::suggestionHeartPressed};
}

} // namespace

void PressAnimation::start() { m_elements.setTimerOn(Timer::pressStep, true); }

// A change of card set or New Game can come between the two steps. Were the
// pressed picture left on show, two hearts would show until the second step,
// and that step would bring the other set's heart back beside this one. The
// timers run on; their next tick finds this heart at rest and leaves it so.
void PressAnimation::showHeartAtRest()
{
    const Element heart = picturesOf(m_state.cardSet).heart;
    for (Element picture :
         {Element::gameHeart, Element::gameHeartPressed, Element::suggestionHeart, Element::suggestionHeartPressed}) {
        if (picture != heart)
            m_elements.hide(picture);
    }
    m_elements.show(heart);
    m_state.heartPressed = false;
}

// A step that finds the pressed picture already on show leaves its timer on,
// so it tries again at the next interval.
void PressAnimation::onPressStep()
{
    if (m_state.heartPressed)
        return;
    const HeartPictures pictures = picturesOf(m_state.cardSet);
    m_elements.hide(pictures.heart);
    m_elements.show(pictures.pressed);
    m_state.heartPressed = true;
    m_elements.setTimerOn(Timer::pressStep, false);
    m_elements.setTimerOn(Timer::releaseStep, true);
}

void PressAnimation::onReleaseStep()
{
    const HeartPictures pictures = picturesOf(m_state.cardSet);
    m_elements.hide(pictures.pressed);
    m_elements.show(pictures.heart);
    m_state.heartPressed = false;
    m_elements.setTimerOn(Timer::releaseStep, false);
}

} // namespace velarine
