#pragma once

#include "game/elements.h"

#include <array>

namespace velarine {

// Where an element lies, in twips from the top-left corner of the client area
// (or of the timer panel for the three elements inside it). Real numbers: a pass may
// add half a twip, and rounding it away at every pass would let elements drift.
struct ElementPlace {
    double left = 0;
    double top = 0;
    friend bool operator==(const ElementPlace &, const ElementPlace &) = default;
};

// How the layout pass moves an element.
enum class Shift {
    none,
    topOnly,
    leftAndTop
};
Shift shiftOf(Element element);

// Keeps the design area in the middle of the window: every change of the
// window's size moves the game elements by half that change. A computation
// on twips alone; the window applies the places it holds.
struct CentredLayout {
    // Every element at its design place.
    CentredLayout();

    // The load step's share: the window's size before it is first shown.
    void record(double width, double height);

    // The layout pass: shifts every moved element, shown or hidden, by half
    // the change of the window's size (in twips) since the size recorded,
    // then records the new size. The backgrounds stay at the top-left
    // corner; the shuffle button moves only up and down.
    void centreElements(double width, double height);

    ElementPlace place(Element element) const { return places[static_cast<std::size_t>(element)]; }

    std::array<ElementPlace, elementCount> places;
    // The window's size in twips as of the load step or the last pass. Sized
    // 16 bits in the original design, which overflows beyond 2184 pixels; a
    // double holds any screen's size and every half twip exactly.
    double oldwidth = 0;
    double oldheight = 0;
};

} // namespace velarine
