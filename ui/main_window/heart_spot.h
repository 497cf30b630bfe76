#pragma once

#include "element_widgets.h"

#include <array>

namespace velarine {

class PictureBox;

// The spot where the heart buttons of the two card sets take turns, each with
// its pressed picture. The rules show and hide the four as pictures, one at a
// time, and during a press they hide the button to show its pressed picture.
// On the screen the button stays up beneath its pressed picture instead, so
// that the keyboard focus, its ring and the screen reader stay on the one
// button for the whole press; and when the other card set's button comes,
// the focus goes over to it.
class HeartSpot {
public:
    explicit HeartSpot(const ElementWidgets &widgets);

    static bool holds(Element element);

    void setVisible(Element element, bool visible);
    // As the rules last set it.
    bool isVisible(Element element) const { return m_asked[index(element)]; }

private:
    struct Heart {
        Element button;
        Element pressed;
    };
    static constexpr std::array<Heart, 2> hearts{
        {{Element::gameHeart, Element::gameHeartPressed}, {Element::suggestionHeart, Element::suggestionHeartPressed}}};

    static std::size_t index(Element element);
    PictureBox *widget(Element element) const;
    void showOnScreen(bool settled);

    ElementWidgets m_widgets;
    std::array<bool, 4> m_asked{}; // by the rules, in the order of hearts
};

} // namespace velarine
