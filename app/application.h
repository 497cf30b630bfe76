#pragma once

#include "program_facts.h"

namespace velarine {

// The program's name, icon and standard font, and how its own widgets show
// to assistive technology; call once the QApplication
// exists and before any window is created.
void setUpApplication();

} // namespace velarine
