#include "play_sound_process.h"
#include "wav_files.h"

#include "ui/sound/sound_player.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace velarine;
using namespace velarine::testing;

Q_DECLARE_METATYPE(velarine::testing::WavEncoding)

namespace {

const QString timeWav = QStringLiteral("time.wav");

// The longest time the event loop went without turning while play() ran
// inside it and the loop went on for a while.
qint64 longestStallAround(const std::function<void()> &play)
{
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    beat.setInterval(5);
    QObject::connect(&beat, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    clock.start();
    beat.start();
    QTimer::singleShot(20, play);
    QTest::qWait(300);
    return longest;
}

// A play that holds the event loop up does so every time; a machine busy
// with other work may hold it up once. So a stall counts only when it comes
// again in each of three fresh tries.
constexpr qint64 stallLimitMs = 50;
constexpr int triesForAStall = 3;
bool tryAgainAfter(qint64 stall, int tryNumber) { return stall >= stallLimitMs && tryNumber < triesForAStall; }
QByteArray stalled(qint64 stall) { return QStringLiteral("the event loop stood still for %1 ms").arg(stall).toUtf8(); }

// The length of the last loud stretch in mono 16-bit samples.
qint64 lastBeepMs(const QByteArray &samples, int rate)
{
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i + 1 < samples.size(); i += 2) {
        if (std::abs(qFromLittleEndian<qint16>(samples.constData() + i)) > 200) {
            if (i / 2 - last > rate / 20) // after a quiet twentieth of a second
                first = i / 2;
            last = i / 2;
        }
    }
    return first < 0 ? 0 : (last + 1 - first) * 1000 / rate;
}

} // namespace

