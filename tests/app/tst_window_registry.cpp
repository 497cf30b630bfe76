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
        for (WindowName name : {WindowName::frmIntro, WindowName::Mainfrm}) {
            registry.define(name, [this, name] {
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
    QSignalSpy allClosed{&registry, &WindowRegistry::allWindowsClosed};
};

} // namespace

class TestWindowRegistry : public QObject {
    Q_OBJECT

private slots:
    void askingAboutOrClosingAClosedWindowCreatesNothing()
    {
        Registry r;
        QVERIFY(!r.registry.isVisible(WindowName::Mainfrm));
        r.registry.close(WindowName::Mainfrm);
        r.registry.hide(WindowName::Mainfrm);
        QCOMPARE(r.created.value(WindowName::Mainfrm), 0);
        QVERIFY(!r.open(WindowName::Mainfrm));
        QCOMPARE(r.allClosed.size(), 0);
    }

    void showingAnOpenWindowRunsNoLoadStepAgain()
    {
        Registry r;
        r.registry.show(WindowName::frmIntro);
        QWidget *first = r.open(WindowName::frmIntro);
        QVERIFY(first && first->isVisible());
        r.registry.show(WindowName::frmIntro);
        r.registry.hide(WindowName::frmIntro);
        QVERIFY(!r.registry.isVisible(WindowName::frmIntro));
        QVERIFY(Registry::timerOf(first)->isActive()); // hidden, still open
        r.registry.show(WindowName::frmIntro);
        QCOMPARE(r.open(WindowName::frmIntro), first);
        QVERIFY(first->isVisible());
        QCOMPARE(r.created.value(WindowName::frmIntro), 1);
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
        r.registry.show(WindowName::frmIntro);
        QPointer<QWidget> window = r.open(WindowName::frmIntro);
        QTimer *timer = Registry::timerOf(window);
        if (byTheWindowItself)
            window->close();
        else
            r.registry.close(WindowName::frmIntro);

        QVERIFY(!timer->isActive()); // at once, before the window is deleted
        QVERIFY(!r.open(WindowName::frmIntro));
        QVERIFY(!r.registry.isVisible(WindowName::frmIntro));
        QTRY_VERIFY(window.isNull());

        r.registry.show(WindowName::frmIntro); // a new window, loaded afresh
        QCOMPARE(r.created.value(WindowName::frmIntro), 2);
        r.registry.close(WindowName::frmIntro);
        r.registry.close(WindowName::frmIntro);
        QCOMPARE(r.created.value(WindowName::frmIntro), 2);
    }

    void theLastWindowToCloseEndsTheProgramEvenAfterHiding()
    {
        Registry r;
        r.registry.show(WindowName::frmIntro);
        r.registry.show(WindowName::Mainfrm);
        r.registry.hide(WindowName::frmIntro);
        r.registry.close(WindowName::Mainfrm);
        QCOMPARE(r.allClosed.size(), 0); // the hidden window is still open
        r.registry.close(WindowName::frmIntro);
        QCOMPARE(r.allClosed.size(), 1);
        r.registry.close(WindowName::frmIntro);
        QCOMPARE(r.allClosed.size(), 1);
    }

    void aWindowThatIsNotDefinedIsNeverShown()
    {
        Registry r;
        r.registry.show(WindowName::frmPlayer);
        QVERIFY(!r.open(WindowName::frmPlayer));
        QVERIFY(!r.registry.isVisible(WindowName::frmPlayer));
    }
};

QTEST_MAIN(TestWindowRegistry)
#include "tst_window_registry.moc"
