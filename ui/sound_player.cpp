#include "sound_player.h"

#include "wav_stream.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

namespace velarine {

namespace {

// An alarm sound, not an album: anything larger is taken for a wrong file.
constexpr qint64 largestSoundFile = 64LL * 1024 * 1024;
// The sound server drops what it still holds when a playback is closed (the
// last tenth of a second or so, else): the buffer asked of it is kept short,
// and twice as much silence follows the sound.
constexpr int serverBufferMs = 125;
constexpr int silenceAfterMs = 2 * serverBufferMs;
// A sound server that stops answering must not keep a playback for ever.
constexpr int giveUpAfterSoundMs = 5000;
// How long the sound server may take to answer the close of a playback.
constexpr int serverAnswersMs = 200;

bool mayBeSound(const QFileInfo &file)
{
    // Only regular files: opening a named pipe would wait for a writer for ever.
    return file.isFile() && file.size() <= largestSoundFile;
}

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

QStringList SoundPlayer::soundFolders()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    return {QDir::currentPath(), programFolder, QDir::cleanPath(programFolder + QStringLiteral("/../share/velarine"))};
}

QString SoundPlayer::findSoundFile(const QString &fileName, const QStringList &folders)
{
    for (const QString &folder : folders) {
        const QFileInfo file(QDir(folder), fileName);
        if (file.exists())
            return file.absoluteFilePath();
    }
    return {};
}

void SoundPlayer::play(const QString &fileName)
{
    const QString path = findSoundFile(fileName, soundFolders());
    if (path.isEmpty() || !mayBeSound(QFileInfo(path)))
        return;
    std::unique_ptr<WavStream> sound = WavStream::open(path);
    if (!sound)
        return;
    const QAudioDevice device = quietDefaultOutput();
    if (device.isNull() || !device.isFormatSupported(sound->format()))
        return;
    startPlayback(device, std::move(sound));
}

// Qt 6.4 tears its connection to the sound server down at exit without
// holding its own lock; if the server's answer to a playback that has just
// closed arrives meanwhile, the process aborts. The answers come within
// milliseconds: the player that goes with the program waits them out.
SoundPlayer::~SoundPlayer()
{
    const QList<QAudioSink *> playing = findChildren<QAudioSink *>(Qt::FindDirectChildrenOnly);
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
void SoundPlayer::finish(QAudioSink *sink)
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
void SoundPlayer::startPlayback(const QAudioDevice &device, std::unique_ptr<WavStream> sound)
{
    sound->setSilenceAfter(silenceAfterMs);
    auto *sink = new QAudioSink(device, sound->format(), this);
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
