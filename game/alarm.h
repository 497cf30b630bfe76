#pragma once

namespace velarine {

class Elements;

// Time is up: 100 ms after a countdown ends (Timer2), the timer panel turns
// red and "time.wav" starts; a second later (Timer3) the panel is navy again.
// Once started, nothing cancels it.
class Alarm {
public:
    explicit Alarm(Elements &elements) : m_elements(elements) {}

    void onAlarmDelayTick();
    void onAlarmEndTick();

private:
    Elements &m_elements;
};

} // namespace velarine
