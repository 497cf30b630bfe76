#include "file_dialog_answerer.h"
#include "main_window_fixture.h"
#include "scratch_folder.h"

#include "app/application.h"
#include "game/deck_format.h"
#include "game/deck_text.h"
#include "tests/game/deck_lines.h"
#include "ui/deck_editor/deck_editor.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <sys/stat.h>

using namespace velarine;
using namespace velarine::testing;

namespace {

QString cardOnTheTable(const Window &w)
{
    return qobject_cast<QPlainTextEdit *>(w.element(QStringLiteral("txtLove")))->toPlainText();
}

// The editor of File > Edit Cards, opened.
DeckEditor *openEditor(Window &w)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // an editor closed before
    w.window.findChild<QAction *>(QStringLiteral("editCardsItem"))->trigger();
    auto *editor = w.window.findChild<DeckEditor *>(QStringLiteral("deckEditorWindow"));
    if (editor && !QTest::qWaitForWindowExposed(editor))
        return nullptr;
    return editor;
}

QPlainTextEdit *textOf(DeckEditor *editor)
{
    return editor->findChild<QPlainTextEdit *>(QStringLiteral("deckTextBox"));
}
QPushButton *buttonOf(DeckEditor *editor, const char *name)
{
    return editor->findChild<QPushButton *>(QString::fromLatin1(name));
}
QString statusOf(DeckEditor *editor) { return editor->findChild<QLabel *>(QStringLiteral("deckCheckLine"))->text(); }

// The line marked as the problem's, counted from 1; 0 for none.
int markedLine(DeckEditor *editor)
{
    const QList<QTextEdit::ExtraSelection> marks = textOf(editor)->extraSelections();
    return marks.isEmpty() ? 0 : marks.first().cursor.block().blockNumber() + 1;
}

// Answers the question about unsaved changes with the button given.
class QuestionAnswerer {
public:
    explicit QuestionAnswerer(QMessageBox::StandardButton answer) : m_answer(answer)
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || box->objectName() != QLatin1String("unsavedCardsQuestion"))
                return;
            questions << box->text();
            box->button(m_answer)->click();
        });
        m_poll.start(10);
    }
    QStringList questions;

private:
    QMessageBox::StandardButton m_answer;
    QTimer m_poll;
};

QByteArray tooLongCard() { return QByteArray(deckLimits::cardCharacters + 1, 'x'); }

} // namespace

