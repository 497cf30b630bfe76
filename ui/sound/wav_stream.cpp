/*
 * Decodes a WAV file into 16-bit little-endian samples on demand, for a sound sink to read as a
 * QIODevice. open wraps a file, and fromDevice walks its RIFF chunks through readHeader and
 * readFormat, which fix the encoding, frame size, data offset and frame count before the stream is
 * opened; a refusal is logged and gives nullptr. Each readData seeks the source to the next frame,
 * converts at most two channels of it through sampleAt, and writes zeros past the sound, so size()
 * also counts the silence set by setSilenceAfter.
 */
#include "wav_stream.h"

#include "sink_request.h"
#include "ui/desktop/logging.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace velarine {

namespace {

// The WAVE format tags for integer PCM, IEEE float and the extensible layout that carries its real
// tag in the sub-format.
constexpr quint16 tagPcm = 1;
constexpr quint16 tagFloat = 3;
constexpr quint16 tagExtensible = 0xFFFE;
// Bounds what one read of a format chunk may take; a larger size field is refused before anything
// is read.
constexpr qint64 longestFormatChunk = 1024;
// Files name a handful of chunks before the sound. Each costs a seek, a
// system call on a file: a file of nothing but empty chunks would otherwise
// hold the alarm up for 45 ms a mebibyte.
constexpr int mostChunksBeforeTheSound = 1000;

// Little-endian reads at a byte offset; callers first check that the bytes are there (8 for a
// chunk header, 16 or 26 for a format chunk).
quint16 u16At(const QByteArray &bytes, int at) { return qFromLittleEndian<quint16>(bytes.constData() + at); }
quint32 u32At(const QByteArray &bytes, int at) { return qFromLittleEndian<quint32>(bytes.constData() + at); }

qint16 fromReal(double value)
{
    // NaN is the only value unequal to itself, and clamp gives no usable result for it.
    if (!(value == value)) // NaN
        return 0;
    // Scales symmetrically, so -1.0 gives -32767, never -32768; 0.5 gives 16383.5, which lround
    // takes away from zero to 16384.
    return static_cast<qint16>(std::lround(std::clamp(value, -1.0, 1.0) * 32767.0));
}

} // namespace

std::unique_ptr<WavStream> WavStream::open(const QString &path)
{
    // The stream takes ownership of the file and reads it as it plays.
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) {
        qCDebug(lcSound, "%s is not played: %s", qUtf8Printable(path), qUtf8Printable(file->errorString()));
        return nullptr;
    }
    return fromDevice(std::move(file), path);
}

std::unique_ptr<WavStream> WavStream::fromDevice(std::unique_ptr<QIODevice> source, const QString &name)
{
    // Not make_unique: the constructor is private, and make_unique could not reach it.
    std::unique_ptr<WavStream> stream(new WavStream);
    stream->m_source = std::move(source);
    if (const QString refusal = stream->readHeader(); !refusal.isEmpty()) {
        qCDebug(lcSound, "%s is not played: %s", qUtf8Printable(name), qUtf8Printable(refusal));
        return nullptr;
    }
    // Opened only once the header is accepted; Unbuffered sends every read straight to readData,
    // so m_nextFrame keeps pace with pos().
    stream->QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    return stream;
}

// RIFF "WAVE", then chunks: "fmt " must come before "data"; others are skipped.
QString WavStream::readHeader()
{
    // Bytes 8 to 11 must say WAVE; the RIFF size in bytes 4 to 7 is not relied on.
    const QByteArray riff = m_source->read(12);
    if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8) != "WAVE")
        return QStringLiteral("not a WAV file");
    bool formatKnown = false;
    for (int chunk = 0; chunk < mostChunksBeforeTheSound; ++chunk) {
        const QByteArray header = m_source->read(8);
        if (header.size() != 8)
            return QStringLiteral("no sound data in it");
        // Widened to 64 bits, so chunkStart plus the largest 32-bit size cannot overflow.
        const qint64 chunkSize = u32At(header, 4);
        const qint64 chunkStart = m_source->pos();
        if (header.startsWith("fmt ")) {
            if (chunkSize > longestFormatChunk)
                return QStringLiteral("a format chunk of %1 bytes").arg(chunkSize);
            if (const QString refusal = readFormat(m_source->read(chunkSize)); !refusal.isEmpty())
                return refusal;
            formatKnown = true;
        } else if (header.startsWith("data")) {
            if (!formatKnown)
                return QStringLiteral("its sound data come before its format");
            // A file cut short is refused rather than played in part.
            if (chunkStart + chunkSize > m_source->size())
                return QStringLiteral("it is cut short");
            m_dataStart = chunkStart;
            // A trailing partial frame is dropped: 7 bytes of 4-byte frames give 1 frame. The
            // divisor is at least 1, since readFormat accepts only channels of 1 or more and 8
            // bits or more.
            m_frames = chunkSize / m_bytesPerFileFrame;
            return m_frames > 0 ? QString() : QStringLiteral("no sound in it");
        }
        // Not past the end: a QBuffer, unlike a file, warns on stderr when asked to.
        const qint64 next = chunkStart + chunkSize + (chunkSize & 1);
        // An odd-sized chunk is followed by one pad byte: 5 bytes of data starting at 20 put the
        // next chunk at 26.
        if (next > m_source->size() || !m_source->seek(next))
            return QStringLiteral("it is cut short");
    }
    return QStringLiteral("more than %1 chunks before its sound").arg(mostChunksBeforeTheSound);
}

