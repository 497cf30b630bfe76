#include "menu_bar.h"

#include "game/object_names.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace velarine {

namespace {

QMenu *menu(QMenuBar &menuBar, const char *name, const QString &title)
{
    QMenu *added = menuBar.addMenu(title);
    added->setObjectName(QString::fromLatin1(name));
    return added;
}

QAction *item(QMenu *menu, const char *name, const QString &caption)
{
    QAction *added = menu->addAction(caption);
    added->setObjectName(QString::fromLatin1(name));
    return added;
}

// Passes the card on show; with the Levels submenu, the program's own items
// of the Card Set menu, after Suggestion Cards and Game Cards and apart from
// them. Ctrl+Shift+P is no standard shortcut of any platform Qt knows (Ctrl+P
// prints); the key stays the same in every language.
QAction *passCardItem(QMenu *cardSet)
{
    cardSet->addSeparator()->setObjectName(QString::fromLatin1(objectNames::cardSetOwnItemsSeparator));
    //: Card Set menu: the card on show goes without a word, and the same player gets another.
    QAction *pass =
        item(cardSet, objectNames::passCardItem, QCoreApplication::translate("MainWindow", "&Pass This Card"));
    pass->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    return pass;
}

// The deck's own levels; hidden until a deck with levels comes.
QMenu *levelsSubmenu(QMenu *cardSet)
{
    //: Card Set menu: the submenu of the deck's levels, such as gentle, warm and hot.
    QMenu *levels = cardSet->addMenu(QCoreApplication::translate("MainWindow", "&Levels"));
    levels->setObjectName(QString::fromLatin1(objectNames::levelsMenu));
    levels->menuAction()->setObjectName(QString::fromLatin1(objectNames::levelsMenu));
    levels->menuAction()->setVisible(false);
    levels->addSeparator();
    return levels;
}

QAction *warmUpItem(QMenu *levels)
{
    //: Levels submenu: a game's cards come in the order of their levels, the first level's first.
    QAction *warmUp =
        item(levels, objectNames::warmUpItem, QCoreApplication::translate("MainWindow", "&Warm Up Slowly"));
    warmUp->setCheckable(true);
    return warmUp;
}

// A round in which each partner chooses in private which cards may come,
// and "Forget Our Choices", which goes back to the whole deck. Ctrl+Shift+Y
// is no standard shortcut of any platform Qt knows; the key stays the same
// in every language.
void addChoiceItems(QMenu *cardSet, MenuItems &items)
{
    //: Card Set menu: opens a window in which each partner in turn, while the other looks away, answers yes, maybe
    //: or no for every game card; only the cards both want are dealt.
    items.chooseCards = item(cardSet, objectNames::chooseCardsItem,
                             QCoreApplication::translate("MainWindow", "&Choose Cards Together…"));
    items.chooseCards->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Y));
    //: Card Set menu: the cards chosen together are forgotten, and the whole deck is dealt again.
    items.forgetChoices =
        item(cardSet, objectNames::forgetChoicesItem, QCoreApplication::translate("MainWindow", "&Forget Our Choices"));
    items.forgetChoices->setEnabled(false);
}

} // namespace

void showLevels(QMenu &levelsMenu, QAction &warmUp, const QStringList &names)
{
    for (QAction *action : levelsMenu.actions()) {
        if (action->data().isValid()) {
            levelsMenu.removeAction(action);
            action->deleteLater();
        }
    }
    QAction *before = levelsMenu.actions().value(0, &warmUp); // the separator above "Warm Up Slowly"
    for (int level = 1; level <= names.size(); ++level) {
        QString name = names[level - 1];
        name.replace(QLatin1Char('&'), QLatin1String("&&")); // the players' own text, not an access key
        //: Levels submenu: one level of the deck, %1 being the name the deck gives it, such as "gentle".
        auto *action = new QAction(QCoreApplication::translate("MainWindow", "Level: %1").arg(name), &levelsMenu);
        action->setObjectName(QString::fromLatin1(objectNames::levelItem).arg(level));
        action->setCheckable(true);
        action->setChecked(true);
        action->setData(level);
        levelsMenu.insertAction(before, action);
    }
    levelsMenu.menuAction()->setVisible(!names.isEmpty());
}

