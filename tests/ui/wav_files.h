#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QRandomGenerator>
#include <QtEndian>

#include <cmath>
#include <cstring>

#include <sys/stat.h>

namespace velarine::testing {

enum class WavTag : quint16 { pcm = 1, adpcm = 2, ieeeFloat = 3 };

struct WavEncoding {
    WavTag tag = WavTag::pcm;
    int bits = 16;
    int channels = 1;
    int rate = 44100;
    bool extensible = false;
};

namespace detail {
template <typename T>
void put(QByteArray &out, T value)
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

// A file named time.wav that is no sound to play: how it is made, and its
// bytes where it has any.
struct UnplayableFile {
    const char *name;
    QString kind; // missing, file, random, huge, folder, fifo, zero
    QByteArray contents;
};

inline QList<UnplayableFile> unplayableFiles()
{
    const QByteArray good = wavFile({}, tone(44100, 300));
    return {
        {"missing", QStringLiteral("missing"), {}},
        {"empty", QStringLiteral("file"), {}},
        {"the header alone", QStringLiteral("file"), good.left(44)},
        {"truncated", QStringLiteral("file"), good.left(good.size() / 2)},
        {"random bytes", QStringLiteral("random"), {}},
        {"huge", QStringLiteral("huge"), good}, // a valid start, then hundreds of MB (sparse on disk)
        {"a folder", QStringLiteral("folder"), {}},
        {"a named pipe", QStringLiteral("fifo"), {}}, // opening it would wait for ever
        {"a link to /dev/zero", QStringLiteral("zero"), {}},
        {"compressed", QStringLiteral("file"), wavFile({WavTag::adpcm, 4, 1, 44100}, tone(44100, 300))},
    };
}

// Makes one of them at path; false where the file system refused.
inline bool makeUnplayableFile(const QString &path, const UnplayableFile &file)
{
    const auto write = [&](const QByteArray &contents) {
        QFile out(path);
        return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(contents) == contents.size();
    };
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
