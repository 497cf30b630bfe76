#pragma once

namespace velarine {

// Makes the program's own widgets known to assistive technology: a picture
// that reports clicks is a button with a press action, a picture without an
// accessible name only decorates and is hidden, and a group panel is a
// grouping named by its caption. Call once the QApplication exists and
// before any window is created; later calls do nothing.
void installAccessibleWidgets();

} // namespace velarine
