#pragma once

namespace velarine {

class Elements;
struct GameState;

// The short "pressed in" look of the heart button on show after a click: the
// first step swaps in its pressed picture, the second brings the heart back,
// 80 ms apart. It serves the game heart and the suggestion heart alike.
class PressAnimation {
public:
    PressAnimation(Elements &elements, GameState &state) : m_elements(elements), m_state(state) { }

    void start();
    // Puts the heart of the card set in use on show at rest, with the other
    // set's heart and both pressed pictures hidden, even in the middle of an
    // animation.
    void showHeartAtRest();
    void onPressStep();
    void onReleaseStep();

private:
    Elements &m_elements;
    GameState &m_state;
};

} // namespace velarine
