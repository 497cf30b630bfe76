#include "audio_sink_output.h"

#include "wav_stream.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

namespace velarine {

namespace {

// The sound server drops what it still holds when a playback is closed (the
// last tenth of a second or so, else): the buffer asked of it is kept short,
// and twice as much silence follows the sound.
constexpr int serverBufferMs = 125;
constexpr int silenceAfterMs = 2 * serverBufferMs;
// A sound server that stops answering must not keep a playback for ever.
constexpr int giveUpAfterSoundMs = 5000;
// How long the sound server may take to answer the close of a playback.
constexpr int serverAnswersMs = 200;

// Qt's sound backend says on stderr when it finds no sound server; for the
// program that only means silence. The backend connects on first use, so
// that is when its messages are held back.
QAudioDevice quietDefaultOutput()
{
    static QtMessageHandler otherMessages = nullptr;
    otherMessages = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
        if (!text.startsWith(QLatin1String("PulseAudioService:")))
            otherMessages(type, context, text);
    });
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    qInstallMessageHandler(otherMessages);
    return device;
}

} // namespace

void AudioSinkOutput::play(const QString &path, QObject *owner)
{
    std::unique_ptr<WavStream> sound = WavStream::open(path);
    if (!sound)
        return;
    const QAudioDevice device = quietDefaultOutput();
    if (device.isNull() || !device.isFormatSupported(sound->format()))
        return;
    startPlayback(device, std::move(sound), owner);
}

// Qt 6.4 tears its connection to the sound server down at exit without
// holding its own lock; if the server's answer to a playback that has just
// closed arrives meanwhile, the process aborts. The answers come within
// milliseconds: the owner that goes with the program waits them out.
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

// The sink reads the sound as it plays and goes once it has played it all.
void AudioSinkOutput::startPlayback(const QAudioDevice &device, std::unique_ptr<WavStream> sound, QObject *owner)
{
    sound->setSilenceAfter(silenceAfterMs);
    auto *sink = new QAudioSink(device, sound->format(), owner);
    sink->setBufferSize(sound->format().bytesForDuration(serverBufferMs * 1000));
    WavStream *stream = sound.release();
    stream->setParent(sink);
    // Idle comes at the end of the sound, but also when the server ran dry
    // for a moment; only the end finishes the playback.
    connect(sink, &QAudioSink::stateChanged, sink, [this, sink, stream](QAudio::State state) {
        if (state == QAudio::StoppedState || (state == QAudio::IdleState && stream->atEnd()))
            finish(sink);
    });
    QTimer::singleShot(stream->soundMs() + silenceAfterMs + giveUpAfterSoundMs, sink, [this, sink] { finish(sink); });
    sink->start(stream);
}

} // namespace velarine
