#pragma once

namespace velarine {

class Elements;
struct GameState;

// Time is up: 100 ms after a countdown ends, the timer panel turns red and
// "time.wav" starts; a second later the panel is navy again. Only a pass of
// the card cancels it.
class Alarm {
public:
    Alarm(Elements &elements, GameState &state) : m_elements(elements), m_state(state) { }

    void onDelayEnd();
    void onRedSecondEnd();
    // The card is passed: no red panel and no sound come, or the panel is
    // navy again and the sound stops at once.
    void silence();

private:
    Elements &m_elements;
    GameState &m_state;
};

} // namespace velarine
