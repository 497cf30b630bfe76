#include "font_warm_up.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QTimer>
#include <QWidget>

namespace velarine {

namespace {

class AfterFirstPaint final : public QObject {
public:
    explicit AfterFirstPaint(QWidget &window) : QObject(&window) { window.installEventFilter(this); }

protected:
    // The paint event comes before the window's picture reaches the screen;
    // a zero timer fires once it has.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [] { QFontMetrics(QApplication::font()).height(); });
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
