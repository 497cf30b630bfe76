#include "window_registry.h"

#include <QTimer>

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
        e.open->show();
        return;
    }
    QWidget *created = e.create();
    created->setAttribute(Qt::WA_DeleteOnClose);
    e.open = created;
    e.firstShow(*created);
}

void WindowRegistry::hide(WindowName window)
{
    if (QWidget *open = entry(window).open)
        open->hide();
}

// The window is forgotten at once, so a show that follows creates a new one
// rather than reviving the closing one; its timers stop at once, so no tick
// arrives before the deferred deletion.
void WindowRegistry::close(WindowName window)
{
    Entry &e = entry(window);
    QWidget *open = e.open;
    if (!open)
        return;
    e.open = nullptr;
    for (QTimer *timer : open->findChildren<QTimer *>())
        timer->stop();
    open->close();
}

bool WindowRegistry::isVisible(WindowName window) const
{
    const QWidget *open = entry(window).open;
    return open && open->isVisible();
}

QWidget *WindowRegistry::find(WindowName window) const
{
    return entry(window).open;
}

} // namespace velarine
