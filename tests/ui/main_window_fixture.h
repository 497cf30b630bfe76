#pragma once

#include "fake_windows.h"
#include "main_window_access.h"

#include "game/player_names.h"
#include "ui/main_window/main_window.h"

#include <QTest>

namespace velarine::testing {

// The main window, loaded and shown on the offscreen screen.
struct Window {
    Window()
    {
        window.load();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    QWidget *element(const QString &name) const
    {
        auto *found = window.findChild<QWidget *>(name);
        if (!found)
            qFatal("the window has no element named %s", qPrintable(name));
        return found;
    }

    // A heart takes no click while its pressed picture is on show, as a
    // player sees; under load that picture can still be up from the last
    // click, so a click on a heart waits for it to go, as a player would.
    void click(const QString &name) const
    {
        if (name == QLatin1String("imgButton1") || name == QLatin1String("imgSuggest1"))
            QVERIFY(QTest::qWaitFor([this] { return !state().heartPressed; }));
        clickNow(name);
    }

    // A click at once, whatever is on show.
    void clickNow(const QString &name) const
    {
        QWidget *target = element(name);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    }

    MainWindowHandlers &handlers() { return MainWindowAccess::handlers(window); }
    const GameState &state() const { return MainWindowAccess::state(window); }

    PlayerNames names;
    FakeWindows windows;
    MainWindow window{names, windows};
};

} // namespace velarine::testing
