// The countdown of the main window against the clock, in a bench-only build
// of the window (shown maximised on the display it is given).
//
//   countdown-timing          a real thirty-second run: each tick's distance
//                             from its whole second after the press, the
//                             largest, the drift at the end, the alarm steps
//   countdown-timing --alarms N  the same card's last two ticks only, then the
//                             alarm, N times over: says when each ending tick
//                             came, for a listener at the sound server to
//                             compare with; the first alarm of a program is
//                             the one that may find the sound output unready
//
// Lines for bench/run-benchmarks: "press <ns>", "tick <n> <ms> <deviation ms>",
// "ending-tick <ns>", "largest <ms>", "drift <ms>", "red <ms>", "navy <ms>";
// every <ns> is CLOCK_MONOTONIC, the clock of first-paint and alarm-listener.
#include "game/player_names.h"
#include "tests/ui/main_window_access.h"
#include "ui/main_window/main_window.h"
#include "ui/windows.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>

namespace {

using namespace velarine;
using velarine::testing::MainWindowAccess;

class NoOtherWindows final : public Windows {
public:
    void show(WindowName) override { }
    void hide(WindowName) override { }
    void close(WindowName) override { }
    bool isVisible(WindowName) const override { return false; }
};

qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Notes the moment a timer's tick arrives, before its timeout (and the
// window's handler) runs.
class TickClock final : public QObject {
public:
    TickClock(QTimer *timer, std::function<void(qint64)> onTick) : QObject(timer), m_onTick(std::move(onTick))
    {
        timer->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Timer)
            m_onTick(monotonicNs());
        return false;
    }

private:
    std::function<void(qint64)> m_onTick;
};

// Deals until the thirty-second card shows: "0" minutes on a shown panel.
bool drawTheThirtySecondCard(MainWindow &window)
{
    auto *minutes = window.findChild<QLabel *>(QStringLiteral("Label2"));
    auto *panel = window.findChild<QWidget *>(QStringLiteral("Frame1"));
    for (int deal = 0; deal < 20; ++deal) {
        MainWindowAccess::handlers(window).onNewGameChosen();
        MainWindowAccess::handlers(window).onShuffleClick();
        for (int card = 0; card < 10; ++card) {
            MainWindowAccess::handlers(window).onGameHeartClick();
            if (!panel->isHidden() && minutes->text() == QLatin1String("0"))
                return true;
        }
    }
    return false;
}

double ms(qint64 ns) { return double(ns) / 1e6; }

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const qsizetype alarmsAt = app.arguments().indexOf(QStringLiteral("--alarms"));
    const bool alarmOnly = alarmsAt > 0;
    int alarmsLeft = alarmOnly ? app.arguments().value(alarmsAt + 1).toInt() : 1;
    PlayerNames names;
    NoOtherWindows windows;
    MainWindow window(names, windows);
    window.load();
    window.showMaximized();
    if (!drawTheThirtySecondCard(window)) {
        std::fputs("the thirty-second card did not come up\n", stderr);
        return 1;
    }

    const auto timer = [&](const char *name) { return window.findChild<QTimer *>(QLatin1String(name)); };
    qint64 pressNs = 0;
    qint64 tickNs = 0;
    qint64 endTickNs = 0;
    int tick = 0;
    double largest = 0;
    new TickClock(timer("Timer1"), [&](qint64 ns) { tickNs = ns; });
    // After the window's own handler: the tick that switched the countdown off ended it.
    QObject::connect(timer("Timer1"), &QTimer::timeout, [&] {
        const double deviation = ms(tickNs - pressNs) - 1000.0 * ++tick;
        largest = std::max(largest, std::abs(deviation));
        std::printf("tick %d %.3f %+.3f\n", tick, ms(tickNs - pressNs), deviation);
        if (!timer("Timer1")->isActive()) {
            endTickNs = tickNs;
            std::printf("ending-tick %lld\n", static_cast<long long>(endTickNs));
        }
        std::fflush(stdout);
    });
    // A run from the press: the whole countdown, or its last two ticks only (0:00 shown, then the end).
    const auto startRun = [&] {
        tick = 0;
        pressNs = monotonicNs();
        std::printf("press %lld\n", static_cast<long long>(pressNs));
        std::fflush(stdout);
        window.findChild<QPushButton *>(QStringLiteral("Command3"))->click();
        if (alarmOnly)
            MainWindowAccess::state(window).countdown.secondsLeft = 0;
    };
    new TickClock(timer("Timer2"), [&](qint64 ns) { std::printf("red %.3f\n", ms(ns - endTickNs)); });
    new TickClock(timer("Timer3"), [&](qint64 ns) {
        std::printf("navy %.3f\n", ms(ns - endTickNs));
        if (!alarmOnly) {
            std::printf("largest %.3f\n", largest);
            std::printf("drift %+.3f\n", ms(endTickNs - pressNs) - 1000.0 * tick);
        }
        std::fflush(stdout);
        // Long enough for time.wav to play out at the sound server.
        if (--alarmsLeft > 0)
            QTimer::singleShot(1500, &window, startRun);
        else
            QTimer::singleShot(1500, &app, &QApplication::quit);
    });

    // Let the window come up on the screen before the run starts.
    QTimer::singleShot(500, &window, startRun);
    return app.exec();
}
