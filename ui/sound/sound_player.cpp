#include "sound_player.h"

#include "audio_output.h"
#include "ui/desktop/data_folders.h"
#include "ui/desktop/logging.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>
#include <QTimer>

namespace velarine {

namespace {

// An alarm sound, not an album: anything larger is taken for a wrong file.
constexpr qint64 largestSoundFile = 64LL * 1024 * 1024;

// Why a file found under the sound's name is not even opened; "" if it may be a sound.
QString refusalOf(const QFileInfo &file)
{
    // Only regular files: opening a named pipe would wait for a writer for ever.
    if (!file.isFile())
        return QStringLiteral("not a regular file");
    if (file.size() > largestSoundFile)
        return QStringLiteral("%1 bytes, more than an alarm sound takes").arg(file.size());
    return {};
}

// The plugin lies in <prefix>/lib/velarine beside the executable's
// <prefix>/bin, in the build folder as when installed; else it is looked for
// in Qt's library paths. Loaded once, it stays: unloaded at exit, it would
// take Qt Multimedia with it while the sound server's connection still runs.
AudioOutput *audioOutput()
{
    const QString besideBin =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/velarine/velarine-audio");
    QString problem;
    for (const QString &plugin : {besideBin, QStringLiteral("velarine-audio")}) {
        QPluginLoader loader(plugin);
        loader.setLoadHints(QLibrary::PreventUnloadHint);
        if (auto *output = qobject_cast<AudioOutput *>(loader.instance()))
            return output;
        problem = loader.errorString();
    }
    qCWarning(lcSound, "no sound output: the plugin velarine-audio cannot be loaded (%s)", qUtf8Printable(problem));
    return nullptr;
}

} // namespace

QStringList SoundPlayer::soundFolders() { return QStringList{QDir::currentPath()} + dataFolders(); }

QString SoundPlayer::findSoundFile(const QString &fileName, const QStringList &folders)
{
    return findInDataFolders(fileName, folders);
}

SoundPlayer::~SoundPlayer()
{
    if (m_output)
        m_output->stopAll(this);
}

void SoundPlayer::stop(Sound)
{
    if (m_output)
        m_output->stop(this);
}

QString SoundPlayer::fileName(Sound sound)
{
    switch (sound) {
    case Sound::timeUp: return QStringLiteral("time.wav");
    }
    return {};
}

// When the event loop next runs out of work, so that neither the handler
// that asked nor the painting of what it changed waits for Qt Multimedia to
// load: by then both are done and sent to the screen.
void SoundPlayer::prepareSoon()
{
    QAbstractEventDispatcher *loop = QAbstractEventDispatcher::instance(thread());
    if (m_prepareAsked || !loop)
        return;
    m_prepareAsked = true;
    connect(
        loop, &QAbstractEventDispatcher::aboutToBlock, this,
        [this] {
            QTimer::singleShot(0, this, [this] {
                if (AudioOutput *output = loadedOutput())
                    output->prepare();
            });
        },
        Qt::SingleShotConnection);
}

void SoundPlayer::play(Sound sound)
{
    const QStringList folders = soundFolders();
    const QString path = findSoundFile(fileName(sound), folders);
    if (path.isEmpty()) {
        qCDebug(lcSound, "no %s in %s: silence", qUtf8Printable(fileName(sound)),
                qUtf8Printable(folders.join(QStringLiteral(", "))));
        return;
    }
    if (const QString refusal = refusalOf(QFileInfo(path)); !refusal.isEmpty()) {
        qCDebug(lcSound, "%s is not played: %s", qUtf8Printable(path), qUtf8Printable(refusal));
        return;
    }
    if (AudioOutput *output = loadedOutput())
        output->play(path, this);
}

AudioOutput *SoundPlayer::loadedOutput()
{
    if (!m_loadTried) {
        m_loadTried = true;
        m_output = audioOutput();
    }
    return m_output;
}

} // namespace velarine
