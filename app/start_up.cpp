/*
 * Tells the window registry how to build the splash, the main window and the player-names dialog,
 * then opens the splash. A deck from standard input is read before any window exists; a deck file
 * is read only when the main window is built. In either case a refusal is printed to standard
 * error, and the window still receives the reading.
 */
#include "start_up.h"

#include "font_warm_up.h"
#include "ui/dialogs/player_names_dialog.h"
#include "ui/dialogs/splash_window.h"
#include "ui/main_window/main_window.h"
#include "window_registry.h"

#include <cstdio>

namespace velarine {

namespace {

void useStartDeck(MainWindow &window, const StartDeck &deck)
{
    // Uses the reading already taken from standard input when there is one; otherwise the file is
    // read now.
    const DeckReading reading = deck.reading ? *deck.reading : readDeckFile(deck.path);
    if (!reading.deck)
        std::fprintf(stderr, "%s\n", qPrintable(deckRefusalLine(reading)));
    window.deck().use(reading);
}

} // namespace

StartDeck readStartDeck(const QString &path)
{
    // Only "-" is read at once; a file path is kept for the main window.
    if (path != QLatin1String("-"))
        return {path, std::nullopt};
    return {path, readDeckFile(path)};
}

void defineWindows(WindowRegistry &windows, PlayerNames &names, const StartDeck &deck)
{
    windows.define(WindowName::splash, [&windows] {
        auto *splash = new SplashWindow(windows);
        splash->load(windows.find(WindowName::main));
        return splash;
    });
    windows.define(
        WindowName::main,
        [&windows, &names, deck] {
            auto *window = new MainWindow(names, windows);
            window->load();
            if (!deck.path.isNull())
                useStartDeck(*window, deck);
            return window;
        },
        [](QWidget &window) { window.showMaximized(); });
    // The names dialog writes the main window's turn label. It is opened only
    // from that window's menu, so the window is there.
    windows.define(WindowName::playerNames, [&windows, &names] {
        auto *mainWindow = windows.find<MainWindow>(WindowName::main);
        Q_ASSERT(mainWindow);
        auto *dialog = new PlayerNamesDialog(names, mainWindow->turnDisplay(), windows);
        dialog->load();
        return dialog;
    });
}

void openSplash(WindowRegistry &windows)
{
    windows.show(WindowName::splash);
    // Needs defineWindows to have run first: otherwise show creates nothing and find returns
    // nullptr.
    warmUpAfterFirstPaint(*windows.find(WindowName::splash));
}

} // namespace velarine
