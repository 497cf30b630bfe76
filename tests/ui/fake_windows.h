#pragma once

#include "ui/windows.h"

#include <QList>

#include <utility>

namespace velarine::testing {

// Records what a window asks of the others; every window counts as closed.
class FakeWindows final : public Windows {
public:
    enum class Call { show, hide, close };

    void show(WindowName window) override { calls << std::pair{Call::show, window}; }
    void hide(WindowName window) override { calls << std::pair{Call::hide, window}; }
    void close(WindowName window) override { calls << std::pair{Call::close, window}; }
    bool isVisible(WindowName) const override { return false; }

    QList<std::pair<Call, WindowName>> calls;
};

} // namespace velarine::testing
