#pragma once

namespace velarine {

class Elements;
class PressAnimation;
struct GameState;

// Puts a card set in use: the caption, background, heart window and heart
// button, the heading hidden (game cards) or on show at rest (suggestion
// cards). The heart is put on show at rest even in the middle of a press
// animation.
void showGameCardSet(Elements &elements, GameState &state, PressAnimation &pressAnimation);
void showSuggestionCardSet(Elements &elements, GameState &state, PressAnimation &pressAnimation);

} // namespace velarine
