#pragma once

#include <QAudioFormat>
#include <QIODevice>

#include <memory>

namespace velarine {

// A WAV file read as it plays, so that neither a long file nor a slow disk
// holds up the GUI thread. Integer PCM of 8, 16, 24 or 32 bits and floating
// point of 32 or 64 bits, plain or "extensible", come out as 16-bit samples
// at the file's own rate; mono stays mono, more channels give the first two.
// Silence of a chosen length follows the sound, so that a sound server that
// drops what it still holds when playback is closed drops only silence.
class WavStream final : public QIODevice {
    Q_OBJECT

public:
    // nullptr unless the file is a complete WAV file of a kind listed above;
    // why not is said under velarine.sound.
    static std::unique_ptr<WavStream> open(const QString &path);
    // The same from any device open for reading that can seek, such as a
    // QBuffer; the stream keeps it. `name` names it in the log.
    static std::unique_ptr<WavStream> fromDevice(std::unique_ptr<QIODevice> source, const QString &name);

    QAudioFormat format() const { return m_format; }
    qint64 soundMs() const;
    void setSilenceAfter(int ms);

    bool isSequential() const override { return false; }
    qint64 size() const override;
    bool seek(qint64 pos) override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    enum class Encoding {
        Unsigned8,
        Signed16,
        Signed24,
        Signed32,
        Float32,
        Float64
    };

    WavStream() = default;
    // Each says why the file is refused, or nothing.
    QString readHeader();
    QString readFormat(const QByteArray &chunk);
    qint16 sampleAt(const char *sample) const;

    std::unique_ptr<QIODevice> m_source;
    Encoding m_encoding = Encoding::Signed16;
    int m_fileChannels = 0;
    int m_bytesPerFileFrame = 0;
    qint64 m_dataStart = 0;
    qint64 m_frames = 0;
    qint64 m_silenceFrames = 0;
    qint64 m_nextFrame = 0;
    QAudioFormat m_format;
};

} // namespace velarine
