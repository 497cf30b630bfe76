#pragma once

namespace velarine {

class Elements;

// The timer panel with its two digit labels and "Start Timer" is shown and
// hidden as one unit, always within one handler.
void showTimerPanel(Elements &elements);
void hideTimerPanel(Elements &elements);

} // namespace velarine
