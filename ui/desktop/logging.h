#pragma once

#include <QLoggingCategory>

// The program's logging categories, one per subsystem, each silent unless
// asked for with QT_LOGGING_RULES (such as "velarine.sound=true").
namespace velarine {

// Why a sound was not heard: a missing or refused time.wav, a format the
// sound server cannot play, no sound server, a playback the server ended.
Q_DECLARE_LOGGING_CATEGORY(lcSound)
// What was done with an own deck: loaded, refused, and why.
Q_DECLARE_LOGGING_CATEGORY(lcDeck)
// Whether the screen saver is held off while the countdown runs: without a
// hold the game goes on all the same.
Q_DECLARE_LOGGING_CATEGORY(lcScreenSaver)

} // namespace velarine
