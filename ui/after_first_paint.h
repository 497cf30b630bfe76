#pragma once

#include <functional>

class QWidget;

namespace velarine {

// Runs `then` once the window has been painted for the first time, `delayMs`
// later, from the event loop: work that would hold up that first paint (the
// font system's loading, some milliseconds) waits until the window shows.
void afterFirstPaint(QWidget &window, int delayMs, std::function<void()> then);

} // namespace velarine
