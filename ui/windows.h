#pragma once

namespace velarine {

// The program's three windows, each open at most once and addressed by name.
enum class WindowName {
    splash,
    main,
    playerNames
}; // their objectNames are in game/object_names.h

// The windows as the windows themselves see each other. A window is closed
// (it does not exist), shown, or open but hidden.
class Windows {
public:
    virtual ~Windows() = default;

    // Creates a closed window first, running its load step once; shows it as
    // the window is meant to be shown (the names dialog is modal, the others not).
    // A window that is already visible stays as it is.
    virtual void show(WindowName window) = 0;
    // Hides an open window; it stays open and its timers keep running.
    virtual void hide(WindowName window) = 0;
    // Destroys an open window together with its timers. A window that is not
    // open is left alone and never created.
    virtual void close(WindowName window) = 0;
    // Never creates the window: a closed window is not visible.
    virtual bool isVisible(WindowName window) const = 0;
};

} // namespace velarine
