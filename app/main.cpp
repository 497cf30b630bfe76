#include "app/application.h"
#include "app/command_line.h"
#include "app/display_check.h"
#include "app/print_command.h"
#include "app/start_up.h"
#include "app/window_registry.h"
#include "game/player_names.h"
#include "ui/text/translation.h"

#include <QApplication>

#include <cstdio>

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char *argv[])
{
#ifdef __GLIBC__
    // Large blocks (a picture's part decoded for one paint) straight from the
    // system and back to it when freed: glibc would otherwise raise this
    // threshold at the first such free and keep the memory of later ones.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    const velarine::CommandLine commandLine = velarine::parseCommandLine(argc, argv);
    if (commandLine.action == velarine::CommandLine::Action::printCards)
        return velarine::printCardsFromCommandLine(argv[0], commandLine);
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
    velarine::installTranslation(velarine::desktopLanguages(), velarine::QtTexts::later);
    velarine::setUpApplication();
    // Standard input is read here, before any window: a window never waits on it.
    const velarine::StartDeck deck = velarine::readStartDeck(commandLine.deckPath);

    velarine::PlayerNames names; // outlive the names dialog's window
    velarine::WindowRegistry windows;
    velarine::defineWindows(windows, names, deck);
    // The program ends when its last window closes, even a hidden one keeps it.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(&windows, &velarine::WindowRegistry::allWindowsClosed, &app, &QApplication::quit);

    velarine::openSplash(windows);
    return app.exec();
}
