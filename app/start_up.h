#pragma once

namespace velarine {

class WindowRegistry;
struct PlayerNames;

// How the splash window and the main window are built and first shown.
void defineWindows(WindowRegistry &windows, PlayerNames &names);

// The program's first window, and the only one it opens by itself; the main
// window comes from the splash's tick.
void openSplash(WindowRegistry &windows);

} // namespace velarine
