#pragma once

#include <QtPlugin>

class QObject;
class QString;

namespace velarine {

// Plays WAV files through the sound server. It lives in a plugin of its own
// (velarine-audio), so that Qt Multimedia and the sound server's libraries
// are loaded when a sound may soon be due, not at every start of the program.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Connects to the sound server now, so that the first sound does not
    // wait for it; without a server, nothing happens.
    virtual void prepare() = 0;
    // Starts playing the file at path, each sample of it, and returns at
    // once; a file that cannot be played means silence. What plays belongs
    // to owner and goes with it.
    virtual void play(const QString &path, QObject *owner) = 0;
    // Stops what still plays for owner, at once; the playback goes as one
    // that has ended.
    virtual void stop(QObject *owner) = 0;
    // Stops what still plays for owner and waits out the sound server's last
    // answers; called just before owner goes.
    virtual void stopAll(QObject *owner) = 0;
};

} // namespace velarine

#define VelarineAudioOutput_iid "org.example.velarine.AudioOutput/1.3"
Q_DECLARE_INTERFACE(velarine::AudioOutput, VelarineAudioOutput_iid)
