#include "app/application.h"
#include "app/command_line.h"
#include "app/display_check.h"
#include "app/start_up.h"
#include "app/window_registry.h"
#include "game/player_names.h"
#include "ui/translation.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    const velarine::CommandLine commandLine = velarine::parseCommandLine(argc, argv);
    if (commandLine.action != velarine::CommandLine::Action::play) {
        // What it prints is put into words in the desktop's language.
        QCoreApplication printing(argc, argv);
        velarine::installTranslation();
        return velarine::runCommandLineAction(commandLine);
    }

    if (const QString problem = velarine::displayProblem(); !problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        return 1;
    }

    QApplication app(argc, argv);
    velarine::installTranslation();
    velarine::setUpApplication();

    velarine::PlayerNames names; // outlive the names dialog's window
    velarine::WindowRegistry windows;
    velarine::defineWindows(windows, names, commandLine.deckPath);
    // The program ends when its last window closes, even a hidden one keeps it.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(&windows, &velarine::WindowRegistry::allWindowsClosed, &app, &QApplication::quit);

    velarine::openSplash(windows);
    return app.exec();
}
