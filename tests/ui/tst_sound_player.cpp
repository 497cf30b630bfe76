#include "ui/sound_player.h"

#include <QDir>
#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>

using namespace velarine;

// Sound files are named relative to the working directory, as the program reads "time.wav".
class TestSoundPlayer : public QObject {
    Q_OBJECT

private slots:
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

    void unplayableFilesMeanSilenceAndNeverBlock_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("empty") << "empty";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a named pipe") << "fifo"; // opening it would block for ever
    }

    void unplayableFilesMeanSilenceAndNeverBlock()
    {
        QFETCH(QString, kind);
        const QString path = m_dir->filePath(QStringLiteral("time.wav"));
        if (kind == QLatin1String("empty"))
            QVERIFY(QFile(path).open(QIODevice::WriteOnly));
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(path));
        else if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);

        SoundPlayer player;
        player.play(QStringLiteral("time.wav"));
        QVERIFY(player.findChildren<QSoundEffect *>().isEmpty());
    }

    void aPlaybackCleansUpAfterItself()
    {
        QVERIFY(QFile::copy(QStringLiteral(VELARINE_SOUND_FILE), m_dir->filePath(QStringLiteral("time.wav"))));
        SoundPlayer player;
        player.play(QStringLiteral("time.wav"));
        const bool audioDevice = !QMediaDevices::defaultAudioOutput().isNull();
        QCOMPARE(player.findChildren<QSoundEffect *>().size(), audioDevice ? 1 : 0);
        QTRY_VERIFY_WITH_TIMEOUT(player.findChildren<QSoundEffect *>().isEmpty(), 5000); // played to its end
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_previous;
};

QTEST_MAIN(TestSoundPlayer)
#include "tst_sound_player.moc"
