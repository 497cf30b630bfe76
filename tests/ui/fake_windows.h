#pragma once

#include "ui/windows.h"

#include <QList>
#include <QSet>

#include <utility>

namespace velarine::testing {

// Records what a window asks of the others; only the windows listed in
// `visible` count as visible, and nothing changes by the calls.
class FakeWindows final : public Windows {
public:
    enum class Call {
        show,
        hide,
        close
    };

    void show(WindowName window) override { calls << std::pair{Call::show, window}; }
    void hide(WindowName window) override { calls << std::pair{Call::hide, window}; }
    void close(WindowName window) override { calls << std::pair{Call::close, window}; }
    bool isVisible(WindowName window) const override { return visible.contains(window); }

    QList<std::pair<Call, WindowName>> calls;
    QSet<WindowName> visible;
};

} // namespace velarine::testing
