/*
 * Stands in for the window's elements in game tests. It keeps each element's visibility and text,
 * and each timer's state, in arrays indexed by the enum's value, and it records every message
 * shown. Time passes only through advance(), which fires due timers through onTick in order of due
 * time. setTimerOn schedules a timer's first tick one interval after the current simulated time.
 */
#include "fake_elements.h"

#include "game/texts.h"

namespace velarine::testing {

namespace {
constexpr auto index(auto value) { return static_cast<std::size_t>(value); }
} // namespace

FakeElements::FakeElements()
{
    // Every element starts as shownAtStart says, and the texts set below are its starting
    // captions.
    for (int i = 0; i < elementCount; ++i)
        m_visible[static_cast<std::size_t>(i)] = shownAtStart(static_cast<Element>(i));
    m_text[index(Element::shuffleButton)] = QStringLiteral("&Shuffle Cards");
    caption = texts::appTitle();
    m_text[index(Element::timerPanel)] = QStringLiteral("Timer");
    m_text[index(Element::startTimerButton)] = QStringLiteral("Start Timer");
    m_text[index(Element::heading)] = QStringLiteral("Suggestion Card");

    for (std::size_t i = 0; i < m_timers.size(); ++i)
        m_timers[i].interval = timerInterval(static_cast<Timer>(i));
}

void FakeElements::setVisible(Element element, bool visible) { m_visible[index(element)] = visible; }
bool FakeElements::isVisible(Element element) const { return m_visible[index(element)]; }
void FakeElements::setText(Element element, const QString &text) { m_text[index(element)] = text; }
QString FakeElements::text(Element element) const { return m_text[index(element)]; }

void FakeElements::setTimerOn(Timer timer, bool on)
{
    TimerState &state = m_timers[index(timer)];
    // Turning on a timer that already runs keeps its due time, so a repeated call does not push
    // its tick later.
    if (on && !state.on)
        state.due = m_now + state.interval;
    state.on = on;
}

bool FakeElements::isTimerOn(Timer timer) const { return m_timers[index(timer)].on; }

int FakeElements::remainingMs(Timer timer) const
{
    const TimerState &state = m_timers[index(timer)];
    // A stopped timer reports -1; a running one reports the milliseconds left until its next tick.
    return state.on ? int(state.due - m_now) : -1;
}

void FakeElements::showMessage(const QString &text)
{
    messages << text;
    // The message is recorded before the callback runs, so a test can act while the box would be
    // open.
    if (whileMessageShows)
        whileMessageShows();
}

void FakeElements::advance(int ms)
{
    const qint64 until = m_now + ms;
    for (;;) {
        TimerState *next = nullptr;
        Timer nextTimer{};
        for (std::size_t i = 0; i < m_timers.size(); ++i) {
            TimerState &state = m_timers[i];
            // The strict comparison keeps the timer with the lower index when two are due at once.
            if (state.on && state.due <= until && (!next || state.due < next->due)) {
                next = &state;
                nextTimer = static_cast<Timer>(i);
            }
        }
        if (!next)
            break;
        m_now = next->due;
        // A 100 ms timer advanced 250 ms from time 0 ticks at 100 and at 200, and is next due at
        // 300.
        next->due += next->interval;
        if (onTick)
            onTick(nextTimer);
    }
    // The clock always ends at the requested time, even when no timer fired.
    m_now = until;
}

QList<Element> FakeElements::visibleElements() const
{
    QList<Element> shown;
    for (int i = 0; i < elementCount; ++i) {
        if (m_visible[static_cast<std::size_t>(i)])
            shown << static_cast<Element>(i);
    }
    return shown;
}

QString FakeElements::timerPanel() const
{
    const bool frame = isVisible(Element::timerPanel);
    for (Element inside : {Element::minutesLabel, Element::secondsLabel, Element::startTimerButton}) {
        // The panel is "split" when any of its inner elements differs in visibility from its
        // frame.
        if (isVisible(inside) != frame)
            return QStringLiteral("split");
    }
    return frame ? QStringLiteral("shown") : QStringLiteral("hidden");
}

} // namespace velarine::testing
