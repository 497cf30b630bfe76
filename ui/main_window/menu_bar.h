#pragma once

#include <QStringList>

class QAction;
class QMenu;
class QMenuBar;

namespace velarine {

// The items of the main window's menus, and the one menu whose opening runs
// a handler; each carries its name as objectName.
struct MenuItems {
    QAction *newGame;
    QAction *choosePlayerNames;
    // The program's own items for deck files, between those two and Exit.
    QAction *openDeck;
    QAction *editCards;
    QAction *saveDeckAs;
    QAction *printCards;
    QAction *exit;
    QMenu *cardSetMenu;
    QAction *suggestionCards;
    QAction *gameCards;
    QAction *passCard;      // after Suggestion Cards and Game Cards, with its own key
    QMenu *levelsMenu;      // shown while the deck in use has levels
    QAction *warmUp;        // "Warm Up Slowly", in the Levels submenu
    QAction *chooseCards;   // "Choose Cards Together…", after the Levels submenu
    QAction *forgetChoices; // available while the cards chosen together stand
    QAction *info;
    QAction *instructions;
    QAction *about;
};

MenuItems buildMenus(QMenuBar &menuBar);

// Fills the Levels submenu with one checked item per level, before "Warm Up
// Slowly", each holding its level's number (1 for the first) as data; with
// no levels the submenu is hidden.
void showLevels(QMenu &levelsMenu, QAction &warmUp, const QStringList &names);

} // namespace velarine
