// A process that has played a sound ends cleanly and says nothing: quit at
// any moment around a playback, without a sound server, or with the server
// gone in the middle of a sound.
#include "play_sound_process.h"
#include "wav_files.h"

#include <QTemporaryDir>
#include <QTest>

using namespace velarine::testing;

class TestSoundExit : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    // A tenth of a second of sound and a quarter of silence, then the
    // program quits: while it plays, as it ends, or just after. Qt's sound
    // backend once aborted or crashed at exit in one run of five or so
    // around a playback; each moment is tried five times.
    void aProcessThatPlayedExitsCleanlyAndSaysNothing_data()
    {
        QTest::addColumn<bool>("soundServer");
        QTest::addColumn<int>("quitMs");
        QTest::addColumn<int>("runs");
        QTest::newRow("without a sound server") << false << 200 << 1;
        QTest::newRow("quit while it plays") << true << 200 << 5;
        QTest::newRow("quit as it ends") << true << 360 << 5;
        QTest::newRow("quit just after it ended") << true << 420 << 5;
    }

    void aProcessThatPlayedExitsCleanlyAndSaysNothing()
    {
        QFETCH(bool, soundServer);
        QFETCH(int, quitMs);
        QFETCH(int, runs);
        QVERIFY(writeFile(timeWav(), wavFile({}, tone(44100, 100))));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!soundServer)
            environment.insert(QStringLiteral("PULSE_SERVER"), "unix:" + m_dir->filePath(QStringLiteral("no-server")));
        for (int run = 1; run <= runs; ++run) {
            const QString outcome = playInAnotherProcess(m_dir->path(), environment, quitMs);
            QVERIFY2(outcome.isEmpty(), qPrintable(QStringLiteral("run %1: %2").arg(run).arg(outcome)));
        }
    }

    // The sound server goes away in the middle of a sound, and a second sound
    // comes after Qt's sound backend has tried to reach it again (three seconds
    // on): silence, a clean exit, and stderr quiet unless velarine.sound is asked for.
    void theSoundServerGoingAwayMeansSilenceAndNotAWord_data()
    {
        QTest::addColumn<QString>("loggingRules");
        QTest::newRow("nothing asked for") << QString();
        QTest::newRow("velarine.sound asked for") << QStringLiteral("velarine.sound=true");
    }

    void theSoundServerGoingAwayMeansSilenceAndNotAWord()
    {
        QFETCH(QString, loggingRules);
        QVERIFY(writeFile(timeWav(), wavFile({}, tone(44100, 2000))));
        PrivateSoundServer server(m_dir->filePath(QStringLiteral("server")));
        QVERIFY2(server.listens(), "pulseaudio did not start");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PULSE_SERVER"), server.address());
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), loggingRules);
        QProcess process;
        process.setWorkingDirectory(m_dir->path());
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(VELARINE_PLAY_SOUND), {QStringLiteral("6000"), QStringLiteral("4000")});
        QTest::qWait(700);
        server.goAway();

        QVERIFY(process.waitForFinished(15'000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        const QString said = QString::fromLocal8Bit(process.readAllStandardError());
        if (loggingRules.isEmpty()) {
            QVERIFY2(said.isEmpty(), qPrintable(said));
        } else {
            // Each line under the category; the one that tells of the lost server among them.
            QVERIFY2(said.contains(QLatin1String("Connection terminated")), qPrintable(said));
            for (const QString &line : said.split(u'\n', Qt::SkipEmptyParts))
                QVERIFY2(line.startsWith(QLatin1String("velarine.sound: ")), qPrintable(line));
        }
    }

private:
    QString timeWav() const { return m_dir->filePath(QStringLiteral("time.wav")); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestSoundExit)
#include "tst_sound_exit.moc"
