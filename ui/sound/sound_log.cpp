#include "sound_log.h"

namespace velarine {

// A missing sound only means silence: nothing is said unless asked for.
Q_LOGGING_CATEGORY(lcSound, "velarine.sound", QtCriticalMsg)

} // namespace velarine
