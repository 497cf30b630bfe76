#pragma once

class QWidget;

namespace velarine {

// A moment after the splash has been painted, while the program would only
// wait for its tick, loads the font system (fontconfig reads its whole
// configuration at first use, some ten milliseconds): the main window's text
// then costs nothing of the kind when it first shows. The splash itself
// shows no text.
void warmUpFontsAfterFirstPaint(QWidget &splash);

} // namespace velarine
