#pragma once

namespace velarine {

inline constexpr char programVersion[] = "3.0";

// The program's name, icon and standard font, and how its own widgets show
// to assistive technology; call once the QApplication
// exists and before any window is created.
void setUpApplication();

} // namespace velarine
