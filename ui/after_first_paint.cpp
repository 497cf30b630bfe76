#include "after_first_paint.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace velarine {

namespace {

class FirstPaintWatch final : public QObject {
public:
    FirstPaintWatch(QWidget &window, int delayMs, std::function<void()> then)
        : QObject(&window), m_delayMs(delayMs), m_then(std::move(then))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // With the window as the timer's context: a window closed in the
            // meantime takes the work with it.
            QTimer::singleShot(m_delayMs, watched, std::move(m_then));
            deleteLater();
        }
        return false;
    }

private:
    int m_delayMs;
    std::function<void()> m_then;
};

} // namespace

void afterFirstPaint(QWidget &window, int delayMs, std::function<void()> then)
{
    new FirstPaintWatch(window, delayMs, std::move(then));
}

} // namespace velarine