// Sound files are named relative to the working directory, as the program reads "time.wav".
class TestSoundPlayer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Run beside the private sound server: without it every case here would pass on silence.
        QVERIFY2(!QMediaDevices::defaultAudioOutput().isNull(), "no sound server: is PULSE_SERVER set?");
    }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_previous = QDir::currentPath();
        QDir::setCurrent(m_dir->path());
    }

    void cleanup()
    {
        QDir::setCurrent(m_previous);
        m_dir.reset();
    }

    void theSoundIsLookedUpInTheWorkingDirectoryThenBesideTheProgramThenInTheDataFolder_data()
    {
        QTest::addColumn<QStringList>("holding");
        QTest::addColumn<bool>("aFolderInWork");
        QTest::addColumn<QString>("found");
        QTest::newRow("all three") << QStringList{"work", "program", "data"} << false << "work";
        QTest::newRow("beside the program and installed") << QStringList{"program", "data"} << false << "program";
        QTest::newRow("installed only") << QStringList{"data"} << false << "data";
        QTest::newRow("nowhere") << QStringList{} << false << "";
        QTest::newRow("a folder of that name comes first") << QStringList{"work", "program"} << true << "work";
    }

    void theSoundIsLookedUpInTheWorkingDirectoryThenBesideTheProgramThenInTheDataFolder()
    {
        QFETCH(QStringList, holding);
        QFETCH(bool, aFolderInWork);
        QFETCH(QString, found);
        const QDir root(m_dir->path());
        QStringList folders;
        for (const char *name : {"work", "program", "data"}) {
            QVERIFY(root.mkdir(QLatin1String(name)));
            folders << root.filePath(QLatin1String(name));
        }
        for (const QString &place : holding) {
            const QString path = root.filePath(place + "/" + timeWav);
            if (place == QLatin1String("work") && aFolderInWork)
                QVERIFY(root.mkdir(path));
            else
                QVERIFY(writeFile(path, "RIFF"));
        }
        QCOMPARE(SoundPlayer::findSoundFile(timeWav, folders),
                 found.isEmpty() ? QString() : root.filePath(found + "/" + timeWav));
    }

    // The working folder first, then the program's own and its installation's.
    void theInstalledDataFolderLiesBesideTheProgramsFolder()
    {
        const QString program = QCoreApplication::applicationDirPath();
        const QStringList folders = SoundPlayer::soundFolders();
        QCOMPARE(folders.mid(0, 3),
                 (QStringList{QDir::currentPath(), program, QDir::cleanPath(program + "/../share/velarine")}));
        QVERIFY2(folders.contains(QStringLiteral("/usr/share/velarine")), "the desktop's data folders follow");
    }

    void everyPlayableFormatPlaysToItsEnd_data()
    {
        QTest::addColumn<WavEncoding>("encoding");
        // Every encoding is turned into 16-bit samples (tst_wav_stream); what
        // differs for the sound server is the rate and the channels.
        QTest::newRow("the shipped kind: 16-bit mono, 44.1 kHz") << WavEncoding{};
        QTest::newRow("8-bit mono, 22.05 kHz") << WavEncoding{WavTag::pcm, 8, 1, 22050};
        QTest::newRow("float stereo, 48 kHz") << WavEncoding{WavTag::ieeeFloat, 32, 2, 48000};
    }

    void everyPlayableFormatPlaysToItsEnd()
    {
        QFETCH(WavEncoding, encoding);
        QVERIFY(writeFile(timeWav, wavFile(encoding, tone(encoding.rate, 300))));
        for (int tryNumber = 1;; ++tryNumber) {
            SoundPlayer player;
            QList<qint64> playedUs;
            const qint64 stall = longestStallAround([&] {
                player.play(Sound::timeUp);
                for (QAudioSink *sink : player.findChildren<QAudioSink *>()) {
                    connect(sink, &QAudioSink::stateChanged, sink, [&playedUs, sink](QAudio::State state) {
                        if (state == QAudio::IdleState)
                            playedUs << sink->processedUSecs();
                    });
                }
            });
            if (tryAgainAfter(stall, tryNumber))
                continue;
            QVERIFY2(stall < stallLimitMs, stalled(stall).constData());
            QTRY_VERIFY_WITH_TIMEOUT(player.findChildren<QAudioSink *>().isEmpty(), 5000); // played, then let go
            QCOMPARE(playedUs.size(), 1);
            QVERIFY2(playedUs.first() >= 300'000, qPrintable(QString::number(playedUs.first())));
            break;
        }
    }

    // The sound server drops what it still holds when a playback closes. Two
    // beeps, the second up to the file's last sample: it must be heard whole.
    // (The server's monitor may miss the first moments of a recording.)
    void aSoundIsHeardToItsLastSample()
    {
        const QList<double> beep = tone(44100, 150);
        QVERIFY(writeFile(timeWav, wavFile({}, beep + QList<double>(44100 / 10, 0.0) + beep)));
        QProcess recorder; // what the sound server sends on to its speakers
        recorder.start(QStringLiteral("parec"), {"--device=nullsink.monitor", "--raw", "--format=s16le", "--rate=44100",
                                                 "--channels=1", "--latency-msec=20"});
        QVERIFY2(recorder.waitForStarted(), "parec is missing");
        QTest::qWait(300);

        SoundPlayer player;
        player.play(Sound::timeUp);
        QTRY_VERIFY_WITH_TIMEOUT(player.findChildren<QAudioSink *>().isEmpty(), 5000);
        QTest::qWait(200);
        recorder.terminate();
        QVERIFY(recorder.waitForFinished());
        const qint64 heardMs = lastBeepMs(recorder.readAllStandardOutput(), 44100);
        QVERIFY2(heardMs >= 148 && heardMs <= 152, qPrintable(QStringLiteral("%1 ms of 150 ms heard").arg(heardMs)));
    }

    void hostileFilesGiveTheirSoundOrSilenceNoStallAndACleanExit_data()
    {
        QTest::addColumn<int>("file");
        const QList<HostileFile> files = hostileFiles();
        for (int i = 0; i < files.size(); ++i)
            QTest::newRow(files[i].name) << i;
    }

    void hostileFilesGiveTheirSoundOrSilenceNoStallAndACleanExit()
    {
        QFETCH(int, file);
        const HostileFile hostile = hostileFiles().at(file);
        QVERIFY(makeHostileFile(timeWav, hostile));

        for (int tryNumber = 1;; ++tryNumber) {
            SoundPlayer player;
            const qint64 stall = longestStallAround([&] { player.play(Sound::timeUp); });
            QCOMPARE(player.findChildren<QAudioSink *>().size(), hostile.aSound ? 1 : 0);
            if (tryAgainAfter(stall, tryNumber))
                continue;
            QVERIFY2(stall < stallLimitMs, stalled(stall).constData());
            break;
        }
        const QString outcome = playInAnotherProcess(m_dir->path(), QProcessEnvironment::systemEnvironment());
        QVERIFY2(outcome.isEmpty(), qPrintable(outcome));
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_previous;
};

QTEST_MAIN(TestSoundPlayer)
#include "tst_sound_player.moc"
