#pragma once

#include <QString>

namespace velarine {

// A time as the timer panel shows it: the minutes without a leading zero, the
// seconds always with two digits ("3" and "00", "0" and "09").
struct ClockTime {
    QString minutes;
    QString seconds;
};

inline ClockTime clockTime(int minutes, int seconds)
{
    return {QString::number(minutes), QStringLiteral("%1").arg(seconds, 2, 10, QLatin1Char('0'))};
}

// The same as one text, "m:ss", as a deck file writes a card's time.
inline QString clockText(int totalSeconds)
{
    const ClockTime time = clockTime(totalSeconds / 60, totalSeconds % 60);
    return time.minutes + QLatin1Char(':') + time.seconds;
}

} // namespace velarine
