#include "chime.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace velarine::assets {

namespace {

constexpr double kSoundSeconds = 1.0;
constexpr double kSilenceSeconds = 0.3;
constexpr double kPeak = 0.5; // -6 dBFS
constexpr double kAttack = 0.006;
constexpr double kTailFade = 0.25;

struct Partial {
    double ratio;
    double gain;
    double decay; // seconds to fall to 1/e
};

// A bell: a strong fundamental, an octave, and a quieter slightly stretched
// upper partial that dies fast and gives the strike its shimmer.
constexpr std::array<Partial, 4> kBell{{{1.0, 1.0, 0.42}, {2.0, 0.32, 0.22}, {3.01, 0.10, 0.12}, {4.2, 0.05, 0.06}}};

struct Note {
    double start;
    double frequency;
    double gain;
};

// C6 then G5: a gentle falling fourth.
constexpr std::array<Note, 2> kNotes{{{0.0, 1046.50, 1.0}, {0.17, 783.99, 0.9}}};

double bell(const Note &note, double t)
{
    const double local = t - note.start;
    if (local < 0)
        return 0;
    // Raised-cosine attack: a hard onset would click.
    const double attack = local < kAttack ? 0.5 - 0.5 * std::cos(std::numbers::pi * local / kAttack) : 1.0;
    double sum = 0;
    for (const Partial &p : kBell)
        sum += p.gain * std::exp(-local / p.decay) * std::sin(2 * std::numbers::pi * note.frequency * p.ratio * local);
    return note.gain * attack * sum;
}

} // namespace

std::vector<std::int16_t> synthesizeChime()
{
    const auto soundLength = static_cast<size_t>(kSoundSeconds * kSampleRate);
    const auto silenceLength = static_cast<size_t>(kSilenceSeconds * kSampleRate);
    std::vector<double> sound(soundLength);
    for (size_t i = 0; i < soundLength; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double value = 0;
        for (const Note &note : kNotes)
            value += bell(note, t);
        // Fade the last of the ring to exactly zero so the cut to silence is inaudible.
        const double untilEnd = kSoundSeconds - t;
        if (untilEnd < kTailFade)
            value *= 0.5 - 0.5 * std::cos(std::numbers::pi * untilEnd / kTailFade);
        sound[i] = value;
    }

    double peak = 0;
    for (double v : sound)
        peak = std::max(peak, std::abs(v));
    std::vector<std::int16_t> samples(soundLength + silenceLength, 0);
    for (size_t i = 0; i < soundLength; ++i)
        samples[i] = static_cast<std::int16_t>(std::lround(sound[i] / peak * kPeak * 32767));
    return samples;
}

QByteArray wavFile(const std::vector<std::int16_t> &samples)
{
    const auto dataBytes = static_cast<quint32>(samples.size() * sizeof(std::int16_t));
    QByteArray out;
    out.reserve(static_cast<qsizetype>(44 + dataBytes));
    auto u32 = [&out](quint32 v) {
        const quint32 le = qToLittleEndian(v);
        out.append(reinterpret_cast<const char *>(&le), 4);
    };
    auto u16 = [&out](quint16 v) {
        const quint16 le = qToLittleEndian(v);
        out.append(reinterpret_cast<const char *>(&le), 2);
    };
    constexpr quint16 kChannels = 1;
    constexpr quint16 kBits = 16;
    constexpr quint16 kBlockAlign = kChannels * kBits / 8;

    out.append("RIFF", 4);
    u32(36 + dataBytes);
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    u32(16);
    u16(1); // plain PCM
    u16(kChannels);
    u32(kSampleRate);
    u32(kSampleRate * kBlockAlign);
    u16(kBlockAlign);
    u16(kBits);
    out.append("data", 4);
    u32(dataBytes);
    for (std::int16_t s : samples)
        u16(static_cast<quint16>(s));
    return out;
}

} // namespace velarine::assets