class TestDeckEditor : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    // Nothing of the editor exists before it is asked for; then one window,
    // holding the cards in use in the deck file's text.
    void theEditorHoldsTheDeckInUse()
    {
        Window w;
        QVERIFY(!w.window.findChild<DeckEditor *>());
        DeckEditor *editor = openEditor(w);
        QVERIFY(editor);
        QCOMPARE(editor->windowTitle(), QStringLiteral("Edit Cards"));
        QCOMPARE(editor->deckText(), builtInDeckText());
        QVERIFY(buttonOf(editor, "useCardsButton")->isEnabled());
        QCOMPARE(statusOf(editor), QStringLiteral("These cards are a deck: 10 game cards and 36 suggestion cards."));
        QCOMPARE(markedLine(editor), 0);
        // Over the main window, as its dialogs open.
        const QPoint offCentre = editor->geometry().center() - w.window.geometry().center();
        QVERIFY2(qAbs(offCentre.x()) <= 2 && qAbs(offCentre.y()) <= 2,
                 qPrintable(QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
        QCOMPARE(openEditor(w), editor);
        QCOMPARE(w.window.findChildren<DeckEditor *>().size(), 1);
    }

    // Each refusal of the deck format shows under the text with its line,
    // the line is marked, and the cards cannot be used until the text is a deck.
    void theCheckShowsTheFirstProblemAndItsLine_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("status");
        const QByteArray nine = numberedLines("Card", 9);
        QTest::newRow("a deck") << numberedLines("Card", 10) << 0
                                << "These cards are a deck: 10 game cards and 0 suggestion cards.";
        QTest::newRow("too few game cards")
            << nine << 9 << "Line 9: the deck has only 9 game cards; it needs at least 10, or none.";
        QTest::newRow("a time too short")
            << nine + "Kiss {0:04}\n"
            << 10 << "Line 10: the time {0:04} is too short: a card's time is at least {0:05}.";
        QTest::newRow("more than 59 seconds") << "# ours\n" + nine + "Kiss {1:75}\n"
                                              << 11 << "Line 11: the time {1:75} has more than 59 seconds.";
        QTest::newRow("not a time")
            << "Kiss {soon}\n" + nine << 1
            << "Line 1: the card ends in {soon}, which is not a time written as {m:ss}, such as "
               "{0:30} or {3:00}.";
        QTest::newRow("a time without a card") << nine + "  {0:30}\n"
                                               << 10 << "Line 10: the card has a time but no text.";
        QTest::newRow("a card too long") << nine + tooLongCard() + "\n"
                                         << 10 << "Line 10: the card has 501 characters; a card has at most 500.";
        QTest::newRow("no such section")
            << "[our cards]\n" + nine << 1
            << "Line 1: there is no section [our cards]: the sections are [game cards] and "
               "[suggestion cards].";
        QTest::newRow("a control character")
            << nine + "Kiss\x01 me\n"
            << 10 << "Line 10: the line holds a control character (U+0001), which cannot be shown.";
        QTest::newRow("one suggestion card")
            << QByteArray("[suggestion cards]\nA walk\n") << 2
            << "Line 2: the deck has only 1 suggestion card; it needs at least 2, or none.";
        QTest::newRow("a level without cards") << "[game cards: gentle]\n[game cards: warm]\n" + nine + "Card 10\n"
                                               << 1 << "Line 1: the level gentle has no cards.";
        QTest::newRow("no cards") << QByteArray("# to be written\n") << 0 << "The file holds no cards.";
    }

    void theCheckShowsTheFirstProblemAndItsLine()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, line);
        Window w;
        DeckEditor *editor = openEditor(w);
        textOf(editor)->setPlainText(QString::fromUtf8(text));
        QTEST(statusOf(editor), "status");
        QCOMPARE(markedLine(editor), line);
        const bool isDeck = std::holds_alternative<DeckFile>(parseDeck(text));
        QCOMPARE(buttonOf(editor, "useCardsButton")->isEnabled(), isDeck);
        QCOMPARE(editor->deck().has_value(), isDeck);
    }

    // A soft line break (Shift+Enter, or a pasted U+2028) stays inside its
    // card, as in a file; a pasted U+2029 begins a line. Either way the line
    // the check names, the line marked and the saved file's line agree.
    void softLineBreaksKeepTheLinesCounted_data()
    {
        QTest::addColumn<QString>("pasted"); // empty: Shift+Enter typed
        QTest::addColumn<int>("line");
        QTest::newRow("Shift+Enter") << QString() << 10;
        QTest::newRow("a pasted line separator") << QStringLiteral("\u2028more") << 10;
        QTest::newRow("a pasted paragraph separator") << QStringLiteral("\u2029more") << 11;
    }

    void softLineBreaksKeepTheLinesCounted()
    {
        QFETCH(QString, pasted);
        QFETCH(int, line);
        Window w;
        DeckEditor *editor = openEditor(w);
        QPlainTextEdit *text = textOf(editor);
        text->setPlainText(QString::fromUtf8(numberedLines("Card", 9) + "Kiss {0:04}\n"));
        text->moveCursor(QTextCursor::Start);
        text->moveCursor(QTextCursor::EndOfBlock);
        if (pasted.isEmpty()) {
            QTest::keyClick(text, Qt::Key_Return, Qt::ShiftModifier);
            QTest::keyClicks(text, QStringLiteral("more"));
        } else {
            QGuiApplication::clipboard()->setText(pasted);
            text->paste();
        }
        QCOMPARE(statusOf(editor),
                 QStringLiteral("Line %1: the time {0:04} is too short: a card's time is at least {0:05}.").arg(line));
        QCOMPARE(markedLine(editor), line);
        const QByteArray saved = editor->deckText();
        QCOMPARE(std::get<DeckProblem>(parseDeck(saved)).line, line);
        QCOMPARE(saved.count('\n'), text->document()->blockCount() - 1); // its last block, empty, ends no line
    }

    // A screen reader meets the editor as a window, and reads its check line
    // as text, which follows the check.
    void aScreenReaderReadsTheWindowAndItsCheck()
    {
        Window w;
        DeckEditor *editor = openEditor(w);
        const QAccessible::Role role = QAccessible::queryAccessibleInterface(editor)->role();
        QVERIFY2(role == QAccessible::Window || role == QAccessible::Dialog, qPrintable(QString::number(role, 16)));
        QAccessibleInterface *check =
            QAccessible::queryAccessibleInterface(editor->findChild<QLabel *>(QStringLiteral("deckCheckLine")));
        QCOMPARE(check->text(QAccessible::Name), QStringLiteral("Check of the cards"));
        QAccessibleTextInterface *read = check->textInterface();
        QVERIFY(read);
        QCOMPARE(read->text(0, read->characterCount()), statusOf(editor));
        textOf(editor)->setPlainText(QStringLiteral("[our cards]\n"));
        QCOMPARE(read->text(0, read->characterCount()), statusOf(editor));
        QVERIFY(statusOf(editor).startsWith(QLatin1String("Line 1: there is no section [our cards]")));
    }

    // A deck opened from a file saved as UTF-16 comes to the editor as its
    // text, comments and all, as any deck's does.
    void aUtf16DeckComesToTheEditorAsItsText()
    {
        Window w;
        ScratchFolder folder;
        const QString text = QStringLiteral("# ours\n") + QString::fromUtf8(numberedLines("Card", 9))
                             + QStringLiteral("K\u00fcss mich\n[suggestion cards]\nA walk\nA song\n");
        QByteArray file("\xFF\xFE");
        for (QChar c : text)
            file += char(c.unicode() & 0xff) + QByteArray(1, char(c.unicode() >> 8));
        QVERIFY(folder.write(QStringLiteral("ours.velarine"), file));
        FileDialogAnswerer files({folder.path(QStringLiteral("ours.velarine"))});
        w.window.findChild<QAction *>(QStringLiteral("openDeckItem"))->trigger();
        QTRY_VERIFY(w.state().nextPool.has_value());
        QCOMPARE(openEditor(w)->deckText(), text.toUtf8());
    }

    // Ten cards typed with the keyboard alone, put in use: the game under way
    // keeps its cards, the next shuffle deals from the typed ones.
    void typedCardsAreDealtFromTheNextShuffle()
    {
        Window w;
        w.click(QStringLiteral("Command1"));
        w.click(QStringLiteral("imgButton1"));
        const QString onShow = cardOnTheTable(w);
        DeckEditor *editor = openEditor(w);
        QPlainTextEdit *text = textOf(editor);
        QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(text, Qt::Key_Delete);
        QTest::keyClicks(text, QStringLiteral("[game cards]"));
        for (int card = 1; card <= 10; ++card) {
            QTest::keyClick(text, Qt::Key_Return);
            QTest::keyClicks(
                text, QStringLiteral("Typed %1%2").arg(card).arg(card == 3 ? QStringLiteral(" {0:30}") : QString()));
        }
        QVERIFY(buttonOf(editor, "useCardsButton")->isEnabled());
        // Tab leaves the text for the status line, then the first button: Space presses it.
        QTest::keyClick(text, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), buttonOf(editor, "useCardsButton"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);

        QVERIFY(w.state().nextPool.has_value());
        QCOMPARE(w.state().nextPool->size(), 10);
        QCOMPARE(w.state().nextPool->card(3), (GameCard{QStringLiteral("Typed 3"), 30}));
        QCOMPARE(cardOnTheTable(w), onShow);
        w.window.findChild<QAction *>(QStringLiteral("mnuNewGame"))->trigger();
        w.click(QStringLiteral("Command1"));
        w.click(QStringLiteral("imgButton1"));
        QVERIFY2(cardOnTheTable(w).startsWith(QLatin1String("Typed ")), qPrintable(cardOnTheTable(w)));
        QCOMPARE(w.state().pool.size(), 10);
    }

    // Levels written in the editor come to the Levels submenu, and the editor
    // opened again shows them as they were written.
    void levelsWrittenInTheEditorStay()
    {
        Window w;
        DeckEditor *editor = openEditor(w);
        const QByteArray written = "[game cards: gentle]\n" + numberedLines("Gentle", 5) + "[game cards: hot]\n"
                                   + numberedLines("Hot", 5)
                                   + "[game cards]\nAlways\n[suggestion cards]\nA walk\nA song\n";
        textOf(editor)->setPlainText(QString::fromUtf8(written));
        QVERIFY(buttonOf(editor, "useCardsButton")->isEnabled());
        buttonOf(editor, "useCardsButton")->click();

        QVERIFY(w.state().nextPool.has_value());
        QCOMPARE(w.state().nextPool->levels(), (QStringList{QStringLiteral("gentle"), QStringLiteral("hot")}));
        QCOMPARE(w.state().nextPool->card(6).level, 2);
        const auto *levels = w.window.findChild<QMenu *>(QStringLiteral("levelsMenu"));
        QVERIFY(levels->menuAction()->isVisible());
        QVERIFY(levels->findChild<QAction *>(QStringLiteral("levelItem2")));
        {
            QuestionAnswerer question{QMessageBox::Discard}; // no file holds them: it may ask
            editor->close();
        }
        QCOMPARE(openEditor(w)->deckText(), written);
    }

    // Closing with changes no file holds asks; Cancel keeps the window and
    // its text, Discard closes it, Save closes it once the file is written.
    // A save that is cancelled in the file dialog, or that fails, keeps the
    // window and its text, as Cancel does.
    void unsavedChangesAreAskedAbout_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("file"); // chosen in the file dialog; empty cancels it
        QTest::addColumn<bool>("closes");
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << "kept.velarine" << false;
        QTest::newRow("discard") << int(QMessageBox::Discard) << "kept.velarine" << true;
        QTest::newRow("save") << int(QMessageBox::Save) << "kept.velarine" << true;
        QTest::newRow("save, the file dialog cancelled") << int(QMessageBox::Save) << "" << false;
        QTest::newRow("save to a named pipe, which fails") << int(QMessageBox::Save) << "pipe.velarine" << false;
    }

    void unsavedChangesAreAskedAbout()
    {
        QFETCH(int, answer);
        QFETCH(QString, file);
        QFETCH(bool, closes);
        Window w;
        ScratchFolder folder;
        QCOMPARE(::mkfifo(QFile::encodeName(folder.path(QStringLiteral("pipe.velarine"))).constData(), 0600), 0);
        DeckEditor *editor = openEditor(w);
        QTest::keyClicks(textOf(editor), QStringLiteral("A line of ours"));
        const QByteArray typed = editor->deckText();
        QPointer<DeckEditor> open(editor);
        QuestionAnswerer question{QMessageBox::StandardButton(answer)};
        FileDialogAnswerer files({file.isEmpty() ? QString() : folder.path(file)});
        buttonOf(editor, "closeButton")->click();
        QCOMPARE(
            question.questions,
            QStringList{"The cards have changes that are not saved in a file.\n\nSave them before the window closes?"});
        QCOMPARE(open && open->isVisible(), !closes);
        if (open)
            QCOMPARE(open->deckText(), typed);
        QCOMPARE(files.messages.size(), file == QLatin1String("pipe.velarine") ? 1 : 0); // why the save failed
        if (answer == QMessageBox::Save && closes) {
            QFile saved(folder.path(QStringLiteral("kept.velarine")));
            QVERIFY(saved.open(QIODevice::ReadOnly));
            QCOMPARE(saved.readAll(), typed);
        }
    }

    // A text as it was opened, or as it was last saved, closes without a question.
    void savedOrUntouchedTextClosesAtOnce()
    {
        Window w;
        ScratchFolder folder;
        DeckEditor *editor = openEditor(w);
        QuestionAnswerer question{QMessageBox::Cancel};
        QVERIFY(editor->close());
        editor = openEditor(w);
        QTest::keyClicks(textOf(editor), QStringLiteral("# a comment"));
        FileDialogAnswerer files({folder.path(QStringLiteral("ours"))});
        buttonOf(editor, "saveAsButton")->click();
        QCOMPARE(files.dialogs.size(), 1);
        QVERIFY(QFile::exists(folder.path(QStringLiteral("ours.velarine"))));
        QVERIFY(editor->close());
        QVERIFY(question.questions.isEmpty());
    }

    // Exit with unsaved cards asks too; Cancel keeps the program open.
    // The same with Save whose file dialog is cancelled, or whose save fails.
    void exitAsksAboutUnsavedCards_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("file");
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << QString();
        QTest::newRow("save, the file dialog cancelled") << int(QMessageBox::Save) << QString();
        QTest::newRow("save to a named pipe, which fails") << int(QMessageBox::Save) << "pipe.velarine";
    }

    void exitAsksAboutUnsavedCards()
    {
        QFETCH(int, answer);
        QFETCH(QString, file);
        Window w;
        ScratchFolder folder;
        QCOMPARE(::mkfifo(QFile::encodeName(folder.path(QStringLiteral("pipe.velarine"))).constData(), 0600), 0);
        DeckEditor *editor = openEditor(w);
        QTest::keyClicks(textOf(editor), QStringLiteral("A line of ours"));
        const QByteArray typed = editor->deckText();
        QuestionAnswerer question{QMessageBox::StandardButton(answer)};
        FileDialogAnswerer files({file.isEmpty() ? QString() : folder.path(file)});
        w.window.findChild<QAction *>(QStringLiteral("mnuExit"))->trigger();
        QCOMPARE(question.questions.size(), 1);
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->deckText(), typed);
        QVERIFY(w.window.isVisible());
    }

    // Section headers (a level's too), comments and times each in their own
    // look; the cards and a suggestion card's braces as they are.
    void highlightingTellsTheLinesApart_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("look");
        QTest::newRow("a comment") << 0 << 0 << 9 << "italic";
        QTest::newRow("a section") << 1 << 0 << 12 << "bold";
        QTest::newRow("a card") << 2 << 0 << 0 << "";
        QTest::newRow("a time") << 3 << 5 << 6 << "coloured";
        QTest::newRow("a suggestion card's braces") << 5 << 0 << 0 << "";
        QTest::newRow("a level's header") << 6 << 0 << 18 << "bold";
        QTest::newRow("a time under a level's header") << 7 << 4 << 6 << "coloured";
        QTest::newRow("an Arabic comment, upright") << 8 << 0 << 12 << "coloured";
    }

    void highlightingTellsTheLinesApart()
    {
        QFETCH(int, line);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, look);
        Window w;
        DeckEditor *editor = openEditor(w);
        textOf(editor)->setPlainText(
            QStringLiteral("# comment\n[game cards]\nKiss\nHold {3:00}\n[suggestion cards]\nA walk {1:00}\n"
                           "[game cards: warm]\nHug {0:30}\n# تعليق قصير\n"));
        const QTextBlock block = textOf(editor)->document()->findBlockByNumber(line);
        const QList<QTextLayout::FormatRange> formats = block.layout()->formats();
        if (look.isEmpty()) {
            QVERIFY(formats.isEmpty());
            return;
        }
        QCOMPARE(formats.size(), 1);
        QCOMPARE(formats[0].start, start);
        QCOMPARE(formats[0].length, length);
        QCOMPARE(formats[0].format.fontItalic(), look == QLatin1String("italic"));
        QCOMPARE(formats[0].format.fontWeight() == QFont::Bold, look == QLatin1String("bold"));
        QVERIFY(formats[0].format.foreground().color() != textOf(editor)->palette().text().color());
    }
};

QTEST_MAIN(TestDeckEditor)
#include "tst_deck_editor.moc"
