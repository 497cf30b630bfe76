#pragma once

// The sound as a whole process plays it: play-sound (play_sound.cpp) run
// from a folder, beside the sound server the test runs with or one of its own.
// The test defines VELARINE_PLAY_SOUND, the path of play-sound.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

namespace velarine::testing {

// Runs play-sound from dir: it plays time.wav and quits quitMs later; "" when
// it ended cleanly without a word, else what went wrong.
inline QString playInAnotherProcess(const QString &dir, const QProcessEnvironment &environment, int quitMs = 200)
{
    QProcess process;
    process.setWorkingDirectory(dir);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VELARINE_PLAY_SOUND), {QString::number(quitMs)});
    if (!process.waitForFinished(10'000)) {
        process.kill();
        process.waitForFinished();
        return QStringLiteral("still running after 10 s");
    }
    const QByteArray said = process.readAllStandardOutput() + process.readAllStandardError();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || !said.isEmpty())
        return QStringLiteral("exit %1: %2").arg(process.exitCode()).arg(QString::fromLocal8Bit(said));
    return {};
}

// A sound server of the test's own, beside the one the test runs with, so
// that it can be taken away in the middle of a sound.
class PrivateSoundServer {
public:
    explicit PrivateSoundServer(const QString &folder) : m_folder(folder)
    {
        QDir().mkpath(folder + QStringLiteral("/home"));
        QDir().mkpath(folder + QStringLiteral("/run"));
        QFile script(folder + QStringLiteral("/server.pa"));
        if (!script.open(QIODevice::WriteOnly))
            return;
        script.write("load-module module-null-sink sink_name=nullsink rate=44100 channels=2\n"
                     "load-module module-native-protocol-unix auth-anonymous=1 socket="
                     + QFile::encodeName(socket()) + "\nset-default-sink nullsink\n");
        script.close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), folder + QStringLiteral("/home"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder + QStringLiteral("/run"));
        m_server.setProcessEnvironment(environment);
        m_server.start(QStringLiteral("pulseaudio"),
                       {"-n", "-F", script.fileName(), "--exit-idle-time=-1", "--daemonize=no", "--use-pid-file=no"});
    }
    ~PrivateSoundServer() { goAway(); }

    bool listens() const
    {
        return QTest::qWaitFor([&] { return QFileInfo(socket()).exists(); }, 5000);
    }
    QString address() const { return QStringLiteral("unix:") + socket(); }
    void goAway()
    {
        m_server.kill();
        m_server.waitForFinished();
    }

private:
    QString socket() const { return m_folder + QStringLiteral("/native"); }

    QString m_folder;
    QProcess m_server;
};

} // namespace velarine::testing
