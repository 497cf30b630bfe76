#pragma once

#include "clock_time.h"

namespace velarine {

// Where a timed card's countdown starts: the time its panel shows, and the
// time "Start Timer" counts from. A card of whole minutes starts one second
// below what it shows, since the first second goes at the press; any other
// starts at what it shows. So the built-in three-minute cards show 3:00 and
// start at 2:59, the thirty-second card shows 0:30 and starts at 0:30.
struct CardTimer {
    ClockTime shown;
    int startSeconds = 0;
};

CardTimer cardTimer(int seconds);

} // namespace velarine
