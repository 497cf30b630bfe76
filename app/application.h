#pragma once

namespace velarine {

// The program's name, icon and standard font; call once the QApplication
// exists and before any window is created.
void setUpApplication();

} // namespace velarine
