// The WAV reader from bytes to frames. What it takes comes out as whole
// frames of the format it reports, never more than the bytes hold, the same
// however it is read; and its format is one the sound sink either takes,
// with a buffer the backend can work with, or refuses with a reason.
#include "promise.h"

#include "ui/sound/sink_request.h"
#include "ui/sound/wav_stream.h"

#include <QBuffer>

#include <algorithm>

using namespace velarine;
using velarine::fuzzing::promise;

namespace {

// RIFF, WAVE, a chunk header and the 16 bytes of a plain format chunk, a
// chunk header for the data: what comes before the first sample.
constexpr qint64 smallestHeader = 12 + 8 + 16 + 8;

void checkFormat(const QAudioFormat &format)
{
    promise(format.sampleFormat() == QAudioFormat::Int16, "the frames are 16-bit samples");
    promise(format.channelCount() == 1 || format.channelCount() == 2, "mono or stereo comes out");
    promise(format.sampleRate() >= 1 && format.sampleRate() <= 384000, "a rate of 1 to 384,000 Hz");
}

// Read in pieces of an odd size, as a sink asks for room.
QByteArray readInPieces(WavStream &stream)
{
    QByteArray all;
    for (;;) {
        const QByteArray piece = stream.read(1001);
        promise(piece.size() % stream.format().bytesPerFrame() == 0, "a read gives whole frames");
        if (piece.isEmpty())
            return all;
        all += piece;
    }
}

void checkFrames(WavStream &stream, qint64 inputBytes)
{
    const QAudioFormat format = stream.format();
    const qint64 frameBytes = format.bytesPerFrame();
    promise(stream.size() > 0 && stream.size() % frameBytes == 0, "whole frames, at least one");
    const qint64 frames = stream.size() / frameBytes;
    // Every frame of the file holds at least a byte for each channel that comes out.
    promise(frames * format.channelCount() <= inputBytes - smallestHeader, "no more frames than the bytes hold");
    promise(stream.soundMs() == frames * 1000 / format.sampleRate(), "the length follows from frames and rate");

    const QByteArray all = readInPieces(stream);
    promise(all.size() == stream.size() && stream.atEnd(), "as many bytes read as its size says");
    const qint64 middle = frames / 2 * frameBytes;
    promise(stream.seek(middle) && stream.readAll() == all.mid(middle), "a seek to a frame reads on from there");

    stream.setSilenceAfter(1); // a millisecond: no frame at all below 1,000 Hz
    promise(stream.size() == (frames + format.sampleRate() / 1000) * frameBytes, "silence adds whole frames");
    promise(stream.seek(0), "back to the start");
    const QByteArray withSilence = stream.readAll();
    promise(withSilence.startsWith(all), "the sound does not change when silence follows");
    promise(std::all_of(withSilence.begin() + all.size(), withSilence.end(), [](char c) { return c == 0; }),
            "silence is zeros");
}

// What Qt 6.4's sink on the PulseAudio backend was measured to take: rates
// of 50 to 384,000 Hz, 1 to 24 channels, a known sample format, and a buffer
// of at least four 20 ms periods of at least one frame each.
void checkSinkRequest(const QAudioFormat &format)
{
    const SinkRequest request = sinkRequestFor(format);
    const bool backendTakes = format.sampleRate() >= 50 && format.sampleRate() <= 384000 && format.channelCount() >= 1
                              && format.channelCount() <= 24 && format.sampleFormat() != QAudioFormat::Unknown;
    promise(request.taken() == backendTakes, "the sink takes every format the backend takes, and no other");
    if (!request.taken()) {
        promise(request.bufferBytes == 0, "no buffer for a refused format");
        return;
    }
    const qint64 periodFrames = qint64(format.sampleRate()) * 20 / 1000;
    promise(periodFrames >= 1, "a period holds a frame");
    promise(request.bufferBytes % format.bytesPerFrame() == 0, "the buffer holds whole frames");
    promise(request.bufferBytes / format.bytesPerFrame() >= 4 * periodFrames, "the buffer holds four periods");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    buffer->open(QIODevice::ReadOnly);
    const std::unique_ptr<WavStream> stream = WavStream::fromDevice(std::move(buffer), QStringLiteral("the input"));
    if (!stream)
        return 0;
    checkFormat(stream->format());
    checkSinkRequest(stream->format());
    checkFrames(*stream, qint64(size));
    return 0;
}
