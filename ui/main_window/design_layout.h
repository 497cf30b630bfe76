#pragma once

#include "game/elements.h"
#include "ui/twips.h"

#include <array>

namespace velarine {

// The client area the layout was drawn for, in pixels.
inline constexpr int designClientWidth = 620;
inline constexpr int designClientHeight = 423;

// An element's place in twips, from the top-left corner of the client area,
// or of Frame1 for the three elements inside it.
struct Placement {
    Element element;
    double left;
    double top;
    double width;
    double height;
};

// Listed from the bottom of the stack to the top: later elements cover earlier ones.
inline constexpr std::array<Placement, elementCount> designLayout{{
    {Element::Image2, 0, 0, 15360, 11520},
    {Element::Image1, 0, 0, 15360, 11520},
    {Element::imgHeartBack, 3315, 315, 5790, 5850},
    {Element::imgHeartRead2, 3315, 315, 5790, 5850},
    {Element::imgButton1, 645, 3720, 1500, 1500},
    {Element::imgButton2, 645, 3720, 1500, 1500},
    {Element::imgSuggest1, 645, 3720, 1500, 1500},
    {Element::imgSuggest2, 645, 3720, 1500, 1500},
    {Element::lblSuggest, 3675, 1395, 2250, 600},
    {Element::lblPlayerName, 450, 2895, 1845, 345},
    {Element::Frame1, 2265, 5625, 2565, 660},
    {Element::Label2, 255, 225, 330, 300},
    {Element::Label3, 630, 225, 435, 300},
    {Element::Command3, 1320, 240, 960, 300},
    {Element::Command1, 135, 5865, 1140, 375},
    {Element::txtLove, 4410, 2085, 3750, 1095},
    {Element::txtInstruct, 4410, 2085, 3750, 1095},
    {Element::txtAbout, 4410, 2085, 3750, 1095},
}};

constexpr bool insideFrame1(Element element)
{
    return element == Element::Label2 || element == Element::Label3 || element == Element::Command3;
}

} // namespace velarine
