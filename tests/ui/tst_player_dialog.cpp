/*
 * Drives the player-names dialog through the real main window. Each test builds a Program that
 * registers both windows' factories in a WindowRegistry sharing one PlayerNames, opens the main
 * window, and reaches the dialog through the mnuChoosePlayer action as the menu would. The tests
 * check the fixed layout, centring, focus order, that Enter and Escape do nothing, the prompts for
 * empty boxes, the 20-character limit counted per visible character, the literal display of names
 * in the turn label, and how closing, reopening and greying behave. A closed window is only gone
 * after Program::destroyClosedWindows runs the pending deferred deletes, so QPointer checks come
 * after that call.
 */
#include "message_catcher.h"
#include "program_facts.h"

#include "app/application.h"
#include "app/window_registry.h"
#include "game/player_names.h"
#include "ui/dialogs/player_names_dialog.h"
#include "ui/main_window/main_window.h"
#include "ui/widgets/turn_label.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace velarine;
using namespace velarine::testing;

namespace {

// These are the prompts expected for empty boxes; when both boxes are empty, the first is asked
// before the second.
const QString askForPlayer1 = QStringLiteral("Please type a name for player1");
const QString askForPlayer2 = QStringLiteral("Please type a name for player2");

// The program's windows as main() defines them, with the main window open.
struct Program {
    // names is declared before windows, so it is constructed before the registry and destroyed
    // after it. Each factory builds and loads a new window on request.
    Program()
    {
        windows.define(WindowName::main, [this] {
            auto *window = new MainWindow(names, windows);
            window->load();
            return window;
        });
        windows.define(WindowName::playerNames, [this] {
            // The dialog factory reads mainWindow() when it runs, so the main window must be
            // defined and shown before the dialog is asked for.
            auto *dialog = new PlayerNamesDialog(names, mainWindow()->turnDisplay(), windows);
            dialog->load();
            return dialog;
        });
        windows.show(WindowName::main);
        // The menu action and keyboard tests need the main window active first. A failed QVERIFY
        // here returns from the constructor and fails the test.
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
    }

    ~Program()
    {
        // The dialog is closed before the main window. The deferred deletes are then flushed so no
        // window outlives this Program into the next test.
        windows.close(WindowName::playerNames);
        windows.close(WindowName::main);
        destroyClosedWindows();
    }

    // Runs the deferred-delete events posted so far, so objects that called deleteLater are
    // destroyed now rather than at the next event loop turn.
    static void destroyClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    MainWindow *mainWindow() const { return windows.find<MainWindow>(WindowName::main); }
    PlayerNamesDialog *dialog() const { return windows.find<PlayerNamesDialog>(WindowName::playerNames); }

    // "&Choose Player Names", as the menu chooses it.
    PlayerNamesDialog *openDialog()
    {
        // Goes through the action, so a disabled item or a refused opening leaves dialog() null.
        mainWindow()->findChild<QAction *>("mnuChoosePlayer")->trigger();
        PlayerNamesDialog *opened = dialog();
        // A missing dialog is returned as null without a warning, so tests expecting none still
        // run; a dialog that never activates only warns.
        if (opened && !QTest::qWaitForWindowActive(opened))
            qWarning("the names dialog did not become active");
        return opened;
    }

    QLabel *turnLabel() const { return mainWindow()->findChild<QLabel *>("lblPlayerName"); }

    PlayerNames names;
    WindowRegistry windows;
};

// findChild looks up by object name and gives null if the name is absent.
QLineEdit *box(QWidget *dialog, const char *name) { return dialog->findChild<QLineEdit *>(name); }
QPushButton *okButton(QWidget *dialog) { return dialog->findChild<QPushButton *>("cmdPlayerName"); }

// Keys as a keyboard or input method delivers them, one text per key:
// QTest::keyClicks cannot send text beyond ASCII.
void typeKeys(QWidget *target, const QStringList &keys)
{
    for (const QString &text : keys) {
        // Key code 0 with a text is how an input method delivers characters. Only a press is sent,
        // and the box inserts the event's text.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
        QApplication::sendEvent(target, &press);
    }
}

// One key per character code, as a keyboard sends them.
void type(QWidget *target, const QString &text)
{
    QStringList keys;
    // toUcs4 splits by code point, so an emoji's surrogate pair travels as one key while a
    // combining accent is a key of its own.
    for (const char32_t code : text.toUcs4())
        keys << QString::fromUcs4(&code, 1);
    typeKeys(target, keys);
}

void enterNames(PlayerNamesDialog *dialog, const QString &first, const QString &second)
{
    // The text is set directly, not typed. The following click moves focus to the button.
    box(dialog, "txtPlayer1")->setText(first);
    box(dialog, "txtPlayer2")->setText(second);
    QTest::mouseClick(okButton(dialog), Qt::LeftButton);
}

} // namespace

class TestPlayerDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    void looksAsDesigned()
    {
        // The expected places are those of designedNamesDialog(), at the unmirrored left-to-right
        // layout.
        Program program;
        PlayerNamesDialog *dialog = program.openDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("frmPlayer"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Choose Players Names"));
        QVERIFY(!dialog->windowIcon().isNull());
        QCOMPARE(dialog->size(), QSize(299, 113));
        // Equal minimum and maximum sizes mean the dialog cannot be resized. It has no parent, yet
        // blocks the whole application.
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        QCOMPARE(dialog->parentWidget(), nullptr);
        QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
        QCOMPARE(QApplication::activeModalWidget(), dialog);

        // Each row is name, geometry, text; both boxes start empty.
        const QList<std::tuple<const char *, QRect, QString>> controls{
            {"Label2", {3, 10, 291, 15}, "Player 1 will be first when the game begins"},
            {"lblPlayer1", {21, 44, 46, 18}, "Player 1"},
            {"txtPlayer1", {66, 40, 134, 21}, ""},
            {"lblPlayer2", {21, 82, 45, 18}, "Player 2"},
            {"txtPlayer2", {65, 78, 134, 20}, ""},
            {"cmdPlayerName", {239, 85, 53, 22}, "Ok"},
        };
        for (const auto &[name, place, text] : controls) {
            auto *control = dialog->findChild<QWidget *>(name);
            QVERIFY2(control && control->isVisible(), name);
            QCOMPARE(control->geometry(), place);
            QCOMPARE(control->property("text").toString(), text);
            // Labels must be plain text so that no entered or shown text is read as markup.
            if (auto *label = qobject_cast<QLabel *>(control))
                QCOMPARE(label->textFormat(), Qt::PlainText);
        }
        QVERIFY(dialog->findChild<QLabel *>("Label2")->alignment() & Qt::AlignHCenter);
        for (const char *name : {"txtPlayer1", "txtPlayer2"})
            QCOMPARE(box(dialog, name)->palette().color(QPalette::Base), QColor(Qt::white));
        // Neither default nor auto-default, so Return does not press Ok; enterAndEscapeDoNothing
        // relies on this.
        QVERIFY(!okButton(dialog)->isDefault());
        QVERIFY(!okButton(dialog)->autoDefault());
    }

    // Centred by its outer size, frame included, as the window system frames it.
    void opensInTheMiddleOfTheScreen()
    {
        Program program;
        PlayerNamesDialog *dialog = program.openDialog();
        const QRect screen = dialog->screen()->geometry();
        const QRect outer = dialog->frameGeometry();
        // The offscreen platform adds a frame, so centring by the outer size differs from centring
        // by the client size and the two can be told apart.
        QVERIFY2(outer.size() != dialog->size(), "the offscreen screen frames windows too");
        // For example, on an 800-px screen with a 311-px frame, (800 - 311) / 2 = 244.5 rounds to
        // 245.
        QCOMPARE(outer.x(), screen.x() + qRound((screen.width() - outer.width()) / 2.0));
        QCOMPARE(outer.y(), screen.y() + qRound((screen.height() - outer.height()) / 2.0));
    }

    void focusStartsInTheFirstBoxAndTabMovesOn()
    {
        Program program;
        PlayerNamesDialog *dialog = program.openDialog();
        QCOMPARE(QApplication::focusWidget(), box(dialog, "txtPlayer1"));
        // Tab goes from txtPlayer1 to txtPlayer2, then to Ok, then wraps back to txtPlayer1.
        for (QWidget *next :
             {static_cast<QWidget *>(box(dialog, "txtPlayer2")), static_cast<QWidget *>(okButton(dialog)),
              static_cast<QWidget *>(box(dialog, "txtPlayer1"))}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    void enterAndEscapeDoNothing_data()
    {
        QTest::addColumn<QString>("focused");
        QTest::newRow("in a box") << "txtPlayer2";
        QTest::newRow("on the button") << "cmdPlayerName";
    }

    void enterAndEscapeDoNothing()
    {
        QFETCH(QString, focused);
        Program program;
        QPointer<PlayerNamesDialog> dialog = program.openDialog();
        box(dialog, "txtPlayer1")->setText(QStringLiteral("Ann"));
        box(dialog, "txtPlayer2")->setText(QStringLiteral("Ben"));
        auto *target = dialog->findChild<QWidget *>(focused);
        target->setFocus();
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            QTest::keyClick(target, key);
            // Deferred deletes are flushed after each key, so a close by deleteLater would clear
            // the QPointer and fail here.
            Program::destroyClosedWindows();
            QVERIFY2(dialog && dialog->isVisible(), qPrintable(QKeySequence(key).toString()));
        }
        // names.first is still empty because nothing stored the typed Ann.
        QVERIFY2(program.names.first.isEmpty(), "Ok was not clicked");
    }

    void okAsksForMissingNamesAndStaysOpen_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QString>("focusEndsIn");
        // With both boxes empty both prompts appear, and focus ends in txtPlayer2, the box named
        // by the last prompt.
        QTest::newRow("both missing") << ""
                                      << "" << QStringList{askForPlayer1, askForPlayer2} << "txtPlayer2";
        QTest::newRow("first missing") << ""
                                       << "Ben" << QStringList{askForPlayer1} << "txtPlayer1";
        QTest::newRow("second missing") << "Ann"
                                        << "" << QStringList{askForPlayer2} << "txtPlayer2";
    }

    void okAsksForMissingNamesAndStaysOpen()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        Program program;
        PlayerNamesDialog *dialog = program.openDialog();
        // Created after the dialog opens, so it records only the boxes raised by the click.
        MessageCatcher messages;
        enterNames(dialog, first, second); // the click puts the focus on the button
        QStringList asked;
        for (const MessageCatcher::Seen &seen : messages.seen) {
            asked << seen.text;
            // Every prompt carries the version title and a single button.
            QCOMPARE(seen.title, QStringLiteral("Velarine Version %1").arg(programVersion));
            QCOMPARE(seen.buttons, 1);
        }
        QTEST(asked, "asked");
        // The registry still holds this same dialog, not a new one.
        QCOMPARE(program.dialog(), dialog);
        QVERIFY(dialog->isVisible());
        QTEST(dialog->focusWidget()->objectName(), "focusEndsIn");
        // The message boxes took activation, so the test activates the dialog itself before
        // comparing focus.
        dialog->activateWindow(); // as the window system does once the last box is gone
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QCOMPARE(QApplication::focusWidget(), dialog->focusWidget());
        // The entered texts are already stored even when one is empty (in "second missing",
        // names.first is Ann), yet the turn label stays hidden.
        QCOMPARE(program.names.first, first);
        QCOMPARE(program.names.second, second);
        QVERIFY(!program.turnLabel()->isVisible());
    }

    void boxesHoldTwentyCharactersAsAPersonCountsThem_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        // smile is one code point in two UTF-16 units; e is a letter plus a combining accent, two
        // code points counted as one character.
        const QString smile = QStringLiteral("\U0001F600");
        const QString e = QStringLiteral("e\u0301");
        const QString nineteen = QStringLiteral("abcdefghijklmnopqrs");
        QStringList accented;
        // Twenty accented letters take forty keys. The two plain e keys after them are refused.
        for (int i = 0; i < 20; ++i)
            accented << QStringLiteral("e") << QStringLiteral("\u0301");
        QTest::newRow("letters") << QStringList(25, QStringLiteral("a")) << QString() << QString(20, QLatin1Char('a'));
        QTest::newRow("emoji") << QStringList(25, smile) << QString() << smile.repeated(20);
        QTest::newRow("accents typed after their letters")
            << accented + QStringList{"e", "e"} << QString() << e.repeated(20);
        // The second key brings two emoji but only one fits after nineteen letters, making 20;
        // half an emoji is never kept.
        QTest::newRow("an emoji never halved") << QStringList{nineteen, smile + smile} << QString() << nineteen + smile;
        // After the typed A, the CR LF pair, the tab and the final LF each become one space: "Ann
        // Marie Lou ".
        QTest::newRow("pasted lines") << QStringList{"A"} << QStringLiteral("nn\r\nMarie\tLou\n") << "Ann Marie Lou ";
        QTest::newRow("pasted past the limit")
            << QStringList{nineteen} << QStringLiteral("\U0001F600xyz") << nineteen + smile;
    }

    // Typed with key events, pasted from the clipboard.
    void boxesHoldTwentyCharactersAsAPersonCountsThem()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, pasted);
        Program program;
        PlayerNamesDialog *dialog = program.openDialog();
        QLineEdit *first = box(dialog, "txtPlayer1");
        typeKeys(first, keys);
        // Pastes with Ctrl+V only in rows that have clipboard text.
        if (!pasted.isEmpty()) {
            QApplication::clipboard()->setText(pasted);
            QTest::keyClick(first, Qt::Key_V, Qt::ControlModifier);
        }
        QTEST(first->text(), "kept");
    }

    void namesShowLiterallyInTheTurnLabel_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("bold markup") << "<b>x</b>";
        QTest::newRow("an image") << "<img src=\"x.png\">";
        QTest::newRow("a link") << "<a href=\"x\">y</a>";
        QTest::newRow("entities") << "&amp; &lt;";
        QTest::newRow("ampersands") << "Ann & Ben &&";
        QTest::newRow("right to left") << QStringLiteral("\u0645\u0631\u064A\u0645 \u05E9\u05E8\u05D4");
        QTest::newRow("bidi override") << QStringLiteral("\u202Eevil");
        QTest::newRow("emoji") << QStringLiteral("\U0001F600\u2764\uFE0F\U0001F469\u200D\U0001F469\u200D\U0001F467");
        QTest::newRow("blanks") << "   ";
        QTest::newRow("twenty wide letters") << "WWWWWWWWWWWWWWWWWWWW";
        QTest::newRow("twenty narrow letters") << "iiiiiiiiiiiiiiiiiiii";
    }

    // As entered, and again on the player's card after the partner's.
    void namesShowLiterallyInTheTurnLabel()
    {
        QFETCH(QString, name);
        Program program;
        PlayerNamesDialog *dialog = program.openDialog();
        // A QPointer is kept to prove below that the dialog is destroyed after Ok.
        QPointer<PlayerNamesDialog> guard(dialog);
        // Typed key by key so the box's input rules apply, unlike setText.
        type(box(dialog, "txtPlayer1"), name);
        type(box(dialog, "txtPlayer2"), QStringLiteral("Ben"));
        QTest::mouseClick(okButton(dialog), Qt::LeftButton);
        QCOMPARE(program.names.first, name);
        QVERIFY2(!program.dialog(), "the dialog closes");
        Program::destroyClosedWindows();
        QVERIFY(guard.isNull());

        QLabel *label = program.turnLabel();
        // The name must be plain text, fit whole in the label's contents, not push the label past
        // the left edge, and keep a font of at least 9 points.
        const auto showsTheWholeName = [&] {
            QVERIFY(label->isVisible());
            QCOMPARE(label->text(), name);
            QCOMPARE(label->textFormat(), Qt::PlainText);
            const int textWidth = label->fontMetrics().horizontalAdvance(name);
            QVERIFY2(label->contentsRect().width() >= textWidth,
                     qPrintable(QStringLiteral("%1 px for %2 px").arg(label->contentsRect().width()).arg(textWidth)));
            QVERIFY(label->x() >= 0);
            QVERIFY2(label->font().pointSizeF() >= 9, qPrintable(QString::number(label->font().pointSizeF())));
        };
        showsTheWholeName();
        // After Command1 and two heart clicks the label shows the second player, Ben; the third
        // heart click brings the first name back.
        QTest::mouseClick(program.mainWindow()->findChild<QWidget *>("Command1"), Qt::LeftButton);
        auto *heart = program.mainWindow()->findChild<QWidget *>("imgButton1");
        QTest::mouseClick(heart, Qt::LeftButton);
        QTest::mouseClick(heart, Qt::LeftButton);
        QCOMPARE(label->text(), QStringLiteral("Ben"));
        // A short name returns the label to its designed box, so fitting a long name does not
        // persist.
        QCOMPARE(label->geometry(), QRect(30, 193, 123, 23)); // a short name in the designed box
        QTest::mouseClick(heart, Qt::LeftButton);
        showsTheWholeName();
    }

    void closingByTheTitleBarChangesNothing()
    {
        Program program;
        // The first opening stores Ann and Ben with Ok. The second opening is then closed by the
        // title bar with other names typed in.
        enterNames(program.openDialog(), QStringLiteral("Ann"), QStringLiteral("Ben"));
        PlayerNamesDialog *dialog = program.openDialog();
        QPointer<PlayerNamesDialog> guard(dialog);
        box(dialog, "txtPlayer1")->setText(QStringLiteral("Cleo"));
        box(dialog, "txtPlayer2")->setText(QStringLiteral("Dan"));

        // Closing the window handle stands for the window system's close request, not the dialog's
        // own close().
        dialog->windowHandle()->close(); // as the window system asks
        QVERIFY(!program.dialog());
        Program::destroyClosedWindows();
        QVERIFY(guard.isNull());
        // Neither the stored names nor the turn label take Cleo or Dan.
        QCOMPARE(program.names.first, QStringLiteral("Ann"));
        QCOMPARE(program.names.second, QStringLiteral("Ben"));
        QCOMPARE(program.turnLabel()->text(), QStringLiteral("Ann"));
        QVERIFY(program.turnLabel()->isVisible());
    }

    void everyOpeningBuildsAFreshDialog()
    {
        Program program;
        PlayerNamesDialog *first = program.openDialog();
        QPointer<PlayerNamesDialog> guard(first);
        box(first, "txtPlayer1")->setText(QStringLiteral("Ann"));
        // Ok closes and deletes the first dialog, as the QPointer check shows.
        enterNames(first, QStringLiteral("Ann"), QStringLiteral("Ben"));
        Program::destroyClosedWindows();
        QVERIFY(guard.isNull());

        PlayerNamesDialog *second = program.openDialog();
        QVERIFY(second);
        // Though Ann and Ben are stored, the new dialog starts with empty boxes and focus in the
        // first one.
        QVERIFY(box(second, "txtPlayer1")->text().isEmpty());
        QVERIFY(box(second, "txtPlayer2")->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), box(second, "txtPlayer1"));
    }

    void theProgramsCloseTakesTheDialogAlong_data()
    {
        QTest::addColumn<bool>("hidden");
        QTest::newRow("shown") << false;
        QTest::newRow("open but hidden") << true;
    }

    void theProgramsCloseTakesTheDialogAlong()
    {
        QFETCH(bool, hidden);
        Program program;
        enterNames(program.openDialog(), QStringLiteral("Ann"), QStringLiteral("Ben"));
        QPointer<PlayerNamesDialog> dialog(program.openDialog());
        if (hidden)
            program.windows.hide(WindowName::playerNames);

        program.windows.close(WindowName::playerNames);
        // A second close of an already closed dialog does nothing.
        program.windows.close(WindowName::playerNames); // a second request does nothing
        Program::destroyClosedWindows();
        QVERIFY(dialog.isNull());
        // After closing, the dialog is neither visible nor left as the modal widget, even when it
        // was hidden first.
        QVERIFY(!program.windows.isVisible(WindowName::playerNames));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(program.names.first, QStringLiteral("Ann"));
    }

    void theMenuItemIsGreyedDuringADeck()
    {
        Program program;
        auto *item = program.mainWindow()->findChild<QAction *>("mnuChoosePlayer");
        auto *heart = program.mainWindow()->findChild<QWidget *>("imgButton1");
        // After Command1 and one heart click the menu item is disabled.
        QTest::mouseClick(program.mainWindow()->findChild<QWidget *>("Command1"), Qt::LeftButton);
        QTest::mouseClick(heart, Qt::LeftButton);
        QVERIFY(!item->isEnabled());
        // Triggering the disabled action opens no dialog.
        item->trigger();
        QVERIFY2(!program.dialog(), "a greyed item opens nothing");
    }
};

QTEST_MAIN(TestPlayerDialog)
#include "tst_player_dialog.moc"
