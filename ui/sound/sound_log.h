#pragma once

#include <QLoggingCategory>

namespace velarine {

// Why a sound was not heard: a missing or refused time.wav, a format the
// sound server cannot play, no sound server, a playback the server ended.
// Silent unless asked for: QT_LOGGING_RULES="velarine.sound=true".
Q_DECLARE_LOGGING_CATEGORY(lcSound)

} // namespace velarine
