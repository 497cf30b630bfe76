/*
 * Tests Open Deck, Save Deck As and the deck-writing functions behind them. An opened deck waits
 * as the next pool as a dropped one does, and the dialog starts in a sample-deck folder chosen by
 * language, then where the last deck lay. What Save writes is either the text the deck came from
 * or a deck written afresh, and it always reads back as the deck in use. A failed write leaves any
 * old file byte for byte, with a message naming the file and the reason. FileDialogAnswerer
 * answers the dialogs in the order of the paths it is given, an empty path cancelling. The fixture
 * decks live in m_folder and are written once in initTestCase.
 */
#include "file_dialog_answerer.h"
#include "in_language.h"
#include "main_window_fixture.h"
#include "scratch_folder.h"
#include "small_disk.h"

#include "app/application.h"
#include "game/card_texts.h"
#include "game/deck_format.h"
#include "game/deck_text.h"
#include "game/suggestion_texts.h"
#include "tests/game/deck_lines.h"
#include "ui/desktop/data_folders.h"
#include "ui/files/deck_file_dialogs.h"
#include "ui/files/deck_saving.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QScopeGuard>
#include <QTest>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

using namespace velarine;
using namespace velarine::testing;

namespace {

// Reads the card on show, used to check that opening a deck leaves the game under way alone.
QString cardOnTheTable(const Window &w)
{
    return qobject_cast<QPlainTextEdit *>(w.element(QStringLiteral("txtLove")))->toPlainText();
}

QAction *menuItem(const Window &w, const char *name)
{
    auto *item = w.window.findChild<QAction *>(QString::fromLatin1(name));
    // qFatal ends the whole test program, so a renamed menu item stops every test at once instead
    // of crashing on a null pointer later.
    if (!item)
        qFatal("no menu item %s", name);
    return item;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    // The marker makes a missing or unreadable file fail any comparison, even against an empty
    // expected array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// A known old file whose bytes must survive every failed write or be replaced by a good one.
const QByteArray oldDeck = "# our first cards\n" + numberedLines("Old", 10);
// Two levels of six cards each plus one card outside any level, and no suggestions, so saving it
// pairs the levels with the built-in suggestions.
const QByteArray inLevels = "# ours in two levels\n[game cards: gentle]\n" + numberedLines("Gentle", 6)
                            + "[game cards: warm]\n" + numberedLines("Warm", 6) + "[game cards]\nAlways\n";
const QByteArray inLevelsWithIdeas = inLevels + "[suggestion cards]\nA walk\nA song\n";
// Comments and a blank line are included so a byte-for-byte save shows that the original text is
// kept.
const QByteArray ours =
    "# twelve of ours\n" + numberedLines("Ours", 12) + "\n[suggestion cards]\n# two ideas\nA walk\nA song\n";

} // namespace

class TestDeckFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setUpApplication();
        QVERIFY(m_folder.isValid());
        QVERIFY(m_folder.write(QStringLiteral("ours.velarine"), ours));
        // Twelve good cards and then a thirteenth with too short a time, the line its refusal
        // names.
        QVERIFY(m_folder.write(QStringLiteral("bad.txt"), numberedLines("Ours", 12) + "Kiss {0:04}\n"));
        // A comment only: no cards, refused as such.
        QVERIFY(m_folder.write(QStringLiteral("empty.velarine"), "# nothing yet\n"));
        // Suggestions only, so the game cards in use stay the built-in ones.
        QVERIFY(m_folder.write(QStringLiteral("ideas.velarine"), "[suggestion cards]\nA walk\nA song\n"));
        QVERIFY(m_folder.write(QStringLiteral("levels.velarine"), inLevels));
        QVERIFY(m_folder.write(QStringLiteral("levels and ideas.velarine"), inLevelsWithIdeas));
    }

    // Open Deck comes first in the File menu, with the key every program
    // opens files with, and is there in every state of the game.
    void openDeckIsOnControlO()
    {
        Window w;
        QAction *open = menuItem(w, "openDeckItem");
        QCOMPARE(open->text(), QStringLiteral("&Open Deck…"));
        QCOMPARE(open->shortcut(), QKeySequence(QKeySequence::Open));
        // Both the standard key and its text are checked: the standard sequence alone would pass
        // whatever it maps to.
        QCOMPARE(open->shortcut().toString(), QStringLiteral("Ctrl+O"));
        // With a game under way, the file items must still be enabled.
        w.click(QStringLiteral("Command1"));
        w.click(QStringLiteral("imgButton1"));
        QVERIFY(open->isEnabled());
        QVERIFY(menuItem(w, "editCardsItem")->isEnabled());
        QVERIFY(menuItem(w, "saveDeckAsItem")->isEnabled());
    }

    // As a dropped deck: the game under way keeps its cards, and the next
    // shuffle deals from the deck. The dialog shows the decks and all files,
    // and starts in the sample decks' folder, then where the last deck lay.
    void anOpenedDeckIsDealtFromTheNextShuffle()
    {
        Window w;
        w.click(QStringLiteral("Command1"));
        w.click(QStringLiteral("imgButton1"));
        const QString onShow = cardOnTheTable(w);
        const CardPool builtIn = w.state().pool;

        // The first dialog is answered with the deck and the second with an empty path, which
        // cancels it.
        FileDialogAnswerer answers({m_folder.path(QStringLiteral("ours.velarine")), QString()});
        QTest::keyClick(&w.window, Qt::Key_O, Qt::ControlModifier);
        QTRY_VERIFY(w.state().nextPool.has_value());
        QCOMPARE(answers.dialogs.size(), 1);
        QCOMPARE(answers.dialogs[0].objectName, QStringLiteral("openDeckDialog"));
        QCOMPARE(answers.dialogs[0].caption, QStringLiteral("Open Deck"));
        QCOMPARE(answers.dialogs[0].filters, (QStringList{"Velarine decks (*.velarine)", "All files (*)"}));
        const QString samples = findInDataFolders(QStringLiteral("decks"));
        // The starting folder is the sample decks' folder where one is found as a folder, and the
        // home folder otherwise.
        QCOMPARE(answers.dialogs[0].folder,
                 QFileInfo(samples).isDir() ? QDir(samples).absolutePath() : QDir::homePath());
        QCOMPARE(cardOnTheTable(w), onShow);
        QCOMPARE(w.state().pool, builtIn);

        menuItem(w, "openDeckItem")->trigger(); // cancelled
        QCOMPARE(answers.dialogs.size(), 2);
        // The second dialog starts where the last opened deck lay, the scratch folder.
        QCOMPARE(answers.dialogs[1].folder, QDir(m_folder.folderPath()).absolutePath());
        // A cancelled dialog brings no message.
        QVERIFY(answers.messages.isEmpty());

        menuItem(w, "mnuNewGame")->trigger();
        w.click(QStringLiteral("Command1"));
        w.click(QStringLiteral("imgButton1"));
        QVERIFY2(cardOnTheTable(w).startsWith(QLatin1String("Ours ")), qPrintable(cardOnTheTable(w)));
        // Twelve cards, from ours.velarine's twelve numbered lines.
        QCOMPARE(w.state().pool.size(), 12);
    }

    // The sample decks of the players' language, where they are installed:
    // decks/de for German, decks/pt_BR for Brazilian Portuguese, in whichever
    // data folder holds them; the English ones in decks/ otherwise.
    void theSampleDecksAreTheLanguagesOwn_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("first");  // the folders made in the first data folder
        QTest::addColumn<QStringList>("second"); // and in the second
        QTest::addColumn<QString>("found");      // as first/... or second/...; empty for none
        // No language means the plain decks folder, even though decks/de exists beside it.
        QTest::newRow("English") << "" << QStringList{"decks", "decks/de"} << QStringList{} << "first/decks";
        QTest::newRow("German") << "de" << QStringList{"decks", "decks/de"} << QStringList{} << "first/decks/de";
        // With both decks/pt and decks/pt_BR present, the full name pt_BR is taken.
        QTest::newRow("Brazilian Portuguese")
            << "pt_BR" << QStringList{"decks", "decks/pt", "decks/pt_BR"} << QStringList{} << "first/decks/pt_BR";
        // No decks/fr, so the plain decks folder is taken.
        QTest::newRow("no French decks") << "fr" << QStringList{"decks", "decks/de"} << QStringList{} << "first/decks";
        // A language folder in the second data folder is taken over the plain decks folder in the
        // first.
        QTest::newRow("German in the second folder")
            << "de" << QStringList{"decks"} << QStringList{"decks", "decks/de"} << "second/decks/de";
        // decks/de is written as a file in this row, so it is passed over for the plain folder.
        QTest::newRow("a file named de") << "de" << QStringList{"decks"} << QStringList{} << "first/decks";
        // No decks folder anywhere: the result is an empty string.
        QTest::newRow("none at all") << "de" << QStringList{} << QStringList{} << "";
    }

    void theSampleDecksAreTheLanguagesOwn()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QFETCH(QString, found);
        ScratchFolder data;
        QDir root(data.folderPath());
        QVERIFY(root.mkdir(QStringLiteral("first")) && root.mkdir(QStringLiteral("second")));
        for (const QString &folder : first)
            QVERIFY(root.mkpath(QStringLiteral("first/") + folder));
        for (const QString &folder : second)
            QVERIFY(root.mkpath(QStringLiteral("second/") + folder));
        if (QTest::currentDataTag() == QByteArray("a file named de"))
            QVERIFY(data.write(QStringLiteral("first/decks/de"), "# not a folder\n"));
        const QStringList folders{root.filePath(QStringLiteral("first")), root.filePath(QStringLiteral("second"))};
        // The expected value is relative, as in first/decks/de, and is turned into the scratch
        // path; empty means no folder at all.
        QCOMPARE(sampleDecksFolder(language, folders), found.isEmpty() ? QString() : root.filePath(found));
    }

    // Open Deck in a German window starts among the German sample decks.
    void openDeckStartsAmongTheDecksOfTheWindowsLanguage()
    {
        ScratchFolder data;
        QVERIFY(QDir(data.folderPath()).mkpath(QStringLiteral("velarine/decks/de")));
        const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", data.folderPath().toUtf8());
        // The guard puts the old value back on any exit from the test, including a failed check
        // that returns early.
        const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", dataHome); });
        // If another data folder ranked above the scratch one held German decks, the window's
        // starting folder would prove nothing.
        QVERIFY2(sampleDecksFolder(QStringLiteral("de")) == data.path(QStringLiteral("velarine/decks/de")),
                 "no other German sample decks among the data folders");

        InLanguage german(QStringLiteral("de"));
        Window w;
        // One empty answer cancels the dialog; only the folder it started in matters here.
        FileDialogAnswerer answers({QString()});
        menuItem(w, "openDeckItem")->trigger();
        QCOMPARE(answers.dialogs.size(), 1);
        QCOMPARE(answers.dialogs[0].folder, data.path(QStringLiteral("velarine/decks/de")));
    }

    void aDeckThatCannotBeUsedIsRefusedAsADropIs_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("a bad time")
            << "bad.txt"
            << "The file \"bad.txt\" cannot be used as a deck.\n\nLine 13: the time {0:04} is "
               "too short: a card's time is at least {0:05}.\n\nThe game keeps the cards it had.";
        QTest::newRow("no cards")
            << "empty.velarine"
            << "The file \"empty.velarine\" cannot be used as a deck.\n\nThe file holds no cards.\n\n"
               "The game keeps the cards it had.";
    }

    void aDeckThatCannotBeUsedIsRefusedAsADropIs()
    {
        QFETCH(QString, file);
        Window w;
        const GameState before = w.state();
        FileDialogAnswerer answers({m_folder.path(file)});
        menuItem(w, "openDeckItem")->trigger();
        // Polled until the refusal's message is recorded.
        QTRY_COMPARE(answers.messages.size(), 1);
        QTEST(answers.messages.first(), "message");
        // A refused deck sets no next pool and keeps the suggestions.
        QVERIFY(!w.state().nextPool);
        QCOMPARE(w.state().suggestions, before.suggestions);
    }

    // What Save Deck As writes: the deck in use as a deck file that reads
    // back as the same cards; the text it came from, comments and all, when
    // it came from one; the built-in cards as --deck-template prints them.
    void saveDeckAsWritesTheDeckInUse_data()
    {
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("the built-in cards") << QString() << builtInDeckText();
        QTest::newRow("an own deck, as its file is") << "ours.velarine" << ours;
        // ideas.velarine holds only suggestions, so the save is written afresh: the built-in game
        // cards with the two suggestions, not the file's own text.
        QTest::newRow("own suggestions beside the built-in game cards")
            << "ideas.velarine" << writeDeck({builtInGameCards(), {"A walk", "A song"}});
        QTest::newRow("an own deck in levels, as its file is") << "levels and ideas.velarine" << inLevelsWithIdeas;
        // The levels are parsed back, given the built-in suggestions, and written afresh, each
        // level under its own header.
        DeckFile levelsBesideBuiltIns = std::get<DeckFile>(parseDeck(inLevels));
        levelsBesideBuiltIns.suggestionCards = builtInSuggestions();
        QTest::newRow("own levels beside the built-in suggestions, each level under its header")
            << "levels.velarine" << writeDeck(levelsBesideBuiltIns);
    }

    void saveDeckAsWritesTheDeckInUse()
    {
        QFETCH(QString, opened);
        QFETCH(QByteArray, written);
        Window w;
        // A name per data row and without an ending, such as "saved the built-in cards"; the save
        // must add .velarine.
        const QString saved = m_folder.path(QStringLiteral("saved %1").arg(QTest::currentDataTag()));
        // Answers go in order: the open dialog gets the deck and the save dialog gets the name.
        // With nothing opened there is only the save dialog.
        FileDialogAnswerer answers(opened.isEmpty() ? QStringList{saved} : QStringList{m_folder.path(opened), saved});
        if (!opened.isEmpty()) {
            menuItem(w, "openDeckItem")->trigger();
            // Waits until the open dialog is answered, so the save sees the deck in use.
            QTRY_COMPARE(answers.dialogs.size(), 1);
        }
        menuItem(w, "saveDeckAsItem")->trigger();
        QTRY_VERIFY(QFileInfo::exists(saved + QLatin1String(".velarine")));
        QCOMPARE(answers.dialogs.last().objectName, QStringLiteral("saveDeckDialog"));
        QCOMPARE(answers.dialogs.last().caption, QStringLiteral("Save Deck As"));
        QCOMPARE(contents(saved + QLatin1String(".velarine")), written);
        // A round trip: the written bytes must parse as a deck equal to the one in use.
        const DeckParse readBack = parseDeck(written);
        QVERIFY(std::holds_alternative<DeckFile>(readBack));
        QCOMPARE(std::get<DeckFile>(readBack), w.handlers().deckInUse());
        QVERIFY(answers.messages.isEmpty());
        QVERIFY2(!QFileInfo::exists(saved), "the ending is added to a name typed without one");
    }

    // Saving over a file: the dialog asks, and the new cards replace the old.
    void savingOverAFileAsksFirst()
    {
        Window w;
        const QString path = m_folder.path(QStringLiteral("over.velarine"));
        QVERIFY(m_folder.write(QStringLiteral("over.velarine"), oldDeck));
        // The same path as the existing file, so the dialog's overwrite question is recorded in
        // answers.questions.
        FileDialogAnswerer answers({path});
        menuItem(w, "saveDeckAsItem")->trigger();
        QTRY_COMPARE(contents(path), builtInDeckText());
        QCOMPARE(answers.questions.size(), 1);
        QVERIFY2(answers.questions.first().contains(QLatin1String("over.velarine")),
                 qPrintable(answers.questions.first()));
    }

    // Whatever stands in the way, the file that was there stays byte for
    // byte, and the message names the file and the reason.
    void aFailedWriteLeavesTheOldFileWhole_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder") << "folder"
                                  << "it is a folder, not a file";
        QTest::newRow("a named pipe") << "fifo"
                                      << "it is a named pipe, not a file";
        QTest::newRow("a device") << "device"
                                  << "it is a device, not a file";
        QTest::newRow("a folder that may not be written to")
            << "read-only"
            << (::geteuid() == 0 ? "the disk may only be read"
                                 : "the folder may not be written to (permission denied)");
        QTest::newRow("a full disk") << "full"
                                     << "the disk is full";
        QTest::newRow("a link to a named pipe") << "link to a fifo"
                                                << "it is a named pipe, not a file";
        QTest::newRow("a nearly full disk: the write gets partway") << "nearly full"
                                                                    << "the disk is full";
        QTest::newRow("a new file on a full disk") << "new on a full disk"
                                                   << "the disk is full";
    }

    void aFailedWriteLeavesTheOldFileWhole()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        // Made for every row but used only by the full-disk rows, and by the read-only row when
        // run as root; isMounted tells whether it could be set up.
        SmallDisk disk(64);
        ScratchFolder folder;
        QString path = folder.path(QStringLiteral("ours.velarine"));
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QLatin1String("device")) {
            // A character device that already exists, so nothing is made for this row.
            path = QStringLiteral("/dev/null");
        } else if (kind == QLatin1String("read-only")) {
            // Root is not held back by folder permissions, so a read-only mount is used instead,
            // and the expected reason differs to match.
            if (::geteuid() == 0) {
                if (!disk.isMounted())
                    QSKIP("no tmpfs could be mounted");
                path = disk.path(QStringLiteral("ours.velarine"));
                QVERIFY(writeFile(path, oldDeck));
                QVERIFY(disk.makeReadOnly());
            } else {
                QVERIFY(folder.write(QStringLiteral("ours.velarine"), oldDeck));
                // Read and execute for the owner only: the folder can be listed and entered but no
                // file can be made in it.
                QVERIFY(QFile::setPermissions(folder.folderPath(), QFile::ReadOwner | QFile::ExeOwner));
            }
        } else if (kind == QLatin1String("link to a fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(folder.path(QStringLiteral("pipe"))).constData(), 0600), 0);
            // A link to a named pipe: the expected reason names the pipe, so the link must be
            // followed.
            QVERIFY(QFile::link(folder.path(QStringLiteral("pipe")), path));
        } else if (kind.endsWith(QLatin1String("full")) || kind.endsWith(QLatin1String("full disk"))) {
            if (!disk.isMounted())
                QSKIP("a small tmpfs is mounted by root only");
            path = disk.path(QStringLiteral("ours.velarine"));
            // The new-file row writes no old file, so only the other full rows check that an old
            // file survives.
            if (!kind.startsWith(QLatin1String("new")))
                QVERIFY(writeFile(path, oldDeck));
            // The nearly full row leaves 4096 bytes, so the write gets partway before failing; the
            // others leave none.
            QVERIFY(disk.fillLeaving(kind == QLatin1String("nearly full") ? 4096 : 0));
        }
        const QFileInfo before(path);
        // Old bytes exist only where a regular file stood; a folder, pipe or device has none to
        // compare.
        const QByteArray oldBytes = before.isFile() ? contents(path) : QByteArray();
        // System is included so a leftover pipe or device entry would count as well.
        const QStringList filesBefore = before.dir().entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        const QByteArray deck = builtInDeckText().repeated(4); // more than the full disk has left

        const std::optional<files::WriteFailure> failure = writeDeckFile(path, deck);
        QVERIFY(failure);
        QCOMPARE(failure->reason, reason);
        // The old file is said to be kept exactly where a regular file stood before the write.
        QCOMPARE(failure->oldFileKept, before.isFile());
        QFileInfo after(path);
        QCOMPARE(after.isDir(), before.isDir());
        QCOMPARE(after.isFile(), before.isFile());
        if (before.isFile())
            QCOMPARE(contents(path), oldBytes);
        if (kind != QLatin1String("device")) // nothing left beside it; /dev changes as terminals come and go
            QCOMPARE(before.dir().entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), filesBefore);
        // That the file is as it was is said only where there was one.
        const QString said = QStringLiteral("The cards could not be saved as \"%1\".\r\r%2.")
                                 .arg(QFileInfo(path).fileName(), reason.left(1).toUpper() + reason.mid(1));
        // The reason gets a capital and a full stop, so "the disk is full" becomes "The disk is
        // full.", and paragraphs are split by \r\r.
        QCOMPARE(deckSaveFailure(path, *failure),
                 before.isFile() ? said + QStringLiteral("\r\rA file that was there is as it was.") : said);
        // Gives the owner write permission again, which the read-only row took from the scratch
        // folder.
        QFile::setPermissions(folder.folderPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The rename over the old file, the last step, fails after the new file
    // was written whole (as a network disk's close can tell of a full quota
    // only then): the old file stays, the new one goes, and the reason is said.
    void aCommitThatFailsAfterAGoodWriteLeavesTheOldFile()
    {
        ScratchFolder folder;
        QVERIFY(folder.write(QStringLiteral("ours.velarine"), oldDeck));
        const QString path = folder.path(QStringLiteral("ours.velarine"));
        const QByteArray deck = builtInDeckText();
        qint64 written = -1;
        // The lambda receives the QSaveFile at the commit step, records its size, reports a full
        // quota through errno and refuses the commit.
        files::CommitStandIn failing([&written](QSaveFile &file) {
            written = file.size();
            errno = EDQUOT;
            return false;
        });
        const std::optional<files::WriteFailure> failure = writeDeckFile(path, deck);
        // The whole deck was written before the commit was refused.
        QCOMPARE(written, deck.size());
        // EDQUOT is told as a full disk, and the old file is reported as kept.
        QCOMPARE(failure, (files::WriteFailure{QStringLiteral("the disk is full"), true}));
        QCOMPARE(contents(path), oldDeck);
        // Hidden is included so a leftover hidden temporary file would show beside the old one.
        QCOMPARE(QDir(folder.folderPath()).entryList(QDir::Files | QDir::Hidden), QStringList{"ours.velarine"});
    }

    // A file's name in a message shows none of its control characters or
    // line breaks: each would break the message's lines or reach the terminal.
    void aNameShowsNoControlCharacter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        // Each row puts one line-breaking or control character in the name; the message must show
        // U+FFFD in its place, one for one.
        QTest::newRow("a line feed") << QStringLiteral("our\ncards") << QStringLiteral("our\uFFFDcards");
        QTest::newRow("an escape") << QStringLiteral("\x1b[31mred") << QStringLiteral("\uFFFD[31mred");
        QTest::newRow("a carriage return") << QStringLiteral("a\rb") << QStringLiteral("a\uFFFDb");
        QTest::newRow("a next line (U+0085)") << QStringLiteral("a\u0085b") << QStringLiteral("a\uFFFDb");
        QTest::newRow("a line separator (U+2028)") << QStringLiteral("a\u2028b") << QStringLiteral("a\uFFFDb");
        QTest::newRow("a paragraph separator (U+2029)") << QStringLiteral("a\u2029b") << QStringLiteral("a\uFFFDb");
    }

    void aNameShowsNoControlCharacter()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        ScratchFolder folder;
        // The folder named missing does not exist, so every row fails with the same reason and
        // only the shown name varies.
        const QString path = folder.path(QStringLiteral("missing/%1.velarine").arg(name));
        const std::optional<files::WriteFailure> failure = writeDeckFile(path, oldDeck);
        QVERIFY(failure);
        QCOMPARE(
            deckSaveFailure(path, *failure),
            QStringLiteral("The cards could not be saved as \"%1.velarine\".\r\rThere is no such folder.").arg(shown));
    }

    // The same through the menu: the message box names the file and why, and
    // that the old file is as it was where there was one.
    void aFailedSaveIsToldInAMessageBox_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("a named pipe") << "pipe.velarine"
                                      << "The cards could not be saved as \"pipe.velarine\".\n\n"
                                         "It is a named pipe, not a file.";
        QTest::newRow("over an old file") << "old.velarine"
                                          << "The cards could not be saved as \"old.velarine\".\n\n"
                                             "The disk is full.\n\nA file that was there is as it was.";
    }

    void aFailedSaveIsToldInAMessageBox()
    {
        QFETCH(QString, name);
        Window w;
        ScratchFolder folder;
        QVERIFY(QDir().mkpath(folder.path(QStringLiteral("cards"))));
        QCOMPARE(::mkfifo(QFile::encodeName(folder.path(QStringLiteral("pipe.velarine"))).constData(), 0600), 0);
        QVERIFY(folder.write(QStringLiteral("old.velarine"), oldDeck));
        // Every commit fails with ENOSPC; the pipe row still expects the pipe's own reason rather
        // than a full disk.
        files::CommitStandIn full([](QSaveFile &) {
            errno = ENOSPC;
            return false;
        });
        FileDialogAnswerer answers({folder.path(name)});
        menuItem(w, "saveDeckAsItem")->trigger();
        QTRY_COMPARE(answers.messages.size(), 1);
        // The message box splits paragraphs with \n\n, where deckSaveFailure's result above uses
        // \r\r.
        QTEST(answers.messages.first(), "message");
        QCOMPARE(contents(folder.path(QStringLiteral("old.velarine"))), oldDeck);
    }

private:
    // Writes outside ScratchFolder, to the small disk's path, where folder.write cannot reach.
    static bool writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        // True only if every byte was written and the buffer was flushed, so a short write on the
        // small disk fails the setup check.
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
    }

    // Shared by all tests: initTestCase writes the fixture decks once, and the Save Deck As rows
    // add their saved files beside them.
    ScratchFolder m_folder;
};

QTEST_MAIN(TestDeckFiles)
#include "tst_deck_files.moc"
