#pragma once

#include "centred_layout.h"
#include "element_widgets.h"
#include "menu_bar.h"
#include "qt_elements.h"

#include "game/main_window_handlers.h"
#include "game/random_source.h"

#include "ui/deck_document/deck_document.h"

#include <QMainWindow>

#include <array>

class QTimer;

namespace velarine {

namespace testing {
struct MainWindowAccess;
}

class GroundArea;
class ScreenSaverInhibitor;
class SoundPlayer;
class Windows;
struct PlayerNames;

// The main window: the game's elements on the client area below the menu bar
// (the background picture, and on a larger screen the ground of its texture),
// and the handlers of their events.
class MainWindow final : public QMainWindow {
    Q_OBJECT

public:
    MainWindow(PlayerNames &names, Windows &windows, QWidget *parent = nullptr);

    // The load step, run once before the window is first shown: centres the
    // window on its screen, loads the game and records the window's size.
    void load();

    // The layout pass, run by every resize: keeps the design area centred.
    void centreElements();

    // The turn label's rules, for the names dialog opened from this window.
    TurnDisplay &turnDisplay() { return m_handlers.turnDisplay(); }

    // The deck in use, its file and its editor.
    DeckDocument &deck() { return m_deck; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // A deck file dropped on the window.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    friend struct testing::MainWindowAccess;

    // Each element at its place for the window's reading direction.
    void placeElements();
    void setUpKeyboardRound();
    void connectEvents();
    void centreOnScreen();
    bool closeAllWindows();
    void chooseCardsTogether();

    Windows &m_windows;
    const PlayerNames &m_names;
    GroundArea *m_clientArea;
    ElementWidgets m_widgets;
    MenuItems m_menu;
    std::array<QTimer *, timerCount> m_timers;
    SoundPlayer *m_sound;
    ScreenSaverInhibitor *m_screenSaver;
    ClockSeededRandom m_random;
    QtElements m_elements;
    MainWindowHandlers m_handlers;
    CentredLayout m_layout; // the elements' places in twips and the size recorded by the last pass
    DeckDocument m_deck;
};

} // namespace velarine
