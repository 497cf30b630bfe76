#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace velarine::assets {

inline constexpr int kSampleRate = 44100;

// A soft two-note bell, about a second long, then 300 ms of digital silence.
std::vector<std::int16_t> synthesizeChime();

// A canonical 44-byte-header PCM WAVE file: mono, 16-bit, kSampleRate.
QByteArray wavFile(const std::vector<std::int16_t> &samples);

} // namespace velarine::assets
