#pragma once

#include <QIcon>

namespace velarine {

// The icon of the program and of each of its windows.
QIcon programIcon();

} // namespace velarine
