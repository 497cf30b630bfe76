#pragma once

#include "ui/main_window/mainfrm.h"

namespace velarine::testing {

// What tests and benchmarks read and drive inside the main window, beside
// what its widgets show.
struct MainfrmAccess {
    static MainWindowHandlers &handlers(Mainfrm &window) { return window.m_handlers; }
    static const GameState &state(const Mainfrm &window) { return window.m_handlers.state; }
    static GameState &state(Mainfrm &window) { return window.m_handlers.state; }
    static const CentredLayout &layout(const Mainfrm &window) { return window.m_layout; }
    static Elements &elements(Mainfrm &window) { return window.m_elements; }
};

} // namespace velarine::testing
