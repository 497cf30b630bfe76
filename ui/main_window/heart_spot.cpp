#include "heart_spot.h"

#include "ui/widgets/picture_box.h"

#include <QTimer>

#include <algorithm>

namespace velarine {

HeartSpot::HeartSpot(const ElementWidgets &widgets) : m_widgets(widgets)
{
    for (const Heart &heart : hearts) {
        widget(heart.button)->setPressedPicture(widget(heart.pressed));
        for (Element picture : {heart.button, heart.pressed})
            m_asked[index(picture)] = !widget(picture)->isHidden();
    }
}

bool HeartSpot::holds(Element element)
{
    return element >= Element::gameHeart && element <= Element::suggestionHeartPressed;
}

std::size_t HeartSpot::index(Element element)
{
    return static_cast<std::size_t>(element) - static_cast<std::size_t>(Element::gameHeart);
}

PictureBox *HeartSpot::widget(Element element) const { return m_widgets.picture(element); }

void HeartSpot::setVisible(Element element, bool visible)
{
    m_asked[index(element)] = visible;
    showOnScreen(false);
}

// The rules change one picture at a time, so the spot is empty for a moment
// in the middle of a press step ("hide the button, show its pressed
// picture"): until the handler has returned, the button on show stays up.
// A button that goes hands the focus to the one that comes, before Qt would
// move it on as from any hidden control.
void HeartSpot::showOnScreen(bool settled)
{
    const bool empty = std::none_of(m_asked.begin(), m_asked.end(), [](bool asked) { return asked; });
    std::array<bool, hearts.size()> up{};
    PictureBox *staying = nullptr;
    for (std::size_t i = 0; i < hearts.size(); ++i) {
        PictureBox *button = widget(hearts[i].button);
        up[i] =
            isVisible(hearts[i].button) || isVisible(hearts[i].pressed) || (empty && !settled && !button->isHidden());
        if (up[i]) {
            button->show();
            widget(hearts[i].pressed)->setVisible(isVisible(hearts[i].pressed));
            staying = button;
        }
    }
    for (std::size_t i = 0; i < hearts.size(); ++i) {
        if (up[i])
            continue;
        PictureBox *button = widget(hearts[i].button);
        if (staying && button->window()->focusWidget() == button)
            staying->setFocus(Qt::OtherFocusReason);
        widget(hearts[i].pressed)->hide();
        button->hide();
    }
    if (empty && !settled)
        QTimer::singleShot(0, widget(hearts[0].button), [this] { showOnScreen(true); });
}

} // namespace velarine
