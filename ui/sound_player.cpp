#include "sound_player.h"

#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QAudioDevice>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace velarine {

namespace {

// The sound service reads a file whole into memory and waits forever on
// anything that is not a regular file (a FIFO would keep the process from
// ever exiting), so only plausible WAV files are handed to it.
constexpr qint64 smallestWav = 44; // the RIFF header alone
constexpr qint64 largestWav = 64LL * 1024 * 1024;
// A truncated file can stay "loading" for ever: an effect that has not loaded
// by then is dropped.
constexpr int loadTimeoutMs = 10000;

bool playable(const QFileInfo &file)
{
    return file.isFile() && file.size() > smallestWav && file.size() <= largestWav;
}

} // namespace

void SoundPlayer::play(const QString &fileName)
{
    const QFileInfo file(QDir::current().absoluteFilePath(fileName));
    // Without an audio device an effect would report "playing" for ever.
    if (!playable(file) || QMediaDevices::defaultAudioOutput().isNull())
        return;

    // A fresh effect per playback: the cache re-reads a replaced file only
    // once the old effect is gone.
    auto *effect = new QSoundEffect(this);
    connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
        if (effect->status() == QSoundEffect::Error)
            effect->deleteLater();
    });
    connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
        if (!effect->isPlaying())
            effect->deleteLater();
    });
    QTimer::singleShot(loadTimeoutMs, effect, [effect] {
        if (effect->status() != QSoundEffect::Ready || !effect->isPlaying())
            effect->deleteLater();
    });
    effect->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    effect->play();
}

} // namespace velarine
