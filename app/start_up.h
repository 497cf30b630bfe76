#pragma once

#include "ui/deck_file_reader.h"

#include <optional>

namespace velarine {

class WindowRegistry;
struct PlayerNames;

// How the splash window and the main window are built and first shown. A
// deck named on the command line goes to the main window as it loads, so
// that it is in use from the first shuffle; a refused one is told there.
void defineWindows(WindowRegistry &windows, PlayerNames &names, std::optional<DeckReading> startDeck = std::nullopt);

// The program's first window, and the only one it opens by itself; the main
// window comes from the splash's tick.
void openSplash(WindowRegistry &windows);

} // namespace velarine
