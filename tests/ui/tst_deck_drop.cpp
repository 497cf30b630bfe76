/*
 * Checks how the main window takes deck files dragged onto it: a usable deck becomes the next pool
 * while the game under way keeps its cards, and a refused drop shows one message and leaves the
 * game as it was. Text and web addresses are not taken at all. The helpers send a drag-enter and
 * then a drop event to the centre of a widget, carrying local file URLs. initTestCase writes the
 * shared deck files into one scratch folder, which every test reaches through path().
 */
#include "main_window_fixture.h"
#include "message_catcher.h"
#include "program_facts.h"
#include "scratch_folder.h"

#include "app/application.h"
#include "tests/game/deck_lines.h"
#include "tests/game/game_table.h"
#include "ui/files/deck_reading.h"

#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QUrl>

using namespace velarine;
using namespace velarine::testing;

namespace {

// Reads the card on show from the txtLove element, so a test can check that a drop leaves it
// unchanged.
QString cardOnTheTable(const Window &w)
{
    return qobject_cast<QPlainTextEdit *>(w.element(QStringLiteral("txtLove")))->toPlainText();
}

// Drags the data onto the middle of the widget and drops it, as a file
// manager does; says whether the window took the drag.
bool drop(QWidget *target, QMimeData &data)
{
    const QPoint middle = target->rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // A refused enter gets no drop event, as in a real drag, so false here means the window turned
    // the data away before any drop.
    if (!enter.isAccepted())
        return false;
    QDropEvent dropped(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
    return dropped.isAccepted();
}

// Turns each path into a file URL so the data reads as local files; two paths make one drag
// carrying two URLs.
bool dropFiles(QWidget *target, const QStringList &paths)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    return drop(target, data);
}

} // namespace

class TestDeckDrop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setUpApplication();
        QVERIFY(m_folder.isValid());
        writeFile(QStringLiteral("ours.velarine"), numberedLines("Ours", 12));
        // Twelve good lines plus one card with too short a time make the thirteenth line the bad
        // one, which the expected message names.
        writeFile(QStringLiteral("bad.txt"), numberedLines("Ours", 12) + "Kiss {0:04}\n");
        QVERIFY(QDir(m_folder.folderPath()).mkdir(QStringLiteral("decks")));
    }

    // Over the card panel as over the background: the game goes on with its
    // cards, and the next shuffle deals from the deck.
    void aGoodDeckDroppedMidGameWaitsForTheNextShuffle()
    {
        Window w;
        MessageCatcher messages;
        w.click(QStringLiteral("Command1"));
        // Starts a game and shows a card, so the drop lands mid-game.
        w.click(QStringLiteral("imgButton1"));
        const QString onShow = cardOnTheTable(w);
        const CardPool builtIn = w.state().pool;

        QVERIFY(dropFiles(w.element(QStringLiteral("txtLove")), {path(QStringLiteral("ours.velarine"))}));
        // Polled, because the deck may be taken after the drop event returns.
        QTRY_VERIFY(w.state().nextPool.has_value());
        QCOMPARE(cardOnTheTable(w), onShow);
        QCOMPARE(w.state().pool, builtIn);
        // The first card was drawn above, so positions 2 to cardCount draw the rest of the game,
        // and each one must match a card of the built-in pool.
        for (int position = 2; position <= cardCount; ++position) {
            w.click(QStringLiteral("imgButton1"));
            QVERIFY2(cardWithText(builtIn, cardOnTheTable(w)) > 0, "the game goes on with its own cards");
        }
        w.click(QStringLiteral("imgButton1")); // the closing message
        // Exactly one message, the game's closing one: the good drop added none.
        QTRY_COMPARE(messages.seen.size(), 1);

        // A new game shuffles, and it now deals from the twelve cards of ours.velarine.
        w.click(QStringLiteral("Command1"));
        w.click(QStringLiteral("imgButton1"));
        QVERIFY2(cardOnTheTable(w).startsWith(QLatin1String("Ours ")), qPrintable(cardOnTheTable(w)));
        QCOMPARE(w.state().pool.size(), 12);
        QCOMPARE(messages.seen.size(), 1);
    }

    void aBadDeckIsRefusedAndNothingChanges_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("message");
        QTest::newRow("a bad time")
            << QStringList{"bad.txt"}
            << "The file \"bad.txt\" cannot be used as a deck.\n\nLine 13: the time {0:04} is "
               "too short: a card's time is at least {0:05}.\n\nThe game keeps the cards it had.";
        QTest::newRow("a folder") << QStringList{"decks"}
                                  << "The file \"decks\" cannot be used as a deck.\n\nIt is a folder, not a file.\n\n"
                                     "The game keeps the cards it had.";
        QTest::newRow("two files") << QStringList{"ours.velarine", "bad.txt"}
                                   << "Velarine opens one deck at a time: drop a single deck file.\n\n"
                                      "The game keeps the cards it had.";
    }

    void aBadDeckIsRefusedAndNothingChanges()
    {
        QFETCH(QStringList, files);
        Window w;
        MessageCatcher messages;
        w.click(QStringLiteral("Command1"));
        w.click(QStringLiteral("imgButton1"));
        const GameState before = w.state();
        const QString onShow = cardOnTheTable(w);

        QStringList paths;
        for (const QString &file : files)
            paths << path(file);
        // Dropped on the window itself: the drag is taken, and the refusal comes only as the
        // message.
        QVERIFY(dropFiles(&w.window, paths));
        QTRY_COMPARE(messages.seen.size(), 1);
        QCOMPARE(messages.seen.first().title, QStringLiteral("Velarine Version %1").arg(programVersion));
        QTEST(messages.seen.first().text, "message");
        QCOMPARE(messages.seen.first().buttons, 1);
        // Nothing of the game moves: no next pool, and the same pool, suggestions, draw count and
        // card on show.
        QVERIFY(!w.state().nextPool);
        QCOMPARE(w.state().pool, before.pool);
        QCOMPARE(w.state().suggestions, before.suggestions);
        QCOMPARE(w.state().deal.drawCounter(), before.deal.drawCounter());
        QCOMPARE(cardOnTheTable(w), onShow);
    }

    // Only files: dragged text or a web address is not taken.
    void onlyLocalFilesAreTaken()
    {
        Window w;
        QMimeData text;
        text.setText(QStringLiteral("Kiss me"));
        QVERIFY(!drop(&w.window, text));
        QMimeData web;
        web.setUrls({QUrl(QStringLiteral("https://example.org/ours.velarine"))});
        // A web address is a URL but not a local file, so it is refused at the enter too.
        QVERIFY(!drop(&w.window, web));
    }

    // A deck named on the command line goes the same way when the window opens.
    void aRefusedStartDeckIsToldOnceTheWindowIsUp()
    {
        Window w;
        MessageCatcher messages;
        // The result of reading a file that does not exist is handed straight to use().
        w.window.deck().use(readDeckFile(path(QStringLiteral("missing.velarine"))));
        QVERIFY2(messages.seen.isEmpty(), "not inside the handler that hands the deck over");
        // QTRY_COMPARE lets events run until the one message arrives.
        QTRY_COMPARE(messages.seen.size(), 1);
        QVERIFY(messages.seen.first().text.contains(QLatin1String("There is no such file.")));
    }

private:
    QString path(const QString &name) const { return m_folder.path(name); }
    void writeFile(const QString &name, const QByteArray &bytes) { QVERIFY(m_folder.write(name, bytes)); }

    ScratchFolder m_folder;
};

QTEST_MAIN(TestDeckDrop)
#include "tst_deck_drop.moc"
