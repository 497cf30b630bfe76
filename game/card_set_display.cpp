/*
 * Switches the main window between the game and suggestion card sets: records the set in
 * GameState, then swaps the caption, backgrounds, heart windows and heading.
 */
#include "card_set_display.h"

#include "elements.h"
#include "game_state.h"
#include "press_animation.h"
#include "texts.h"

namespace velarine {

using E = Element;

void showGameCardSet(Elements &elements, GameState &state, PressAnimation &pressAnimation)
{
    state.cardSet = CardSet::game;
    // The game set hides the heading and leaves its text alone.
    elements.setCaption(texts::appTitle());
    elements.hide(E::suggestionBackground);
    elements.show(E::gameBackground);
    elements.hide(E::suggestionHeartWindow);
    elements.show(E::gameHeartWindow);
    elements.hide(E::heading);
    // The heart button is reset last, so an animation under way is overridden.
    pressAnimation.showHeartAtRest();
}

void showSuggestionCardSet(Elements &elements, GameState &state, PressAnimation &pressAnimation)
{
    state.cardSet = CardSet::suggestion;
    elements.show(E::suggestionBackground);
    elements.setCaption(texts::suggestionCardsCaption());
    elements.hide(E::gameBackground);
    elements.hide(E::gameHeartWindow);
    elements.show(E::suggestionHeartWindow);
    elements.show(E::heading);
    elements.setText(E::heading, texts::suggestionCardHeading());
    pressAnimation.showHeartAtRest();
}

} // namespace velarine
