#include "audio_sink_output.h"

#include "backend_messages.h"
#include "sink_request.h"
#include "ui/desktop/logging.h"
#include "wav_stream.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

namespace velarine {

namespace {

// A sound server that stops answering must not keep a playback for ever.
constexpr int giveUpAfterSoundMs = 5000;
// Often enough that the server, which holds some 80 ms of sound, never runs dry.
constexpr int feedEveryMs = 10;
// How long the sound server may take to answer the close of a playback.
constexpr int serverAnswersMs = 200;

const char *errorName(QAudio::Error error)
{
    switch (error) {
    case QAudio::NoError: return "no error";
    case QAudio::OpenError: return "the stream could not be opened";
    case QAudio::IOError: return "the stream could not be written";
    case QAudio::UnderrunError: return "the stream ran dry";
    case QAudio::FatalError: return "the connection to the sound server failed";
    }
    return "an unknown error";
}

// Writes as much of the sound as the sink has room for, now and every few
// milliseconds until all of it is written.
void feedAsRoomComes(QAudioSink *sink, QIODevice *input, WavStream *stream)
{
    auto *feeder = new QTimer(sink);
    feeder->setTimerType(Qt::PreciseTimer);
    feeder->setInterval(feedEveryMs);
    const int frameBytes = stream->format().bytesPerFrame();
    const auto feedOnce = [sink, input, stream, feeder, frameBytes] {
        const qint64 room = sink->bytesFree() / frameBytes * frameBytes;
        if (room > 0)
            input->write(stream->read(room));
        if (stream->atEnd())
            feeder->stop();
    };
    QObject::connect(feeder, &QTimer::timeout, sink, feedOnce);
    feedOnce();
    feeder->start();
}

} // namespace

AudioSinkOutput::AudioSinkOutput() { rerouteSoundBackendMessages(); }

// Qt's backend connects to the sound server on its first use: some
// milliseconds that are better spent before the sound is due.
void AudioSinkOutput::prepare()
{
    if (QMediaDevices::defaultAudioOutput().isNull())
        qCDebug(lcSound, "no sound output: no sound server answers");
}

void AudioSinkOutput::play(const QString &path, QObject *owner)
{
    std::unique_ptr<WavStream> sound = WavStream::open(path);
    if (!sound)
        return;
    const SinkRequest request = sinkRequestFor(sound->format());
    if (!request.taken()) {
        qCDebug(lcSound, "%s is not played: the sound server cannot take %s", qUtf8Printable(path),
                qUtf8Printable(request.refusal));
        return;
    }
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        qCDebug(lcSound, "%s is not played: no sound server answers", qUtf8Printable(path));
        return;
    }
    if (!device.isFormatSupported(sound->format())) {
        qCDebug(lcSound, "%s is not played: the sound output refuses its format", qUtf8Printable(path));
        return;
    }
    startPlayback(device, std::move(sound), request.bufferBytes, owner);
}

// Qt 6.4 tears its connection to the sound server down at exit without
// holding its own lock; if the server's answer to a playback that has just
// closed arrives meanwhile, the process aborts. The answers come within
// milliseconds: the owner that goes with the program waits them out.
// A stopped sink says so (StoppedState), and goes as one that has played out.
void AudioSinkOutput::stop(QObject *owner)
{
    for (QAudioSink *sink : owner->findChildren<QAudioSink *>(Qt::FindDirectChildrenOnly))
        sink->stop();
}

void AudioSinkOutput::stopAll(QObject *owner)
{
    const QList<QAudioSink *> playing = owner->findChildren<QAudioSink *>(Qt::FindDirectChildrenOnly);
    for (QAudioSink *sink : playing)
        sink->stop();
    if (!playing.isEmpty() || (m_lastFinished.isValid() && m_lastFinished.elapsed() < serverAnswersMs))
        QThread::msleep(serverAnswersMs);
}

// Qt 6.4's PulseAudio sink runs the events still pending for it as it is
// destroyed, after it has let go of its stream; unless it was stopped, one of
// them asks that stream for room, and the process aborts. So a sink is only
// ever destroyed stopped: once the signal that ended its playback has reached
// everyone that listens.
void AudioSinkOutput::finish(QAudioSink *sink)
{
    QMetaObject::invokeMethod(
        sink,
        [this, sink] {
            sink->stop();
            sink->deleteLater();
            m_lastFinished.start();
        },
        Qt::QueuedConnection);
}

// The sound is written to the sink as the server makes room for it: the
// first part at once, the rest every few milliseconds. (Left to read the
// sound itself, Qt's sink would send nothing before its first 20 ms tick.)
// The playback goes once the server has played it all. Twice the buffer's
// worth of silence follows the sound, for a server that drops what it still
// holds when a playback is closed.
void AudioSinkOutput::startPlayback(const QAudioDevice &device, std::unique_ptr<WavStream> sound, qsizetype bufferBytes,
                                    QObject *owner)
{
    const int silenceMs = int(2 * sound->format().durationForBytes(int(bufferBytes)) / 1000);
    sound->setSilenceAfter(silenceMs);
    WavStream *stream = sound.release();
    auto *sink = new QAudioSink(device, stream->format(), owner);
    sink->setBufferSize(bufferBytes);
    stream->setParent(sink);
    // Idle comes once what was written has played, but also when the server
    // ran dry for a moment; only the end finishes the playback.
    connect(sink, &QAudioSink::stateChanged, sink, [this, sink, stream](QAudio::State state) {
        if (state == QAudio::StoppedState && sink->error() != QAudio::NoError)
            qCWarning(lcSound, "a sound stopped: %s", errorName(sink->error()));
        if (state == QAudio::StoppedState || (state == QAudio::IdleState && stream->atEnd()))
            finish(sink);
    });
    QTimer::singleShot(stream->soundMs() + silenceMs + giveUpAfterSoundMs, sink, [this, sink] {
        qCWarning(lcSound, "a sound never ended: let go");
        finish(sink);
    });
    if (QIODevice *input = sink->start())
        feedAsRoomComes(sink, input, stream);
}

} // namespace velarine
