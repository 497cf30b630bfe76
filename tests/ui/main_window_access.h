#pragma once

#include "ui/main_window/main_window.h"

namespace velarine::testing {

// What tests and benchmarks read and drive inside the main window, beside
// what its widgets show.
struct MainWindowAccess {
    static MainWindowHandlers &handlers(MainWindow &window) { return window.m_handlers; }
    static const GameState &state(const MainWindow &window) { return window.m_handlers.state; }
    static GameState &state(MainWindow &window) { return window.m_handlers.state; }
    static const CentredLayout &layout(const MainWindow &window) { return window.m_layout; }
    static Elements &elements(MainWindow &window) { return window.m_elements; }
};

} // namespace velarine::testing
