#pragma once

#include <QAudioFormat>
#include <QString>

namespace velarine {

// The sound server's highest sample rate, which Qt's device reports too;
// beyond it the server refuses the stream (here from 387,841 Hz). A file of
// a higher rate is refused as it is read.
inline constexpr int highestRate = 384000;

// What is asked of the sound sink for a sound of this format, or why the
// sink is not to be given it at all. Decided before any sink is made: Qt
// 6.4's sink on the PulseAudio backend crashes or stalls on some formats
// instead of refusing them (sink_request.cpp says what was measured).
struct SinkRequest {
    QString refusal;           // why the sink cannot take the format; empty when it can
    qsizetype bufferBytes = 0; // the buffer to ask for, in whole frames; 0 when refused

    bool taken() const { return refusal.isEmpty(); }
};

SinkRequest sinkRequestFor(const QAudioFormat &format);

} // namespace velarine
