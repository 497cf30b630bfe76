#pragma once

class QAction;
class QMenu;
class QMenuBar;

namespace velarine {

// The items of the main window's menus, and the one menu whose opening runs
// a handler; each carries its name as objectName.
struct MenuItems {
    QAction *mnuNewGame;
    QAction *mnuChoosePlayer;
    QAction *mnuExit;
    QMenu *mnuCardSet;
    QAction *mnuSuggest;
    QAction *mnuGameCards;
    QAction *mnuinfo;
    QAction *mnuInstruct;
    QAction *mnuAbout;
};

MenuItems buildMenus(QMenuBar &menuBar);

} // namespace velarine
