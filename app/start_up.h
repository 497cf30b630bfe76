#pragma once

#include <QString>

namespace velarine {

class WindowRegistry;
struct PlayerNames;

// How the splash window and the main window are built and first shown. A
// deck named on the command line is read as the main window loads, so that it
// is in use from the first shuffle and costs the start nothing; a refused one
// is told on standard error and in a message box over the window.
void defineWindows(WindowRegistry &windows, PlayerNames &names, const QString &deckPath = {});

// The program's first window, and the only one it opens by itself; the main
// window comes from the splash's tick.
void openSplash(WindowRegistry &windows);

} // namespace velarine
