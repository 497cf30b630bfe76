#pragma once

#include "game/elements.h"

#include <QObject>
#include <QStringList>

namespace velarine {

// Plays WAV files in the background, each to its last sample. A file that is
// missing or cannot be played means silence; nothing waits for it, and why is
// said only under velarine.sound. The playing itself is the velarine-audio
// plugin's (AudioOutput), loaded when asked to prepare or at the first sound;
// without it there is silence too.
class AudioOutput;

class SoundPlayer final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    // Stops what still plays, so that nothing is left half-closed in the
    // sound server's connection as the program ends.
    ~SoundPlayer() override;

    // Loads the sound output and connects to the sound server just after the
    // event at hand, once: a sound may soon be due.
    void prepareSoon();
    // Looks the sound's file up at the moment of the call, in soundFolders()
    // order, and starts playing it; returns at once.
    void play(Sound sound);
    // Stops what still plays, at once.
    void stop(Sound sound);
    static QString fileName(Sound sound);

    // The working directory, the executable's folder, then the installed
    // data folder (<prefix>/share/velarine beside <prefix>/bin).
    static QStringList soundFolders();
    // The first folder that holds something named fileName, even something
    // unplayable: the players' own file comes before the shipped one.
    static QString findSoundFile(const QString &fileName, const QStringList &folders);

private:
    AudioOutput *loadedOutput();

    AudioOutput *m_output = nullptr;
    bool m_loadTried = false; // a plugin that failed to load is not tried again
    bool m_prepareAsked = false;
};

} // namespace velarine
