#pragma once

#include "ui/windows.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

namespace velarine {

// The program's windows by name: created on first show, destroyed on close.
class WindowRegistry final : public Windows {
public:
    // Builds the window and runs its load step.
    using Create = std::function<QWidget *()>;
    // Shows a window that has just been created (maximised, say).
    using FirstShow = std::function<void(QWidget &)>;

    void define(WindowName window, Create create, FirstShow firstShow = &QWidget::show);

    void show(WindowName window) override;
    void hide(WindowName window) override;
    void close(WindowName window) override;
    bool isVisible(WindowName window) const override;

    // The open window of that name, or nullptr; never creates it.
    QWidget *find(WindowName window) const;

private:
    struct Entry {
        Create create;
        FirstShow firstShow;
        QPointer<QWidget> open;
    };
    Entry &entry(WindowName window) { return m_entries[static_cast<std::size_t>(window)]; }
    const Entry &entry(WindowName window) const { return m_entries[static_cast<std::size_t>(window)]; }

    std::array<Entry, 3> m_entries;
};

} // namespace velarine
