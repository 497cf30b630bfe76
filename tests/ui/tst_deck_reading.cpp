/*
 * Checks readDeckFile and its two refusal texts against every kind of thing a deck path can name.
 * initTestCase builds the files once in one scratch folder, and the later slots read them. The
 * files are a ten-card deck, the same deck with a broken eleventh line, a deck padded to exactly
 * the size limit, a sparse file twice that size, a folder, a named pipe and a symbolic link to the
 * pipe. Each refusal is checked for its line, its wording and for coming back within five seconds.
 */
#include "scratch_folder.h"

#include "tests/game/deck_lines.h"
#include "ui/files/deck_reading.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace velarine;
using namespace velarine::testing;

namespace {

// The first block device of the machine, such as /dev/loop0; empty where there is none.
QString blockDevice()
{
    // QDir::System lets device nodes into the listing, and QDir::Name sorts it, so a given machine
    // yields the same device on each run.
    const QStringList names = QDir(QStringLiteral("/dev")).entryList(QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names) {
        struct stat status { };
        const QByteArray path = QFile::encodeName(QStringLiteral("/dev/") + name);
        // stat follows symbolic links, so a link to a block device also counts, while character
        // devices such as /dev/zero are passed over.
        if (::stat(path.constData(), &status) == 0 && S_ISBLK(status.st_mode))
            return QStringLiteral("/dev/") + name;
    }
    // With no block device the caller leaves that data row out instead of failing.
    return {};
}

} // namespace

