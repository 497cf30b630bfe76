/*
 * Shows and hides the timer panel together with its digit labels and button. The panel is shown
 * first and hidden last.
 */
#include "timer_panel.h"

#include "elements.h"

namespace velarine {

void showTimerPanel(Elements &elements)
{
    for (Element element :
         {Element::timerPanel, Element::minutesLabel, Element::secondsLabel, Element::startTimerButton})
        elements.show(element);
}

void hideTimerPanel(Elements &elements)
{
    for (Element element :
         {Element::minutesLabel, Element::secondsLabel, Element::startTimerButton, Element::timerPanel})
        elements.hide(element);
}

} // namespace velarine
