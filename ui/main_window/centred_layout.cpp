/*
 * Keeps the design area centred by moving element places by half each change of window size, in
 * twips. The constructor seeds places from the design layout, record stores the starting size, and
 * each centreElements pass shifts places by shiftOf, then records the new size, so record must run
 * before the first pass.
 */
#include "centred_layout.h"

#include "design_layout.h"

namespace velarine {

Shift shiftOf(Element element)
{
    switch (element) {
    case Element::shuffleButton: return Shift::topOnly;
    case Element::gameBackground:
    case Element::suggestionBackground: return Shift::none;
    // Timer panel children are placed relative to the panel, so the panel's own shift carries
    // them.
    default: return insideTimerPanel(element) ? Shift::none : Shift::leftAndTop; // those move with the panel
    }
}

CentredLayout::CentredLayout()
{
    for (const Placement &design : designLayout)
        places[static_cast<std::size_t>(design.element)] = {design.left, design.top};
}

void CentredLayout::record(double width, double height)
{
    oldwidth = width;
    oldheight = height;
}

void CentredLayout::centreElements(double width, double height)
{
    // Real halves: a change of one pixel (15 twips) moves by 7.5 twips.
    const double halfWidthChange = (width - oldwidth) / 2;
    const double halfHeightChange = (height - oldheight) / 2;
    // Widening by 30 twips (two pixels) adds 15 to each left shifted leftAndTop.
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Shift shift = shiftOf(static_cast<Element>(i));
        if (shift == Shift::leftAndTop)
            places[i].left += halfWidthChange;
        if (shift != Shift::none)
            places[i].top += halfHeightChange;
    }
    record(width, height);
}

} // namespace velarine
