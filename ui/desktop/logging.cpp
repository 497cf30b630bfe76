#include "logging.h"

namespace velarine {

// Nothing here stops the game: nothing is said unless asked for.
Q_LOGGING_CATEGORY(lcSound, "velarine.sound", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcDeck, "velarine.deck", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcScreenSaver, "velarine.screensaver", QtCriticalMsg)

} // namespace velarine
