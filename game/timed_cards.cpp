/*
 * Turns one count of seconds into a timed card's shown time and its start second.
 */
#include "timed_cards.h"

namespace velarine {

CardTimer cardTimer(int seconds)
{
    return {clockTime(seconds / 60, seconds % 60), seconds % 60 == 0 ? seconds - 1 : seconds};
}

} // namespace velarine