QString WavStream::readFormat(const QByteArray &chunk)
{
    if (chunk.size() < 16)
        return QStringLiteral("a format chunk cut short");
    // Not const: an extensible chunk replaces it with its sub-format's tag.
    quint16 tag = u16At(chunk, 0);
    const int channels = u16At(chunk, 2);
    const quint32 rate = u32At(chunk, 4);
    const int blockAlign = u16At(chunk, 12);
    const int bits = u16At(chunk, 14);
    if (tag == tagExtensible) {
        // The sub-format's GUID starts with the plain format tag.
        if (chunk.size() < 26)
            return QStringLiteral("an extensible format chunk cut short");
        // Offset 24 follows the 16 plain bytes, the extension size, the valid bits and the channel
        // mask.
        tag = u16At(chunk, 24);
    }

    if (tag == tagPcm && bits == 8)
        m_encoding = Encoding::Unsigned8;
    else if (tag == tagPcm && bits == 16)
        m_encoding = Encoding::Signed16;
    else if (tag == tagPcm && bits == 24)
        m_encoding = Encoding::Signed24;
    else if (tag == tagPcm && bits == 32)
        m_encoding = Encoding::Signed32;
    else if (tag == tagFloat && bits == 32)
        m_encoding = Encoding::Float32;
    else if (tag == tagFloat && bits == 64)
        m_encoding = Encoding::Float64;
    else
        return QStringLiteral("an encoding this program does not read (format %1, %2 bits)").arg(tag).arg(bits);
    // The byte rate is left aside: it follows from the rest, and writers get it wrong.
    if (channels < 1 || rate < 1 || rate > highestRate || blockAlign != channels * bits / 8)
        return QStringLiteral("a format that does not add up (%1 channels, %2 Hz, %3-byte frames)")
            .arg(channels)
            .arg(rate)
            .arg(blockAlign);

    m_fileChannels = channels;
    m_bytesPerFileFrame = blockAlign;
    // Whatever the file holds, the sink gets 16-bit samples; channels beyond the second are
    // skipped in readData.
    m_format.setSampleFormat(QAudioFormat::Int16);
    m_format.setSampleRate(static_cast<int>(rate));
    m_format.setChannelCount(std::min(channels, 2));
    return {};
}

qint16 WavStream::sampleAt(const char *sample) const
{
    const auto *bytes = reinterpret_cast<const uchar *>(sample);
    switch (m_encoding) {
    // Moves the unsigned midpoint 128 to zero: 0 gives -32768, 255 gives 32512.
    case Encoding::Unsigned8: return static_cast<qint16>((bytes[0] - 128) * 256);
    case Encoding::Signed16: return qFromLittleEndian<qint16>(bytes);
    // In little-endian order the most significant bytes come last, so the low byte (or two) is cut
    // off.
    case Encoding::Signed24: return qFromLittleEndian<qint16>(bytes + 1); // the two high bytes
    case Encoding::Signed32: return qFromLittleEndian<qint16>(bytes + 2);
    case Encoding::Float32: {
        const quint32 raw = qFromLittleEndian<quint32>(bytes);
        float value;
        std::memcpy(&value, &raw, sizeof value);
        return fromReal(value);
    }
    case Encoding::Float64: {
        const quint64 raw = qFromLittleEndian<quint64>(bytes);
        double value;
        std::memcpy(&value, &raw, sizeof value);
        return fromReal(value);
    }
    }
    return 0;
}

// Rounds down: 22050 frames at 44100 Hz give 500 ms.
qint64 WavStream::soundMs() const { return m_frames * 1000 / m_format.sampleRate(); }

// 250 ms at 44100 Hz give 11025 frames of zeros after the sound.
void WavStream::setSilenceAfter(int ms) { m_silenceFrames = qint64(ms) * m_format.sampleRate() / 1000; }

qint64 WavStream::size() const { return (m_frames + m_silenceFrames) * m_format.bytesPerFrame(); }

bool WavStream::seek(qint64 pos)
{
    if (pos < 0 || pos > size() || !QIODevice::seek(pos))
        return false;
    // A position inside a frame falls back to that frame's start.
    m_nextFrame = pos / m_format.bytesPerFrame();
    return true;
}

qint64 WavStream::readData(char *data, qint64 maxSize)
{
    const int outFrameBytes = m_format.bytesPerFrame();
    // Whole output frames only, and never past the sound plus its silence.
    const qint64 wanted = std::min(maxSize / outFrameBytes, m_frames + m_silenceFrames - m_nextFrame);
    if (wanted <= 0)
        return 0;

    // Frames left before m_frames come from the file; whatever remains of wanted is silence.
    qint64 fromFile = std::clamp<qint64>(m_frames - m_nextFrame, 0, wanted);
    QByteArray frames;
    if (fromFile > 0 && m_source->seek(m_dataStart + m_nextFrame * m_bytesPerFileFrame)) {
        frames = m_source->read(fromFile * m_bytesPerFileFrame);
        fromFile = frames.size() / m_bytesPerFileFrame; // the file may have shrunk since
    }
    const int outChannels = m_format.channelCount();
    // With blockAlign checked against channels times bits, this is the width of one file sample,
    // e.g. 3 for 24-bit stereo frames of 6 bytes.
    const int bytesPerFileSample = m_bytesPerFileFrame / m_fileChannels;
    auto *out = reinterpret_cast<qint16 *>(data);
    for (qint64 frame = 0; frame < fromFile; ++frame) {
        const char *in = frames.constData() + frame * m_bytesPerFileFrame;
        for (int channel = 0; channel < outChannels; ++channel)
            qToLittleEndian(sampleAt(in + channel * bytesPerFileSample), out++);
    }
    // Fills the silence, and also the frames a shrunken file no longer held, so the position still
    // advances by all of wanted.
    std::memset(out, 0, static_cast<size_t>((wanted - fromFile) * outFrameBytes));
    m_nextFrame += wanted;
    return wanted * outFrameBytes;
}

} // namespace velarine
