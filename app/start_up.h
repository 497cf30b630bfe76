#pragma once

#include "ui/files/deck_reading.h"

#include <QString>

#include <optional>

namespace velarine {

class WindowRegistry;
struct PlayerNames;

// The deck named on the command line: a file, read as the main window loads,
// or standard input, read before any window shows (readStartDeck).
struct StartDeck {
    QString path;                       // null: none named, the built-in cards
    std::optional<DeckReading> reading; // read already
};

// The deck named on the command line, standard input read to its end now as
// any command-line tool reads it (so that no window ever waits on it); a
// file is left for the main window.
StartDeck readStartDeck(const QString &path);

// How the splash window and the main window are built and first shown. A
// deck file named on the command line is read as the main window loads, so
// that it is in use from the first shuffle and costs the start nothing; a
// refused one is told on standard error and in a message box over the window.
void defineWindows(WindowRegistry &windows, PlayerNames &names, const StartDeck &deck = {});

// The program's first window, and the only one it opens by itself; the main
// window comes from the splash's tick.
void openSplash(WindowRegistry &windows);

} // namespace velarine
