#pragma once

namespace velarine {

class Elements;

// The short "pressed in" look of the heart buttons after a click: timButton1
// swaps in the pressed picture, timButton2 brings the normal one back, 80 ms
// apart. It serves the game heart and the suggestion heart alike.
class PressAnimation {
public:
    explicit PressAnimation(Elements &elements) : m_elements(elements) {}

    void start();
    void onTimButton1Tick();
    void onTimButton2Tick();

private:
    Elements &m_elements;
};

} // namespace velarine
