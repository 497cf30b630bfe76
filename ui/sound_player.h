#pragma once

#include <QObject>

namespace velarine {

// Plays WAV files in the background. A file that is missing or cannot be
// played means silence; nothing is reported and nothing waits for it.
class SoundPlayer final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // fileName is resolved against the working directory at the moment of the call.
    void play(const QString &fileName);
};

} // namespace velarine
