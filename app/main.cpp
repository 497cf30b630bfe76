#include "app/application.h"
#include "app/display_check.h"
#include "game/player_names.h"
#include "ui/main_window/mainfrm.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (const QString problem = velarine::displayProblem(); !problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        return 1;
    }

    QApplication app(argc, argv);
    velarine::setUpApplication();

    velarine::PlayerNames names;
    velarine::Mainfrm mainWindow(names);
    mainWindow.load();
    mainWindow.showMaximized();
    return app.exec();
}