class TestDeckReading : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        writeFile(QStringLiteral("ours.velarine"), numberedLines("Card", 10));
        writeFile(QStringLiteral("bad.velarine"), numberedLines("Card", 10) + "Card \x07\n");
        // The ten cards and a '#' come first, and 'x' fills the rest up to deckLimits::fileBytes,
        // so the file sits exactly at the limit; its row still expects ten cards, so the padding
        // must add none.
        QByteArray mebibyte = numberedLines("Card", 10) + '#';
        mebibyte += QByteArray(deckLimits::fileBytes - mebibyte.size(), 'x');
        writeFile(QStringLiteral("mebibyte.velarine"), mebibyte);
        QFile large(path(QStringLiteral("large.velarine"))); // sparse: two MiB that take no room
        // Resizing the empty file extends it without writing data, giving a size past the limit
        // that the reader must refuse from the size alone.
        QVERIFY(large.open(QIODevice::WriteOnly) && large.resize(2 * deckLimits::fileBytes));
        QVERIFY(QDir(m_folder.folderPath()).mkdir(QStringLiteral("folder.velarine")));
        // Mode 0600 gives only the owner read and write; no writer ever opens this pipe, so a
        // reader that opened it and waited would hang.
        QCOMPARE(::mkfifo(QFile::encodeName(path(QStringLiteral("pipe.velarine"))).constData(), 0600), 0);
        // Its row expects the pipe's own wording, so the reader must judge the link's target, not
        // the link.
        QVERIFY(QFile::link(path(QStringLiteral("pipe.velarine")), path(QStringLiteral("link-to-pipe.velarine"))));
    }

    // Whatever the file, the answer comes at once: nothing waits for a
    // writer, and nothing reads on past the limit.
    void aFileThatCannotBeUsedSaysWhy_data()
    {
        QTest::addColumn<QString>("file"); // in the test's folder, or absolute
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("problem");
        QTest::newRow("missing") << "missing.velarine" << 0 << "there is no such file";
        QTest::newRow("a folder") << "folder.velarine" << 0 << "it is a folder, not a file";
        QTest::newRow("a named pipe") << "pipe.velarine" << 0 << "it is a named pipe, not a file";
        QTest::newRow("a link to a named pipe") << "link-to-pipe.velarine" << 0 << "it is a named pipe, not a file";
        QTest::newRow("/dev/zero") << "/dev/zero" << 0 << "it is a device, not a file";
        // Refused by its kind before it is opened: opened, a block device reads as no regular file at all.
        if (const QString disk = blockDevice(); !disk.isEmpty())
            QTest::newRow("a block device") << disk << 0 << "it is a device, not a file";
        // The path goes through the regular file ours.velarine, so the failure lies in a folder
        // part of the path, not in the last name.
        QTest::newRow("under a file") << "ours.velarine/deck" << 0 << "a part of its path is not a folder";
        QTest::newRow("over 1 MiB") << "large.velarine" << 0 << "the file is larger than 1 MiB";
        QTest::newRow("a broken line") << "bad.velarine" << 11
                                       << "the line holds a control character (U+0007), which cannot be shown";
    }

    void aFileThatCannotBeUsedSaysWhy()
    {
        QFETCH(QString, file);
        QElapsedTimer clock;
        clock.start();
        // QDir::filePath returns an absolute name unchanged, which is how the /dev rows reach
        // outside the folder.
        const DeckReading reading = readDeckFile(QDir(m_folder.folderPath()).filePath(file));
        // A pipe with no writer or an endless device would hold the read far past this bound.
        QVERIFY2(clock.elapsed() < 5000, "it never waits");
        QVERIFY(!reading.deck);
        QTEST(reading.problem.line, "line");
        QTEST(reading.problem.what, "problem");
    }

    void aFileItMayNotReadIsRefused()
    {
        // Root passes any permission check, so the refusal could not happen.
        if (::geteuid() == 0)
            QSKIP("root reads every file");
        writeFile(QStringLiteral("secret.velarine"), numberedLines("Card", 10));
        // Only the owner's write bit remains, so every read permission is gone.
        QVERIFY(QFile::setPermissions(path(QStringLiteral("secret.velarine")), QFileDevice::WriteOwner));
        QCOMPARE(readDeckFile(path(QStringLiteral("secret.velarine"))).problem.what,
                 QStringLiteral("it may not be read (permission denied)"));
    }

    void aGoodFileGivesItsCards_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("gameCards");
        QTest::newRow("ten cards") << "ours.velarine" << 10;
        // The file at exactly deckLimits::fileBytes must still be read, so a size equal to the
        // limit is accepted.
        QTest::newRow("exactly 1 MiB") << "mebibyte.velarine" << 10;
    }

    void aGoodFileGivesItsCards()
    {
        QFETCH(QString, file);
        const DeckReading reading = readDeckFile(path(file));
        QVERIFY2(reading.deck, qPrintable(reading.problem.what));
        QTEST(int(reading.deck->gameCards.size()), "gameCards");
    }

    // In the box the file's name; on the terminal its path, on one line. A
    // name with a line break in it breaks neither.
    void theRefusalNamesTheFileAndTheProblem()
    {
        // In order: the path, the deck (absent in a refusal), the problem's line and text, and a
        // last member left empty.
        const DeckReading reading{QStringLiteral("/home/us/our\ncards.velarine"),
                                  std::nullopt,
                                  {7, QStringLiteral("the card has 501 characters; a card has at most 500")},
                                  {}};
        // The box names just the file, with the line break replaced by U+FFFD, in paragraphs
        // parted by two carriage returns, and adds a full stop to the problem.
        QCOMPARE(deckRefusalMessage(reading),
                 QStringLiteral("The file \"our\uFFFDcards.velarine\" cannot be used as a deck.\r\r"
                                "Line 7: the card has 501 characters; a card has at most 500.\r\r"
                                "The game keeps the cards it had."));
        // The terminal line keeps the whole path, with the same replacement, and leaves the
        // problem without a full stop.
        QCOMPARE(deckRefusalLine(reading),
                 QStringLiteral("velarine: cannot use the deck /home/us/our\uFFFDcards.velarine: "
                                "line 7: the card has 501 characters; a card has at most 500"));
    }

private:
    QString path(const QString &name) const { return m_folder.path(name); }
    // A failed write is recorded by QVERIFY, which returns only from this helper, not from the
    // calling slot.
    void writeFile(const QString &name, const QByteArray &bytes) { QVERIFY(m_folder.write(name, bytes)); }

    // One folder lives as long as the test object, so the files made in initTestCase serve every
    // slot.
    ScratchFolder m_folder;
};

// Runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestDeckReading)
#include "tst_deck_reading.moc"
