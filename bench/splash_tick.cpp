// Built into a bench-only copy of the program (velarine-probe, the same
// main() and libraries): says on stderr when the splash's Timer2 ticks, as
// CLOCK_MONOTONIC nanoseconds, before the tick's handler runs. first-paint
// then gives the main window's first paint on the same clock.
#include <QCoreApplication>
#include <QEvent>

#include <cstdio>
#include <ctime>

namespace {

class SplashTickProbe final : public QObject {
public:
    using QObject::QObject;

protected:
    // The timer event reaches the QTimer before it emits its timeout.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Timer && watched->objectName() == QLatin1String("Timer2") && watched->parent()
            && watched->parent()->objectName() == QLatin1String("frmIntro")) {
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::fprintf(stderr, "splash-tick %lld\n", static_cast<long long>(now.tv_sec) * 1000000000 + now.tv_nsec);
        }
        return false;
    }
};

void installProbe() { qApp->installEventFilter(new SplashTickProbe(qApp)); }

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
