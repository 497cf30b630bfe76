#include "card_set_display.h"

#include "elements.h"
#include "press_animation.h"
#include "texts.h"

namespace velarine {

using E = Element;

bool gameCardsShowing(const Elements &elements)
{
    return elements.isVisible(E::gameHeart) || elements.isVisible(E::gameHeartPressed);
}

bool suggestionCardsShowing(const Elements &elements)
{
    return elements.isVisible(E::suggestionHeart) || elements.isVisible(E::suggestionHeartPressed);
}

void showGameCardSet(Elements &elements, PressAnimation &pressAnimation)
{
    elements.setCaption(texts::appTitle());
    elements.hide(E::suggestionBackground);
    elements.show(E::gameBackground);
    elements.hide(E::suggestionHeartWindow);
    elements.show(E::gameHeartWindow);
    elements.hide(E::heading);
    pressAnimation.showAtRest(E::gameHeart);
}

void showSuggestionCardSet(Elements &elements, PressAnimation &pressAnimation)
{
    elements.show(E::suggestionBackground);
    elements.setCaption(texts::suggestionCardsCaption());
    elements.hide(E::gameBackground);
    elements.hide(E::gameHeartWindow);
    elements.show(E::suggestionHeartWindow);
    elements.show(E::heading);
    elements.setText(E::heading, texts::suggestionCardHeading());
    pressAnimation.showAtRest(E::suggestionHeart);
}

} // namespace velarine
