#include "tests/ui/wav_files.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace velarine::testing;

namespace {

// The whole program, played through by velarine-session with every hostile
// name of the random tests, in a folder whose time.wav is one of these.
struct Run {
    QString timeWav; // what lies there
    bool aSound = false;
    QTemporaryDir folder;
    QProcess session;
};

QList<std::shared_ptr<Run>> runs;
int hostileNamesTried = 0;

} // namespace

// Hostile names and a hostile time.wav at once, in the real program: it stays
// responsive, shows each name as typed, plays its game with its alarm through
// and ends by itself at E&xit, saying nothing. The runs go side by side: each
// takes seconds of waiting for its animations and alarm.
class TestHostileInput : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QList<HostileFile> files = hostileFiles();
        files.prepend({"a sound", QStringLiteral("file"), wavFile({}, tone(44100, 300)), true});
        for (const HostileFile &file : files) {
            auto run = std::make_shared<Run>();
            run->timeWav = QString::fromLatin1(file.name);
            run->aSound = file.aSound;
            QVERIFY(run->folder.isValid());
            QVERIFY(makeHostileFile(run->folder.filePath(QStringLiteral("time.wav")), file));
            run->session.setWorkingDirectory(run->folder.path());
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), run->folder.path()); // private, as a session's is
            run->session.setProcessEnvironment(environment);
            run->session.start(QStringLiteral(VELARINE_SESSION), {QStringLiteral("--hostile-names")});
            runs << run;
        }
    }

    void theProgramHoldsOutAndEndsCleanly_data()
    {
        QTest::addColumn<int>("run");
        for (int i = 0; i < runs.size(); ++i)
            QTest::addRow("time.wav: %s", qPrintable(runs[i]->timeWav)) << i;
    }

    void theProgramHoldsOutAndEndsCleanly()
    {
        QFETCH(int, run);
        QProcess &session = runs[run]->session;
        QVERIFY2(session.waitForFinished(90'000), "the program did not end after E&xit");
        const QString said = QString::fromLocal8Bit(session.readAllStandardOutput());
        const QString complained = QString::fromLocal8Bit(session.readAllStandardError());
        QVERIFY2(session.exitStatus() == QProcess::NormalExit && session.exitCode() == 0,
                 qPrintable(QStringLiteral("exit %1: %2").arg(session.exitCode()).arg(complained)));
        QVERIFY2(complained.isEmpty(), qPrintable(complained));

        static const QRegularExpression summary(QStringLiteral(
            "names entered (\\d+), refused (\\d+), shown literally (\\d+); cards drawn 10; countdowns run out 1, "
            "flashes seen 1, sounds started (\\d+)"));
        const QRegularExpressionMatch played = summary.match(said);
        QVERIFY2(played.hasMatch(), qPrintable(said));
        const int entered = played.captured(1).toInt();
        QCOMPARE(played.captured(3).toInt(), entered - played.captured(2).toInt());
        QCOMPARE(played.captured(4).toInt(), runs[run]->aSound ? 1 : 0); // the alarm's sound, or silence
        hostileNamesTried += 2 * entered;
    }

    void cleanupTestCase()
    {
        for (const auto &run : std::as_const(runs)) {
            run->session.kill();
            run->session.waitForFinished();
        }
        qInfo("%d names typed or pasted, %lld kinds of time.wav", hostileNamesTried, qsizetype(runs.size()));
    }
};

QTEST_GUILESS_MAIN(TestHostileInput)
#include "tst_hostile_input.moc"
