#pragma once

#include "ui/windows.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

namespace velarine {

// The program's windows by name: created on first show, destroyed on close.
// However a window closes (through here, its own close(), the window
// manager), it is forgotten at once and its timers stop, so a later show
// builds a new one. Once no window is open, not even a hidden one, it says so:
// that is when the program ends.
class WindowRegistry final : public QObject, public Windows {
    Q_OBJECT

public:
    // Builds the window and runs its load step.
    using Create = std::function<QWidget *()>;
    // Shows a window that has just been created (maximised, say).
    using FirstShow = std::function<void(QWidget &)>;

    // A window that is not defined is never shown.
    void define(WindowName window, Create create, FirstShow firstShow = &QWidget::show);

    void show(WindowName window) override;
    void hide(WindowName window) override;
    void close(WindowName window) override;
    bool isVisible(WindowName window) const override;

    // The open window of that name, or nullptr; never creates it.
    QWidget *find(WindowName window) const;
    // The same, as the class it was defined with; nullptr for any other.
    template<class W> W *find(WindowName window) const { return qobject_cast<W *>(find(window)); }

signals:
    // The last open window has closed.
    void allWindowsClosed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry {
        Create create;
        FirstShow firstShow;
        QPointer<QWidget> open;
    };
    Entry &entry(WindowName window) { return m_entries[static_cast<std::size_t>(window)]; }
    const Entry &entry(WindowName window) const { return m_entries[static_cast<std::size_t>(window)]; }
    void forget(QObject *window);
    bool anyOpen() const;

    std::array<Entry, 3> m_entries;
};

} // namespace velarine
