#pragma once

class QAction;
class QMenu;
class QMenuBar;

namespace velarine {

// The items of the main window's menus, and the one menu whose opening runs
// a handler; each carries its name as objectName.
struct MenuItems {
    QAction *newGame;
    QAction *choosePlayerNames;
    QAction *exit;
    // The program's own items, after the described ones.
    QAction *openDeck;
    QAction *editCards;
    QAction *saveDeckAs;
    QAction *printCards;
    QMenu *cardSetMenu;
    QAction *suggestionCards;
    QAction *gameCards;
    QAction *info;
    QAction *instructions;
    QAction *about;
};

MenuItems buildMenus(QMenuBar &menuBar);

} // namespace velarine
