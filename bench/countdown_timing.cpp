// A real thirty-second countdown in the main window, timed against the clock:
// each tick's distance from its whole second after the press, the largest,
// the drift at the end, and the two alarm steps after the ending tick.
//   countdown-timing   (needs a display, or QT_QPA_PLATFORM=offscreen)
#include "game/player_names.h"
#include "ui/main_window/mainfrm.h"
#include "ui/windows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <cmath>
#include <cstdio>

namespace {

using namespace velarine;

class NoOtherWindows final : public Windows {
public:
    void show(WindowName) override {}
    void hide(WindowName) override {}
    void close(WindowName) override {}
    bool isVisible(WindowName) const override { return false; }
};

double msSince(const QElapsedTimer &clock, qint64 startNs) { return (clock.nsecsElapsed() - startNs) / 1e6; }

// Deals until the thirty-second card shows: "0" minutes on a shown panel.
bool drawTheThirtySecondCard(Mainfrm &window)
{
    auto *minutes = window.findChild<QLabel *>(QStringLiteral("Label2"));
    auto *panel = window.findChild<QWidget *>(QStringLiteral("Frame1"));
    for (int deal = 0; deal < 20; ++deal) {
        window.handlers().onMnuNewGameClick();
        window.handlers().onCommand1Click();
        for (int card = 0; card < 10; ++card) {
            window.handlers().onImgButton1Click();
            if (!panel->isHidden() && minutes->text() == QLatin1String("0"))
                return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    PlayerNames names;
    NoOtherWindows windows;
    Mainfrm window(names, windows);
    window.load();
    if (!drawTheThirtySecondCard(window)) {
        std::fputs("the thirty-second card did not come up\n", stderr);
        return 1;
    }

    QElapsedTimer clock;
    clock.start();
    qint64 pressNs = 0;
    int tick = 0;
    double largest = 0;
    double endTickMs = 0;
    const auto timer = [&](const char *name) { return window.findChild<QTimer *>(QLatin1String(name)); };
    QObject::connect(timer("Timer1"), &QTimer::timeout, [&] {
        const double ms = msSince(clock, pressNs);
        const double deviation = ms - 1000.0 * ++tick;
        largest = std::max(largest, std::abs(deviation));
        endTickMs = ms;
        std::printf("tick %2d  %9.3f ms  %+7.3f ms\n", tick, ms, deviation);
    });
    QObject::connect(timer("Timer2"), &QTimer::timeout, [&] {
        std::printf("red      %+9.3f ms after the ending tick (100 ms meant)\n", msSince(clock, pressNs) - endTickMs);
    });
    QObject::connect(timer("Timer3"), &QTimer::timeout, [&] {
        std::printf("navy     %+9.3f ms after the ending tick (1100 ms meant)\n", msSince(clock, pressNs) - endTickMs);
        std::printf("largest deviation of a tick: %.3f ms\n", largest);
        std::printf("drift over the run (tick %d): %+.3f ms\n", tick, endTickMs - 1000.0 * tick);
        app.quit();
    });

    pressNs = clock.nsecsElapsed();
    window.findChild<QPushButton *>(QStringLiteral("Command3"))->click();
    return app.exec();
}
