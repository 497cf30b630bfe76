#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>

#include <memory>

class QAudioDevice;
class QAudioSink;

namespace velarine {

class WavStream;

// Plays WAV files in the background, each to its last sample. A file that is
// missing or cannot be played means silence; nothing is reported and nothing
// waits for it. The file is decoded here and streamed to the sound server;
// QSoundEffect is not used: it cuts off the end of every sound, reads a whole
// file into memory, and waits for ever on a file it cannot finish loading.
class SoundPlayer final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~SoundPlayer() override;

    // Looks fileName up at the moment of the call, in soundFolders() order,
    // and starts playing it; returns at once.
    void play(const QString &fileName);

    // The working directory, the executable's folder, then the installed
    // data folder (<prefix>/share/velarine beside <prefix>/bin).
    static QStringList soundFolders();
    // The first folder that holds something named fileName, even something
    // unplayable: the players' own file comes before the shipped one.
    static QString findSoundFile(const QString &fileName, const QStringList &folders);

private:
    void finish(QAudioSink *sink);
    void startPlayback(const QAudioDevice &device, std::unique_ptr<WavStream> sound);

    QElapsedTimer m_lastFinished; // since the last playback closed
};

} // namespace velarine
