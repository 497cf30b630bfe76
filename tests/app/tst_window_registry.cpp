/*
 * Tests WindowRegistry through a fixture that defines the splash and main windows with factories
 * counting how often each one runs. The tests check that asking about, hiding or closing a closed
 * window creates nothing, that show builds a window once and reuses it after a hide, that closing
 * stops the window's timers at once and deletes it later, and that allWindowsClosed fires once,
 * when the last open window closes.
 */
#include "app/window_registry.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace velarine;

namespace {

// Defines two windows that count their creations; each has a running timer.
struct Registry {
    Registry()
    {
        for (WindowName name : {WindowName::splash, WindowName::main}) {
            // Each factory builds a parentless QWidget whose child timer runs for a minute, so a
            // stopped timer can only mean the window was closed.
            registry.define(name, [this, name] {
                // Counts factory calls; QMap::value gives 0 for a name whose factory never ran.
                ++created[name];
                auto *window = new QWidget;
                auto *timer = new QTimer(window);
                timer->start(60000);
                return window;
            });
        }
    }

    QWidget *open(WindowName name) const { return registry.find(name); }
    static QTimer *timerOf(QWidget *window) { return window->findChild<QTimer *>(); }

    WindowRegistry registry;
    QMap<WindowName, int> created;
    // Declared after registry, so the spy is built from an existing object and counts every
    // emission over the fixture's life.
    QSignalSpy allClosed{&registry, &WindowRegistry::allWindowsClosed};
};

} // namespace

class TestWindowRegistry : public QObject {
    Q_OBJECT

private slots:
    void askingAboutOrClosingAClosedWindowCreatesNothing()
    {
        Registry r;
        QVERIFY(!r.registry.isVisible(WindowName::main));
        r.registry.close(WindowName::main);
        r.registry.hide(WindowName::main);
        QCOMPARE(r.created.value(WindowName::main), 0);
        QVERIFY(!r.open(WindowName::main));
        QCOMPARE(r.allClosed.size(), 0);
    }

    void showingAnOpenWindowRunsNoLoadStepAgain()
    {
        Registry r;
        r.registry.show(WindowName::splash);
        QWidget *first = r.open(WindowName::splash);
        QVERIFY(first && first->isVisible());
        r.registry.show(WindowName::splash);
        r.registry.hide(WindowName::splash);
        QVERIFY(!r.registry.isVisible(WindowName::splash));
        // A hidden window stays open, and its timer keeps running.
        QVERIFY(Registry::timerOf(first)->isActive()); // hidden, still open
        r.registry.show(WindowName::splash);
        QCOMPARE(r.open(WindowName::splash), first);
        QVERIFY(first->isVisible());
        QCOMPARE(r.created.value(WindowName::splash), 1);
    }

    void closingDestroysTheWindowWithItsTimers_data()
    {
        QTest::addColumn<bool>("byTheWindowItself"); // as the window manager closes it
        QTest::newRow("through the registry") << false;
        QTest::newRow("by the window itself") << true;
    }

    void closingDestroysTheWindowWithItsTimers()
    {
        QFETCH(bool, byTheWindowItself);
        Registry r;
        r.registry.show(WindowName::splash);
        QPointer<QWidget> window = r.open(WindowName::splash);
        QTimer *timer = Registry::timerOf(window);
        if (byTheWindowItself)
            window->close();
        else
            r.registry.close(WindowName::splash);

        // The timer stops at once on close, while the deletion waits for the event loop, hence
        // QTRY_VERIFY below.
        QVERIFY(!timer->isActive()); // at once, before the window is deleted
        QVERIFY(!r.open(WindowName::splash));
        QVERIFY(!r.registry.isVisible(WindowName::splash));
        QTRY_VERIFY(window.isNull());

        r.registry.show(WindowName::splash); // a new window, loaded afresh
        QCOMPARE(r.created.value(WindowName::splash), 2);
        r.registry.close(WindowName::splash);
        // A second close of a closed window does nothing and creates nothing.
        r.registry.close(WindowName::splash);
        QCOMPARE(r.created.value(WindowName::splash), 2);
    }

    void theLastWindowToCloseEndsTheProgramEvenAfterHiding()
    {
        Registry r;
        r.registry.show(WindowName::splash);
        r.registry.show(WindowName::main);
        r.registry.hide(WindowName::splash);
        r.registry.close(WindowName::main);
        // Only the main window has closed; the hidden splash still counts as open.
        QCOMPARE(r.allClosed.size(), 0); // the hidden window is still open
        r.registry.close(WindowName::splash);
        QCOMPARE(r.allClosed.size(), 1);
        r.registry.close(WindowName::splash);
        QCOMPARE(r.allClosed.size(), 1);
    }

    void aWindowThatIsNotDefinedIsNeverShown()
    {
        Registry r;
        // The fixture defines no factory for playerNames, so show has nothing to build.
        r.registry.show(WindowName::playerNames);
        QVERIFY(!r.open(WindowName::playerNames));
        QVERIFY(!r.registry.isVisible(WindowName::playerNames));
    }
};

QTEST_MAIN(TestWindowRegistry)
#include "tst_window_registry.moc"