namespace {

// The File menu: New Game and Choose Player Names first, as the game has
// always had them; then, apart from them, the program's own items for deck
// files; and Exit last, apart again, where every desktop puts it.
void addFileItems(QMenu *file, MenuItems &items)
{
    //: File menu: deals afresh and forgets the names.
    items.newGame = item(file, objectNames::newGameItem, QCoreApplication::translate("MainWindow", "&New Game"));
    //: File menu: opens the dialog where the two players enter their names.
    items.choosePlayerNames = item(file, objectNames::choosePlayerNamesItem,
                                   QCoreApplication::translate("MainWindow", "&Choose Player Names"));
    file->addSeparator()->setObjectName(QString::fromLatin1(objectNames::fileOwnItemsSeparator));
    //: File menu: chooses a deck file whose cards the game plays with.
    items.openDeck = item(file, objectNames::openDeckItem, QCoreApplication::translate("MainWindow", "&Open Deck…"));
    items.openDeck->setShortcut(QKeySequence::Open);
    //: File menu: opens a window where the players write and change the cards in use.
    items.editCards = item(file, objectNames::editCardsItem, QCoreApplication::translate("MainWindow", "&Edit Cards…"));
    //: File menu: writes the cards in use to a deck file the players name.
    items.saveDeckAs =
        item(file, objectNames::saveDeckAsItem, QCoreApplication::translate("MainWindow", "&Save Deck As…"));
    //: File menu: a preview of the cards in use, to print them or save them as a PDF file and cut them out.
    items.printCards =
        item(file, objectNames::printCardsItem, QCoreApplication::translate("MainWindow", "&Print Cards…"));
    items.printCards->setShortcut(QKeySequence::Print);
    file->addSeparator()->setObjectName(QString::fromLatin1(objectNames::exitSeparator));
    //: File menu: ends the program.
    items.exit = item(file, objectNames::exitItem, QCoreApplication::translate("MainWindow", "E&xit"));
}

} // namespace

// Each title and item carries its access key (&); no two items of one menu,
// nor two titles, share a key in any language.
MenuItems buildMenus(QMenuBar &menuBar)
{
    //: Menu title.
    QMenu *file = menu(menuBar, objectNames::fileMenu, QCoreApplication::translate("MainWindow", "&File"));
    //: Menu title: which cards the heart button reveals, the game cards or the suggestion cards.
    QMenu *cardSet = menu(menuBar, objectNames::cardSetMenu, QCoreApplication::translate("MainWindow", "&Card Set"));
    //: Menu title.
    QMenu *help = menu(menuBar, objectNames::helpMenu, QCoreApplication::translate("MainWindow", "&Help"));
    MenuItems items{};
    addFileItems(file, items);
    items.cardSetMenu = cardSet;
    //: Card Set menu: shows the suggestion cards.
    items.suggestionCards =
        item(cardSet, objectNames::suggestionCardsItem, QCoreApplication::translate("MainWindow", "&Suggestion Cards"));
    //: Card Set menu: back to the game's cards.
    items.gameCards =
        item(cardSet, objectNames::gameCardsItem, QCoreApplication::translate("MainWindow", "&Game Cards"));
    items.passCard = passCardItem(cardSet);
    items.levelsMenu = levelsSubmenu(cardSet);
    items.warmUp = warmUpItem(items.levelsMenu);
    addChoiceItems(cardSet, items);
    //: Help menu: shows the title picture again.
    items.info = item(help, objectNames::infoItem, QCoreApplication::translate("MainWindow", "In&fo"));
    //: Help menu: opens the instructions panel.
    items.instructions =
        item(help, objectNames::instructionsItem, QCoreApplication::translate("MainWindow", "&Instructions"));
    //: Help menu: opens the panel about the program.
    items.about = item(help, objectNames::aboutItem, QCoreApplication::translate("MainWindow", "&About"));
    return items;
}

} // namespace velarine
