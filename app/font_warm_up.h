#pragma once

class QWidget;

namespace velarine {

// A moment after the splash has been painted, while the program would only
// wait for its tick, loads what the splash itself does not show: Qt's own
// texts in the players' language, and the font system (fontconfig reads its
// whole configuration at first use, some ten milliseconds; the splash's
// version line, shown just after its first paint, may have loaded it by
// then). The main window's text then costs nothing of the kind when it first
// shows.
void warmUpAfterFirstPaint(QWidget &splash);

} // namespace velarine
