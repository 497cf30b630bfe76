#pragma once

#include "game/elements.h"

#include <QObject>
#include <QStringList>

namespace velarine {

// Plays WAV files in the background, each to its last sample. A file that is
// missing or cannot be played means silence; nothing is reported and nothing
// waits for it. The playing itself is the velarine-audio plugin's, loaded at
// the first sound (AudioOutput); without it there is silence too.
class AudioOutput;

class SoundPlayer final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    // Stops what still plays, so that nothing is left half-closed in the
    // sound server's connection as the program ends.
    ~SoundPlayer() override;

    // Looks the sound's file up at the moment of the call, in soundFolders()
    // order, and starts playing it; returns at once.
    void play(Sound sound);
    static QString fileName(Sound sound);

    // The working directory, the executable's folder, then the installed
    // data folder (<prefix>/share/velarine beside <prefix>/bin).
    static QStringList soundFolders();
    // The first folder that holds something named fileName, even something
    // unplayable: the players' own file comes before the shipped one.
    static QString findSoundFile(const QString &fileName, const QStringList &folders);

private:
    AudioOutput *m_output = nullptr; // loaded at the first sound
};

} // namespace velarine
