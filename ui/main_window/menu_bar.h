#pragma once

class QAction;
class QMenuBar;

namespace velarine {

// The items of the main window's menus; each carries its name as objectName.
struct MenuItems {
    QAction *mnuNewGame;
    QAction *mnuChoosePlayer;
    QAction *mnuExit;
    QAction *mnuSuggest;
    QAction *mnuGameCards;
    QAction *mnuinfo;
    QAction *mnuInstruct;
    QAction *mnuAbout;
};

MenuItems buildMenus(QMenuBar &menuBar);

} // namespace velarine
