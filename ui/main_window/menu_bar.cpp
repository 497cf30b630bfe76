#include "menu_bar.h"

#include <QAction>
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

} // namespace

MenuItems buildMenus(QMenuBar &menuBar)
{
    QMenu *file = menu(menuBar, "mnuFile", QStringLiteral("&File"));
    QMenu *cardSet = menu(menuBar, "mnuCardSet", QStringLiteral("&Card Set"));
    QMenu *help = menu(menuBar, "mnuHelp", QStringLiteral("&Help"));
    return MenuItems{
        .mnuNewGame = item(file, "mnuNewGame", QStringLiteral("&New Game")),
        .mnuChoosePlayer = item(file, "mnuChoosePlayer", QStringLiteral("&Choose Player Names")),
        .mnuExit = item(file, "mnuExit", QStringLiteral("E&xit")),
        .mnuCardSet = cardSet,
        .mnuSuggest = item(cardSet, "mnuSuggest", QStringLiteral("&Suggestion Cards")),
        .mnuGameCards = item(cardSet, "mnuGameCards", QStringLiteral("&Game Cards")),
        .mnuinfo = item(help, "mnuinfo", QStringLiteral("In&fo")),
        .mnuInstruct = item(help, "mnuInstruct", QStringLiteral("&Instructions")),
        .mnuAbout = item(help, "mnuAbout", QStringLiteral("&About")),
    };
}

} // namespace velarine
