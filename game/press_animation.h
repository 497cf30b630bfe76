#pragma once

namespace velarine {

class Elements;
enum class Element;

// The short "pressed in" look of the heart buttons after a click: timButton1
// swaps in the pressed picture, timButton2 brings the normal one back, 80 ms
// apart. It serves the game heart and the suggestion heart alike.
class PressAnimation {
public:
    explicit PressAnimation(Elements &elements) : m_elements(elements) {}

    void start();
    // Puts this heart on show at rest, with the other set's heart and both
    // pressed pictures hidden, even in the middle of an animation.
    void showAtRest(Element heart);
    void onPressStep();
    void onReleaseStep();

private:
    Elements &m_elements;
};

} // namespace velarine
