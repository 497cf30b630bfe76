#include "card_set_display.h"

#include "elements.h"
#include "press_animation.h"
#include "texts.h"

namespace velarine {

using E = Element;

bool gameCardsShowing(const Elements &elements)
{
    return elements.isVisible(E::imgButton1) || elements.isVisible(E::imgButton2);
}

bool suggestionCardsShowing(const Elements &elements)
{
    return elements.isVisible(E::imgSuggest1) || elements.isVisible(E::imgSuggest2);
}

void showGameCardSet(Elements &elements, PressAnimation &pressAnimation)
{
    elements.setCaption(texts::appTitle());
    elements.hide(E::Image2);
    elements.show(E::Image1);
    elements.hide(E::imgHeartRead2);
    elements.show(E::imgHeartBack);
    elements.hide(E::lblSuggest);
    pressAnimation.showAtRest(E::imgButton1);
}

void showSuggestionCardSet(Elements &elements, PressAnimation &pressAnimation)
{
    elements.show(E::Image2);
    elements.setCaption(texts::suggestionCardsCaption());
    elements.hide(E::Image1);
    elements.hide(E::imgHeartBack);
    elements.show(E::imgHeartRead2);
    elements.show(E::lblSuggest);
    elements.setText(E::lblSuggest, texts::suggestionCardHeading());
    pressAnimation.showAtRest(E::imgSuggest1);
}

} // namespace velarine
