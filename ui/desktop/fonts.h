#pragma once

#include <QFont>

namespace velarine::fonts {

// The layout was drawn with faces that a Linux desktop does not have. These
// stand in for them with free faces of matching metrics, so captions fit
// their boxes as designed.
QFont standard(); // buttons, menus, dialogs
QFont arial(qreal points, bool bold);
QFont msSansSerif(qreal points, bool bold);
QFont system(qreal points, bool bold);

} // namespace velarine::fonts
