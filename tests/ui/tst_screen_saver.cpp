#include "fake_windows.h"
#include "main_window_access.h"

#include "game/player_names.h"
#include "ui/main_window/main_window.h"

#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace velarine;
using namespace velarine::testing;

namespace {

// A process started for the test, stopped with it.
struct Helper {
    ~Helper()
    {
        process.kill();
        process.waitForFinished();
    }
    // Output is kept across calls, so every call returns everything printed since start; the
    // comparisons against whole lists rely on this.
    QStringList lines()
    {
        said += QString::fromUtf8(process.readAllStandardOutput());
        return said.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    QProcess process;
    QString said;
};

} // namespace

// The game holds the screen saver off while a countdown runs, through a
// stand-in for the desktop's service on a private session bus.
class TestScreenSaver : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_bus.process.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
        QVERIFY2(m_bus.process.waitForStarted(), "dbus-daemon is missing");
        // --print-address=1 writes the bus address to stdout; wait until that line has arrived.
        QTRY_VERIFY(!m_bus.lines().isEmpty());
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.lines().first().toUtf8());
    }

    void init()
    {
        m_service = std::make_unique<Helper>();
        m_service->process.start(QStringLiteral(VELARINE_SCREEN_SAVER_STAND_IN));
        QTRY_COMPARE(m_service->lines(), QStringList{QStringLiteral("ready")});
    }

    void cleanup() { m_service.reset(); }

    void aCountdownHoldsTheScreenSaverOffUntilItStops_data()
    {
        QTest::addColumn<QString>("stop");
        QTest::newRow("the run ends") << "end";
        QTest::newRow("a draw stops the run") << "draw";
        QTest::newRow("the program ends") << "exit";
    }

    void aCountdownHoldsTheScreenSaverOffUntilItStops()
    {
        QFETCH(QString, stop);
        PlayerNames names;
        FakeWindows windows;
        auto window = std::make_unique<MainWindow>(names, windows);
        window->load();
        MainWindowHandlers &handlers = MainWindowAccess::handlers(*window);
        handlers.onShuffleClick();
        auto *start = window->findChild<QPushButton *>(QStringLiteral("Command3"));
        // The draw counter reaching 11 ends the loop even if the button never shows, so the check
        // below fails instead of looping for ever.
        while (start->isHidden() && MainWindowAccess::state(*window).deal.drawCounter() != 11)
            handlers.onGameHeartClick();
        QVERIFY2(!start->isHidden(), "the deck holds three timed cards");

        QTest::mouseClick(start, Qt::LeftButton);
        QTRY_COMPARE(m_service->lines(), (QStringList{"ready", "Inhibit velarine 1"}));
        if (stop == QLatin1String("end")) {
            auto *countdown = window->findChild<QTimer *>(QStringLiteral("Timer1"));
            while (countdown->isActive())
                handlers.onTick(Timer::countdownTick);
        } else if (stop == QLatin1String("draw")) {
            handlers.onGameHeartClick();
        } else {
            // Destroying the window stands in for the program ending.
            window.reset();
        }
        QTRY_COMPARE(m_service->lines(), (QStringList{"ready", "Inhibit velarine 1", "UnInhibit 1"}));

        // In the "exit" row the window is already gone; in the others, destroying it here must not
        // release the inhibition a second time.
        window.reset();
        QTest::qWait(100);
        QCOMPARE(m_service->lines().size(), 3); // released once, and only once
    }

private:
    Helper m_bus;
    std::unique_ptr<Helper> m_service;
};

QTEST_MAIN(TestScreenSaver)
#include "tst_screen_saver.moc"
