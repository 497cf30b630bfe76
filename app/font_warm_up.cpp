#include "font_warm_up.h"

#include "ui/after_first_paint.h"
#include "ui/text/translation.h"

#include <QApplication>
#include <QFontMetrics>
#include <QWidget>

namespace velarine {

// Long enough for the X server and the window manager to have put the
// splash on the screen, so that the work does not compete with them.
constexpr int afterPaintMs = 200;

void warmUpAfterFirstPaint(QWidget &splash)
{
    afterFirstPaint(splash, afterPaintMs, [] {
        installQtTranslation();
        QFontMetrics(QApplication::font()).height();
    });
}

} // namespace velarine
