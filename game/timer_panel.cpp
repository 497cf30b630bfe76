#include "timer_panel.h"

#include "elements.h"

namespace velarine {

void showTimerPanel(Elements &elements)
{
    for (Element element : {Element::Frame1, Element::Label2, Element::Label3, Element::Command3})
        elements.show(element);
}

void hideTimerPanel(Elements &elements)
{
    for (Element element : {Element::Label2, Element::Label3, Element::Command3, Element::Frame1})
        elements.hide(element);
}

} // namespace velarine
