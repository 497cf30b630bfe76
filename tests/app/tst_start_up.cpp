// The program's windows as the user meets them: the splash at start-up, its
// tick, a click on its picture, "In&fo", and the clean-up of shutdown. Time is
// the test's: a splash's tick is delivered by its timer's own signal.
#include "app/start_up.h"
#include "app/window_registry.h"
#include "game/player_names.h"
#include "tests/ui/fake_windows.h"
#include "ui/dialogs/splash_window.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>

using namespace velarine;
using velarine::testing::FakeWindows;

namespace {

QTimer *timer2(QWidget *splash) { return splash->findChild<QTimer *>(QStringLiteral("Timer2")); }

void tick(QWidget *splash) { QVERIFY(QMetaObject::invokeMethod(timer2(splash), "timeout")); }

void clickPicture(QWidget *splash)
{
    QWidget *picture = splash->findChild<QWidget *>(QStringLiteral("Image1"));
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(200, 160));
}

// The program's windows that still exist, not yet deleted; menus left aside.
QWidgetList windowsLeft()
{
    QWidgetList windows = QApplication::topLevelWidgets();
    windows.removeIf([](QWidget *w) { return w->windowType() == Qt::Popup; });
    return windows;
}

// What the screen shows where the window lies.
QImage onScreen(QWidget *window)
{
    const QRect at = window->geometry();
    return window->screen()
        ->grabWindow(0, at.x(), at.y(), at.width(), at.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QPoint centredOnScreen(QWidget *window)
{
    const QRect screen = window->screen()->geometry();
    return screen.topLeft() + QPoint((screen.width() - window->width()) / 2, (screen.height() - window->height()) / 2);
}

// The program as main() builds it, counting its main windows.
struct Program {
    Program()
    {
        defineWindows(windows, names);
        openSplash(windows);
    }
    // Every window closed while the registry is there: after a failed check
    // too, no splash's tick comes later to a registry that has gone.
    ~Program()
    {
        windows.close(WindowName::playerNames);
        windows.close(WindowName::splash);
        windows.close(WindowName::main);
    }

    QWidget *splash() const { return windows.find(WindowName::splash); }
    QMainWindow *mainWindow() const { return qobject_cast<QMainWindow *>(windows.find(WindowName::main)); }
    int mainWindowsEverBuilt() const
    {
        const QWidgetList windows = windowsLeft();
        return int(
            std::count_if(windows.begin(), windows.end(), [](QWidget *w) { return w->objectName() == "Mainfrm"; }));
    }
    void startUp() { tick(splash()); }
    void menu(const char *item) const { mainWindow()->findChild<QAction *>(QString::fromLatin1(item))->trigger(); }

    PlayerNames names;
    WindowRegistry windows;
    QSignalSpy ended{&windows, &WindowRegistry::allWindowsClosed};
};

} // namespace

class TestStartUp : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        // Windows closed by a test are deleted once the event loop comes round.
        QTRY_VERIFY(windowsLeft().isEmpty());
    }

    void theSplashOpensAloneAndCentred()
    {
        Program program;
        QWidget *splash = program.splash();
        QVERIFY(splash && splash->isVisible());
        QCOMPARE(splash->objectName(), QStringLiteral("frmIntro"));
        QCOMPARE(splash->windowTitle(), QStringLiteral("Intro"));
        QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(splash->windowType(), Qt::Window); // alone on the screen: a plain window
        QCOMPARE(splash->size(), QSize(400, 320));
        QCOMPARE(splash->pos(), centredOnScreen(splash));
        auto *picture = splash->findChild<QWidget *>(QStringLiteral("Image1"));
        QCOMPARE(picture->geometry(), QRect(0, 0, 400, 320));
        QCOMPARE(picture->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 QImage(QStringLiteral(":/pictures/splash.jpg")).convertToFormat(QImage::Format_RGB32));
        QCOMPARE(timer2(splash)->interval(), 6000);
        QVERIFY(timer2(splash)->isActive());
        QCOMPARE(program.mainWindowsEverBuilt(), 0);
        QCOMPARE(windowsLeft().size(), 1);
        program.windows.close(WindowName::splash);
    }

    void theTickShowsTheMainWindowBeforeTheSplashGoes()
    {
        FakeWindows windows;
        SplashWindow splash(windows);
        tick(&splash);
        using Call = FakeWindows::Call;
        QCOMPARE(windows.calls, (QList<std::pair<Call, WindowName>>{{Call::show, WindowName::main},
                                                                    {Call::hide, WindowName::splash},
                                                                    {Call::close, WindowName::splash}}));
    }

    void afterTheTickOnlyTheMaximisedMainWindowRemains()
    {
        Program program;
        QPointer<QWidget> splash = program.splash();
        clickPicture(splash); // the main window is not visible yet: ignored
        QVERIFY(splash->isVisible());
        QCOMPARE(program.mainWindowsEverBuilt(), 0);

        program.startUp();
        QVERIFY(program.mainWindow()->isVisible());
        QVERIFY(program.mainWindow()->windowState() & Qt::WindowMaximized);
        QVERIFY(!program.splash());
        QTRY_VERIFY(splash.isNull());
        QCOMPARE(program.ended.size(), 0);
        program.windows.close(WindowName::main);
    }

    void infoInItsThreeCases()
    {
        Program program;
        program.startUp();
        QTRY_VERIFY(!program.splash() && windowsLeft().size() == 1);

        // Closed: created afresh, centred, counting six seconds from now; the
        // main window's own, which window managers keep in front of it.
        program.menu("mnuinfo");
        QWidget *splash = program.splash();
        QVERIFY(splash && splash->isVisible());
        QCOMPARE(splash->pos(), centredOnScreen(splash));
        QCOMPARE(splash->windowHandle()->transientParent(), program.mainWindow()->windowHandle());
        QVERIFY(timer2(splash)->remainingTime() > 5000);

        // Visible: nothing changes, the six seconds are not restarted.
        const int remaining = timer2(splash)->remainingTime();
        program.menu("mnuinfo");
        QCOMPARE(program.splash(), splash);
        QVERIFY(timer2(splash)->remainingTime() <= remaining);

        // Hidden by a click on its picture, while the main window is visible;
        // then shown again in place, still counting from its creation.
        splash->move(splash->pos() + QPoint(7, 5));
        const QPoint moved = splash->pos();
        clickPicture(splash);
        QVERIFY(!splash->isVisible());
        QVERIFY(timer2(splash)->isActive());
        program.menu("mnuinfo");
        QCOMPARE(program.splash(), splash);
        QVERIFY(splash->isVisible());
        QCOMPARE(splash->pos(), moved);
        QVERIFY(timer2(splash)->remainingTime() <= remaining);

        // Its tick closes it and only shows the main window, never a second one.
        clickPicture(splash);
        tick(splash);
        QVERIFY(!program.splash());
        QVERIFY(program.mainWindow()->isVisible());
        QCOMPARE(program.mainWindowsEverBuilt(), 1);
        program.windows.close(WindowName::main);
    }

    // Run on a real desktop (tst_start_up_desktop): only the window manager
    // decides where the keyboard goes and which window is in front.
    void infoLeavesTheKeyboardWithTheMainWindow()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs a window manager: run on xcb under scripts/with-desktop");
        Program program;
        program.startUp();
        QMainWindow *mainWindow = program.mainWindow();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow));
        QTest::qWait(500); // the window manager maximises it after the first show

        program.menu("mnuinfo");
        QWidget *splash = program.splash();
        QVERIFY(QTest::qWaitForWindowExposed(splash));
        QTest::qWait(300); // long enough for the window manager to hand the keyboard on, if it did
        QCOMPARE(QApplication::activeWindow(), mainWindow);
        QVERIFY2(onScreen(splash) == splash->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 "the splash is in front");

        // The keys go to the window that has the keyboard: Alt+F opens the File menu at once.
        QTest::keyClick(QApplication::activeWindow(), Qt::Key_F, Qt::AltModifier);
        auto *file = mainWindow->findChild<QMenu *>(QStringLiteral("mnuFile"));
        QTRY_VERIFY_WITH_TIMEOUT(file->isVisible(), 1000);
        file->close();
        program.windows.close(WindowName::main);
    }

    void shutdownClosesEveryWindowAndEndsTheProgram_data()
    {
        QTest::addColumn<QString>("splash");
        QTest::addColumn<bool>("byExit"); // else the window manager closes the main window
        for (const char *splash : {"closed", "shown", "hidden"}) {
            QTest::addRow("E&xit, splash %s", splash) << splash << true;
            QTest::addRow("window closed, splash %s", splash) << splash << false;
        }
    }

    void shutdownClosesEveryWindowAndEndsTheProgram()
    {
        QFETCH(QString, splash);
        QFETCH(bool, byExit);
        Program program;
        program.startUp();
        QTRY_VERIFY(!program.splash() && windowsLeft().size() == 1);
        if (splash != "closed")
            program.menu("mnuinfo");
        if (splash == "hidden")
            clickPicture(program.splash());
        QPointer<QWidget> openSplash = program.splash();
        QPointer<QWidget> mainWindow = program.mainWindow();

        if (byExit)
            program.menu("mnuExit");
        else
            mainWindow->close();

        QCOMPARE(program.ended.size(), 1);
        QVERIFY(!program.splash() && !program.mainWindow());
        if (openSplash)
            QVERIFY(!timer2(openSplash)->isActive()); // its pending tick never comes
        for (QTimer *timer : mainWindow->findChildren<QTimer *>())
            QVERIFY(!timer->isActive());
        QTRY_VERIFY(windowsLeft().isEmpty());
        QCOMPARE(program.ended.size(), 1);
    }
};

QTEST_MAIN(TestStartUp)
#include "tst_start_up.moc"
