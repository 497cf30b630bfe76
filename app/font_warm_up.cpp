#include "font_warm_up.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QTimer>
#include <QWidget>

namespace velarine {

namespace {

// Long enough for the X server and the window manager to have put the
// splash on the screen, so that the work does not compete with them.
constexpr int afterPaintMs = 200;

class AfterFirstPaint final : public QObject {
public:
    explicit AfterFirstPaint(QWidget &window) : QObject(&window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(afterPaintMs, qApp, [] { QFontMetrics(QApplication::font()).height(); });
            deleteLater();
        }
        return false;
    }
};

} // namespace

void warmUpFontsAfterFirstPaint(QWidget &splash)
{
    new AfterFirstPaint(splash);
}

} // namespace velarine
