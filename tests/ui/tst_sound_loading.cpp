// Qt Multimedia and the sound server's libraries load neither at start-up nor
// inside the handler that puts a timed card on show, but as soon as the
// program is idle after it: then neither a click nor the first alarm waits
// for them.
#include "main_window_fixture.h"

#include <QEventLoop>
#include <QFile>
#include <QTest>
#include <QTimer>

using namespace velarine;
using namespace velarine::testing;

namespace {

bool soundOutputLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
}

// An event loop that waits for events as the program's does, not one that
// only polls for them as QTest::qWait's: only a waiting loop is ever idle.
void runUntilIdle()
{
    QEventLoop loop;
    QTimer::singleShot(500, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

class TestSoundLoading : public QObject {
    Q_OBJECT

private slots:
    void theSoundOutputLoadsOnceATimedCardHasShown()
    {
        Window window;
        QTest::qWait(100);
        QVERIFY2(!soundOutputLoaded(), "loaded at start-up");

        MainWindowHandlers &handlers = window.handlers();
        handlers.onShuffleClick();
        for (int card = 0; card < 10 && window.element(QStringLiteral("Frame1"))->isHidden(); ++card) {
            handlers.onGameHeartClick();
            QVERIFY2(!soundOutputLoaded(), "loaded by the handler itself");
            QTest::qWait(20);
        }
        QVERIFY2(!window.element(QStringLiteral("Frame1"))->isHidden(), "no timed card came up");
        runUntilIdle();
        QVERIFY2(soundOutputLoaded(), "loaded once the program was idle");
    }
};

QTEST_MAIN(TestSoundLoading)
#include "tst_sound_loading.moc"
