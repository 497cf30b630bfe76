#pragma once

#include "game/elements.h"
#include "ui/twips.h"

#include <array>

namespace velarine {

// The client area the layout was drawn for, in pixels.
inline constexpr int designClientWidth = 620;
inline constexpr int designClientHeight = 423;

// An element's place in twips, from the top-left corner of the client area,
// or of the timer panel for the three elements inside it.
struct Placement {
    Element element;
    double left;
    double top;
    double width;
    double height;
};

// Listed from the bottom of the stack to the top: later elements cover earlier ones.
inline constexpr std::array<Placement, elementCount> designLayout{{
    {Element::suggestionBackground, 0, 0, 15360, 11520},
    {Element::gameBackground, 0, 0, 15360, 11520},
    {Element::gameHeartWindow, 3315, 315, 5790, 5850},
    {Element::suggestionHeartWindow, 3315, 315, 5790, 5850},
    {Element::gameHeart, 645, 3720, 1500, 1500},
    {Element::gameHeartPressed, 645, 3720, 1500, 1500},
    {Element::suggestionHeart, 645, 3720, 1500, 1500},
    {Element::suggestionHeartPressed, 645, 3720, 1500, 1500},
    {Element::heading, 3675, 1395, 2250, 600},
    {Element::turnLabel, 450, 2895, 1845, 345},
    {Element::timerPanel, 2265, 5625, 2565, 660},
    {Element::minutesLabel, 255, 225, 330, 300},
    {Element::secondsLabel, 630, 225, 435, 300},
    {Element::startTimerButton, 1320, 240, 960, 300},
    {Element::shuffleButton, 135, 5865, 1140, 375},
    {Element::cardPanel, 4410, 2085, 3750, 1095},
    {Element::instructionsPanel, 4410, 2085, 3750, 1095},
    {Element::aboutPanel, 4410, 2085, 3750, 1095},
}};

constexpr bool insideTimerPanel(Element element)
{
    return element == Element::minutesLabel || element == Element::secondsLabel || element == Element::startTimerButton;
}

} // namespace velarine
