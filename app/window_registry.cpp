#include "window_registry.h"

#include <QEvent>
#include <QTimer>

#include <algorithm>

namespace velarine {

void WindowRegistry::define(WindowName window, Create create, FirstShow firstShow)
{
    Entry &e = entry(window);
    e.create = std::move(create);
    e.firstShow = std::move(firstShow);
}

void WindowRegistry::show(WindowName window)
{
    Entry &e = entry(window);
    if (e.open) {
        if (!e.open->isVisible())
            e.open->show();
        return;
    }
    if (!e.create)
        return;
    QWidget *created = e.create();
    created->setAttribute(Qt::WA_DeleteOnClose);
    created->installEventFilter(this);
    e.open = created;
    e.firstShow(*created);
}

void WindowRegistry::hide(WindowName window)
{
    if (QWidget *open = entry(window).open)
        open->hide();
}

void WindowRegistry::close(WindowName window)
{
    if (QWidget *open = entry(window).open) {
        forget(open);
        open->close();
    }
}

bool WindowRegistry::isVisible(WindowName window) const
{
    const QWidget *open = entry(window).open;
    return open && open->isVisible();
}

QWidget *WindowRegistry::find(WindowName window) const { return entry(window).open; }

// The program's windows never refuse to close, so a close event means the
// window is going. It is deleted only later, when the event loop comes round;
// until then it must neither tick nor be shown again.
bool WindowRegistry::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Close)
        forget(watched);
    return QObject::eventFilter(watched, event);
}

void WindowRegistry::forget(QObject *window)
{
    bool forgotten = false;
    for (Entry &e : m_entries) {
        if (e.open && e.open == window) {
            e.open = nullptr;
            forgotten = true;
        }
    }
    if (!forgotten)
        return;
    for (QTimer *timer : window->findChildren<QTimer *>())
        timer->stop();
    if (!anyOpen())
        emit allWindowsClosed();
}

bool WindowRegistry::anyOpen() const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [](const Entry &e) { return !e.open.isNull(); });
}

} // namespace velarine
