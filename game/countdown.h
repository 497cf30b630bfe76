#pragma once

namespace velarine {

class Elements;
struct GameCard;
struct GameState;

// The timer panel of a timed card: its full time when the card is shown, and
// the countdown that "Start Timer" runs once a second down to 0:00. The run
// ends one tick after 0:00 has been shown, and hands over to the alarm.
class Countdown {
public:
    Countdown(Elements &elements, GameState &state) : m_elements(elements), m_state(state) { }

    // Puts a timed card's full time on the digits, ready for "Start Timer";
    // any other card changes nothing.
    void setTimerToCard(const GameCard &card);
    // Shows the card panel and the timer panel again, as they were left.
    void showTimerPanelAgain();
    // Stops a run where it is; the digits stay as they are.
    void stop();

    void onStartPress(); // "Start Timer"
    void onTick();       // once a second while it runs

private:
    void showTime(int seconds);

    Elements &m_elements;
    GameState &m_state;
};

} // namespace velarine
