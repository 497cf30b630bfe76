#pragma once

#include "audio_output.h"

#include <QElapsedTimer>
#include <QObject>

#include <memory>

class QAudioDevice;
class QAudioSink;

namespace velarine {

class WavStream;

// The sound output of the velarine-audio plugin. The file is decoded here and
// streamed to the sound server; QSoundEffect is not used: it cuts off the end
// of every sound, reads a whole file into memory, and waits for ever on a
// file it cannot finish loading. Whatever Qt's sound backend would say on
// stderr goes under velarine.sound from the moment the plugin is loaded.
class AudioSinkOutput final : public QObject, public AudioOutput {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VelarineAudioOutput_iid)
    Q_INTERFACES(velarine::AudioOutput)

public:
    AudioSinkOutput();

    void prepare() override;
    void play(const QString &path, QObject *owner) override;
    void stop(QObject *owner) override;
    void stopAll(QObject *owner) override;

private:
    void startPlayback(const QAudioDevice &device, std::unique_ptr<WavStream> sound, qsizetype bufferBytes,
                       QObject *owner);
    void finish(QAudioSink *sink);

    QElapsedTimer m_lastFinished; // since the last playback closed
};

} // namespace velarine
