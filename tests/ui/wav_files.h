#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QRandomGenerator>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

#include <sys/stat.h>

namespace velarine::testing {

enum class WavTag : quint16 {
    pcm = 1,
    adpcm = 2,
    ieeeFloat = 3
};

struct WavEncoding {
    WavTag tag = WavTag::pcm;
    int bits = 16;
    int channels = 1;
    int rate = 44100;
    bool extensible = false;
};

namespace detail {
template<typename T> void put(QByteArray &out, T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(T));
}
inline void put16(QByteArray &out, quint16 value) { put(out, value); }
inline void put32(QByteArray &out, quint32 value) { put(out, value); }

// One sample of value (-1..1) in the file's encoding.
inline void putSample(QByteArray &out, const WavEncoding &encoding, double value)
{
    if (encoding.tag == WavTag::ieeeFloat && encoding.bits == 32) {
        const float real = static_cast<float>(value);
        quint32 raw;
        std::memcpy(&raw, &real, sizeof raw);
        put(out, raw);
    } else if (encoding.tag == WavTag::ieeeFloat) {
        quint64 raw;
        std::memcpy(&raw, &value, sizeof raw);
        put(out, raw);
    } else if (encoding.bits == 8) {
        out.append(static_cast<char>(std::lround(128 + value * 127)));
    } else {
        // The 32-bit value's high bytes make the narrower samples.
        QByteArray full;
        put(full, static_cast<qint32>(std::llround(value * 2147483647.0)));
        out.append(full.right(encoding.bits / 8));
    }
}
} // namespace detail

// A complete WAV file holding these samples, the same value on every channel.
inline QByteArray wavFile(const WavEncoding &encoding, const QList<double> &samples)
{
    using namespace detail;
    const int blockAlign = encoding.channels * encoding.bits / 8;
    QByteArray format;
    put16(format, encoding.extensible ? 0xFFFE : static_cast<quint16>(encoding.tag));
    put16(format, static_cast<quint16>(encoding.channels));
    put32(format, static_cast<quint32>(encoding.rate));
    put32(format, static_cast<quint32>(encoding.rate * blockAlign));
    put16(format, static_cast<quint16>(blockAlign));
    put16(format, static_cast<quint16>(encoding.bits));
    if (encoding.extensible) {
        put16(format, 22);
        put16(format, static_cast<quint16>(encoding.bits));
        put32(format, 0);
        put16(format, static_cast<quint16>(encoding.tag));
        format.append("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    }
    QByteArray data;
    for (double value : samples) {
        for (int channel = 0; channel < encoding.channels; ++channel)
            putSample(data, encoding, value);
    }

    QByteArray body("WAVE");
    body += "fmt ";
    put32(body, static_cast<quint32>(format.size()));
    body += format;
    body += "LIST"; // a chunk a reader has to step over, with its pad byte
    put32(body, 3);
    body.append("abc\0", 4);
    body += "data";
    put32(body, static_cast<quint32>(data.size()));
    body += data;
    QByteArray file("RIFF");
    put32(file, static_cast<quint32>(body.size()));
    return file + body;
}

// A 440 Hz tone at half the full scale.
inline QList<double> tone(int rate, int ms)
{
    QList<double> samples;
    for (int i = 0; i < rate * ms / 1000; ++i)
        samples << 0.5 * std::sin(2 * M_PI * 440 * i / rate);
    return samples;
}

// Writes the whole file; false where the file system refused.
inline bool writeFile(const QString &path, const QByteArray &contents)
{
    QFile out(path);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(contents) == contents.size();
}

// A file named time.wav as a player might leave it: how it is made, its bytes
// where it has any, and whether the program plays it (else: silence).
struct HostileFile {
    const char *name;
    QString kind; // missing, file, random, huge, folder, fifo, zero
    QByteArray contents;
    bool aSound = false;
};

// A complete 16-bit mono file at this rate: a third of a second, and at
// least eight frames however low the rate.
inline QByteArray fileAtRate(int rate)
{
    return wavFile({WavTag::pcm, 16, 1, rate}, QList<double>(std::max(8, rate / 3), 0.5));
}

// Whatever a header says besides the rate, block size and bits: here, its byte rate.
inline QByteArray withByteRate(QByteArray file, quint32 byteRate)
{
    qToLittleEndian(byteRate, file.data() + file.indexOf("fmt ") + 16);
    return file;
}

inline QList<HostileFile> hostileFiles()
{
    const QByteArray good = wavFile({}, tone(44100, 300));
    const QString file = QStringLiteral("file");
    return {
        {"missing", QStringLiteral("missing"), {}},
        {"empty", file, {}},
        {"the header alone", file, good.left(44)},
        {"truncated", file, good.left(good.size() / 2)},
        {"random bytes", QStringLiteral("random"), {}},
        {"huge", QStringLiteral("huge"), good}, // a valid start, then hundreds of MB (sparse on disk)
        {"a folder", QStringLiteral("folder"), {}},
        {"a named pipe", QStringLiteral("fifo"), {}}, // opening it would wait for ever
        {"a link to /dev/zero", QStringLiteral("zero"), {}},
        {"compressed", file, wavFile({WavTag::adpcm, 4, 1, 44100}, tone(44100, 300))},
        // Below 50 Hz the sound server cannot be given the sound at all.
        {"1 Hz", file, fileAtRate(1)},
        {"8 Hz", file, fileAtRate(8)},
        {"32 Hz", file, fileAtRate(32)},
        {"100 Hz", file, fileAtRate(100), true},
        {"7,999 Hz", file, fileAtRate(7999), true},
        {"8,000 Hz", file, fileAtRate(8000), true},
        {"0 Hz in its header", file, fileAtRate(0)},
        {"a byte rate that disagrees with its rate", file, withByteRate(good, 8), true},
    };
}

// Makes one of them at path; false where the file system refused.
inline bool makeHostileFile(const QString &path, const HostileFile &file)
{
    const auto write = [&](const QByteArray &contents) { return writeFile(path, contents); };
    if (file.kind == QLatin1String("missing"))
        return true;
    if (file.kind == QLatin1String("file"))
        return write(file.contents);
    if (file.kind == QLatin1String("random")) {
        QList<quint32> noise(64 * 1024);
        QRandomGenerator(6).fillRange(noise.data(), noise.size());
        return write(QByteArray(reinterpret_cast<const char *>(noise.data()), noise.size() * 4));
    }
    if (file.kind == QLatin1String("huge"))
        return write(file.contents) && QFile::resize(path, 300LL * 1024 * 1024);
    if (file.kind == QLatin1String("folder"))
        return QDir().mkdir(path);
    if (file.kind == QLatin1String("fifo"))
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (file.kind == QLatin1String("zero"))
        return QFile::link(QStringLiteral("/dev/zero"), path);
    return false;
}

} // namespace velarine::testing
