#pragma once

namespace velarine {

class Elements;
class PressAnimation;

// Which card set is in use is told by the heart button on show; during its
// press animation the pressed picture stands in for it.
bool gameCardsShowing(const Elements &elements);
bool suggestionCardsShowing(const Elements &elements);

// The caption, background, heart window and heart button of a card set, the
// heading hidden (game cards) or on show at rest (suggestion cards). The
// heart is put on show at rest even in the middle of a press animation.
void showGameCardSet(Elements &elements, PressAnimation &pressAnimation);
void showSuggestionCardSet(Elements &elements, PressAnimation &pressAnimation);

} // namespace velarine
