#include "sound_player.h"

#include "audio_output.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace velarine {

namespace {

// An alarm sound, not an album: anything larger is taken for a wrong file.
constexpr qint64 largestSoundFile = 64LL * 1024 * 1024;

bool mayBeSound(const QFileInfo &file)
{
    // Only regular files: opening a named pipe would wait for a writer for ever.
    return file.isFile() && file.size() <= largestSoundFile;
}

// The plugin lies in <prefix>/lib/velarine beside the executable's
// <prefix>/bin, in the build folder as when installed; else it is looked for
// in Qt's library paths. Loaded once, it stays: unloaded at exit, it would
// take Qt Multimedia with it while the sound server's connection still runs.
AudioOutput *audioOutput()
{
    const QString besideBin = QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/velarine/velarine-audio");
    for (const QString &plugin : {besideBin, QStringLiteral("velarine-audio")}) {
        QPluginLoader loader(plugin);
        loader.setLoadHints(QLibrary::PreventUnloadHint);
        if (auto *output = qobject_cast<AudioOutput *>(loader.instance()))
            return output;
    }
    return nullptr;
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

SoundPlayer::~SoundPlayer()
{
    if (m_output)
        m_output->stopAll(this);
}

QString SoundPlayer::fileName(Sound sound)
{
    switch (sound) {
    case Sound::timeUp: return QStringLiteral("time.wav");
    }
    return {};
}

void SoundPlayer::play(Sound sound)
{
    const QString path = findSoundFile(fileName(sound), soundFolders());
    if (path.isEmpty() || !mayBeSound(QFileInfo(path)))
        return;
    if (!m_output)
        m_output = audioOutput();
    if (m_output)
        m_output->play(path, this);
}

} // namespace velarine
