#pragma once

#include "game/elements.h"
#include "game/object_names.h"

#include <QEvent>
#include <QTimer>

#include <array>
#include <optional>

namespace velarine::testing {

// Ticks a window's five timers by virtual time, in time order, as the game
// tests' clock does: their own ticks are held back, so that a three-minute
// countdown takes no time at all. A timer's first tick falls one interval
// after the clock first sees it on.
class VirtualClock final : public QObject {
public:
    explicit VirtualClock(QObject &window)
    {
        for (int i = 0; i < timerCount; ++i) {
            const auto which = static_cast<Timer>(i);
            const QString name = QString::fromLatin1(timerName(which));
            QTimer *timer = window.findChild<QTimer *>(name, Qt::FindDirectChildrenOnly);
            if (!timer)
                qFatal("the window has no timer named %s", timerName(which));
            timer->installEventFilter(this);
            m_timers[std::size_t(i)] = timer;
        }
    }

    // Takes note of timers switched on or off since the last look.
    void sync()
    {
        for (std::size_t i = 0; i < m_timers.size(); ++i) {
            if (!m_timers[i]->isActive())
                m_due[i].reset();
            else if (!m_due[i])
                m_due[i] = m_now + m_timers[i]->interval();
        }
    }

    // A timer stopped and started again within one handler starts afresh.
    void restarted(Timer which)
    {
        const auto i = std::size_t(which);
        if (m_timers[i]->isActive())
            m_due[i] = m_now + m_timers[i]->interval();
    }

    void advance(int ms)
    {
        const qint64 until = m_now + ms;
        for (;;) {
            sync();
            std::optional<std::size_t> next;
            for (std::size_t i = 0; i < m_timers.size(); ++i) {
                if (m_due[i] && *m_due[i] <= until && (!next || *m_due[i] < *m_due[*next]))
                    next = i;
            }
            if (!next)
                break;
            m_now = *m_due[*next];
            *m_due[*next] += m_timers[*next]->interval();
            QMetaObject::invokeMethod(m_timers[*next], "timeout");
        }
        m_now = until;
    }

    bool isOn(Timer which) const { return m_timers[std::size_t(which)]->isActive(); }

protected:
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::Timer; }

private:
    std::array<QTimer *, timerCount> m_timers{};
    std::array<std::optional<qint64>, timerCount> m_due{};
    qint64 m_now = 0;
};

} // namespace velarine::testing
