#pragma once

#include <optional>

namespace velarine {

class Elements;
struct GameState;
struct CardTimer;

// The timer panel of a timed card: its full time when the card is shown, and
// the countdown that "Start Timer" runs once a second down to 0:00. The run
// ends one tick after 0:00 has been shown, and hands over to the alarm.
class Countdown {
public:
    Countdown(Elements &elements, GameState &state) : m_elements(elements), m_state(state) {}

    // Puts the full time of the timed card in txtLove on the digits and into
    // Min and sec; any other card changes nothing.
    void setTimerToCard();
    // Shows the card panel and the timer panel again, as they were left.
    void showTimerPanelAgain();

    void onStartPress(); // "Start Timer"
    void onTick();       // Timer1

private:
    std::optional<CardTimer> timedCardShown() const;
    void showTime();

    Elements &m_elements;
    GameState &m_state;
};

} // namespace velarine
