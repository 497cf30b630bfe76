#include "sink_request.h"

#include <algorithm>

namespace velarine {

namespace {

// Measured with Qt 6.4.2 and PulseAudio 16.1, by playing each format through
// a QAudioSink in a process of its own beside a private sound server.

// Left to read a sound itself, the sink hands the server one period of 20 ms
// at a time, rounded down to whole frames, and divides by the period's size:
// below 50 Hz a period holds no frame and the process dies of a divide error
// (1 to 49 Hz, at any channel count, sample format and buffer size). The
// program writes to the sink itself, which avoids that division, but such a
// sound carries nothing anyone could hear (nothing above half its rate), and
// the server was seen to play it at the wrong speed.
constexpr qint64 periodMs = 20;
constexpr int lowestRate = 1000 / periodMs;
// Up to 24 channels play; from 25 on Qt finds no channel map for the stream
// and says so on stderr, and from 33 on the device refuses the format.
constexpr int mostChannels = 24;
// Short, so that little of the sound waits in the server when it starts.
constexpr qint64 bufferMs = 125;
// Never fewer than four periods. Reading the sound itself, the sink waits for
// room for a whole period while the server waits for a nearly full buffer
// before it plays: one period never plays, two or three stall at some rates
// (40 ms at 44.1 kHz, 60 ms at 117 to 133 Hz), four or more played at every
// rate tried. Written to every 10 ms, the sink needs a buffer that outlasts
// several writes.
constexpr qint64 fewestPeriods = 4;

QString refusalOf(const QAudioFormat &format)
{
    if (format.sampleFormat() == QAudioFormat::Unknown)
        return QStringLiteral("no sample format");
    if (format.sampleRate() < lowestRate || format.sampleRate() > highestRate)
        return QStringLiteral("a rate of %1 Hz, not %2 to %3 Hz")
            .arg(format.sampleRate())
            .arg(lowestRate)
            .arg(highestRate);
    if (format.channelCount() < 1 || format.channelCount() > mostChannels)
        return QStringLiteral("%1 channels, not 1 to %2").arg(format.channelCount()).arg(mostChannels);
    return {};
}

} // namespace

SinkRequest sinkRequestFor(const QAudioFormat &format)
{
    SinkRequest request{refusalOf(format)};
    if (!request.taken())
        return request;
    const qint64 periodFrames = format.sampleRate() * periodMs / 1000;
    const qint64 frames = std::max(format.sampleRate() * bufferMs / 1000, fewestPeriods * periodFrames);
    request.bufferBytes = frames * format.bytesPerFrame();
    return request;
}

} // namespace velarine
