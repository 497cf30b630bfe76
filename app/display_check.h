#pragma once

#include <QString>

namespace velarine {

// Why no window can be opened, or an empty string when a display is there.
// Asked before Qt starts, which would otherwise abort without a useful word.
QString displayProblem();

} // namespace velarine
