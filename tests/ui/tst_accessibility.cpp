/*
 * Checks what a screen reader gets from the main window, the players' names dialog and the splash.
 * Each element a player uses or reads must have the expected role, name, description and
 * visibility, and pictures that only decorate must stay silent. The accessible press action must
 * reach the same handlers a mouse click reaches, and be refused where a click would be. Each test
 * builds its own Window fixture and finds elements by object name. It then either calls the game
 * handlers directly or presses through the action interface. Such a press takes effect only once
 * the event loop runs, which is why the checks after it wait with QTRY_ or qWait.
 */
#include "main_window_fixture.h"
#include "message_catcher.h"
#include "program_facts.h"

#include "app/application.h"
#include "game/texts.h"
#include "ui/dialogs/player_names_dialog.h"
#include "ui/dialogs/splash_window.h"
#include "ui/main_window/accessible_elements.h"

#include <QAccessible>
#include <QDialog>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

using namespace velarine;
using namespace velarine::testing;

namespace {

QAccessibleInterface *accessible(QObject *object)
{
    // qFatal ends the whole run, not just the current test, when there is no interface, so every
    // caller can use the result without checking for null.
    QAccessibleInterface *found = QAccessible::queryAccessibleInterface(object);
    if (!found)
        qFatal("%s has no accessible interface", qPrintable(object->objectName()));
    return found;
}

QAccessibleInterface *accessible(const Window &w, const char *name)
{
    return accessible(w.element(QString::fromLatin1(name)));
}

// Whether a screen reader walking down from the window meets the object.
bool reachable(QAccessibleInterface *from, QObject *object)
{
    // Searches the accessible tree depth first from the given interface. The object counts as
    // found only if a chain of child() calls leads to it, so an element its parent does not list
    // stays unreachable even though it has an interface of its own.
    if (from->object() == object)
        return true;
    for (int i = 0; i < from->childCount(); ++i) {
        // A null child is skipped instead of ending the walk, and the search stops at the first
        // branch that finds the object.
        if (QAccessibleInterface *child = from->child(i); child && reachable(child, object))
            return true;
    }
    return false;
}

QStringList actions(QAccessibleInterface *control)
{
    // An empty list means the control offers no action at all, which is what the decorative
    // pictures must give.
    return control->actionInterface() ? control->actionInterface()->actionNames() : QStringList{};
}

// A screen reader's "activate"; the click follows once the event loop runs.
void press(QAccessibleInterface *control)
{
    // A control with no action interface is left alone, so pressing a plain picture does nothing.
    if (control->actionInterface())
        control->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// The card panel's Value text is what a screen reader reads out as the card on show.
QString cardOnTheTable(const Window &w) { return accessible(w, "txtLove")->text(QAccessible::Value); }

// A dealt deck shows that the Shuffle press has taken effect.
bool shuffled(const Window &w) { return w.state().deal.isDealt(); }

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    void everyElementAPlayerUsesOrReadsIsNamed_data()
    {
        // The columns are the object name, the expected role, the accessible name, whether any
        // description is set, and whether the element is on show as the window opens. Only the
        // shuffle button and the game heart start on show.
        QTest::addColumn<QString>("element");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("described");
        QTest::addColumn<bool>("shown");
        using A = QAccessible;
        QTest::newRow("Command1") << "Command1" << A::Button << "Shuffle Cards" << true << true;
        QTest::newRow("imgButton1") << "imgButton1" << A::Button << "Reveal the next card" << true << true;
        QTest::newRow("imgSuggest1") << "imgSuggest1" << A::Button << "Reveal the next suggestion card" << true
                                     << false;
        QTest::newRow("Frame1") << "Frame1" << A::Grouping << "Timer" << false << false;
        // The timer digits and the turn label have no fixed name. Their name follows their text,
        // so it is empty until they are filled.
        QTest::newRow("Label2") << "Label2" << A::StaticText << "" << true << false;
        QTest::newRow("Label3") << "Label3" << A::StaticText << "" << true << false;
        QTest::newRow("Command3") << "Command3" << A::Button << "Start Timer" << true << false;
        QTest::newRow("lblPlayerName") << "lblPlayerName" << A::StaticText << "" << true << false;
        QTest::newRow("lblSuggest") << "lblSuggest" << A::StaticText << "Suggestion Card" << false << false;
        QTest::newRow("txtLove") << "txtLove" << A::EditableText << "Card" << true << false;
        QTest::newRow("txtInstruct") << "txtInstruct" << A::EditableText << "Instructions" << true << false;
        QTest::newRow("txtAbout") << "txtAbout" << A::EditableText << "About" << true << false;
    }

    // As the window opens: the digits and the turn label are empty until a
    // timed card or the players' names come.
    void everyElementAPlayerUsesOrReadsIsNamed()
    {
        QFETCH(QString, element);
        QFETCH(bool, shown);
        Window w;
        QAccessibleInterface *control = accessible(w.element(element));
        QTEST(control->role(), "role");
        QTEST(control->text(QAccessible::Name), "name");
        QTEST(!control->text(QAccessible::Description).isEmpty(), "described");
        // The accessible invisible flag must match the shown column, so the reader hides an
        // element exactly when the screen does.
        QCOMPARE(control->state().invisible, !shown);
        // This checks that the element can be reached from the window's own interface, and not
        // only that it has an interface.
        QVERIFY(reachable(accessible(&w.window), w.element(element)));
        QCOMPARE(w.element(element)->objectName(), element);
        // Text panels must be read-only to the reader, and their Value must equal the plain text a
        // sighted player sees.
        if (control->role() == QAccessible::EditableText) {
            QVERIFY(control->state().readOnly);
            QCOMPARE(control->text(QAccessible::Value),
                     qobject_cast<QPlainTextEdit *>(w.element(element))->toPlainText());
        }
    }

    void picturesThatOnlyDecorateAreHidden_data()
    {
        QTest::addColumn<QString>("element");
        for (const char *name : {"Image1", "Image2", "imgHeartBack", "imgHeartRead2", "imgButton2", "imgSuggest2"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    // Also those on show: the background and the heart window.
    void picturesThatOnlyDecorateAreHidden()
    {
        QFETCH(QString, element);
        Window w;
        QAccessibleInterface *picture = accessible(w.element(element));
        // Even a picture on show must be invisible to the reader, unnamed and without actions, so
        // that the reader passes over it.
        QVERIFY(picture->state().invisible);
        QCOMPARE(picture->role(), QAccessible::Graphic);
        QCOMPARE(picture->text(QAccessible::Name), QString());
        QVERIFY(actions(picture).isEmpty());
    }

    void pressingTheHeartDrawsTheNextCardAsAClickDoes()
    {
        // The catcher takes each message box so that the test can count the boxes and compare
        // their text.
        MessageCatcher messages;
        Window w;
        QAccessibleInterface *heart = accessible(w, "imgButton1");
        QAccessibleInterface *card = accessible(w, "txtLove");
        QCOMPARE(actions(heart), QStringList{QAccessibleActionInterface::pressAction()});

        // A press before any shuffle brings up the shuffle-first message and leaves the card panel
        // hidden.
        press(heart);
        QTRY_COMPARE(messages.seen.size(), 1);
        // The message is compared after each carriage return is turned into a newline.
        QCOMPARE(messages.seen[0].text, QString(texts::shuffleFirst()).replace('\r', '\n'));
        QVERIFY(card->state().invisible);

        press(accessible(w, "Command1"));
        QTRY_VERIFY(shuffled(w));
        press(heart);
        // The first reveal after a shuffle takes drawCounter to 2 and shows the card at deal index
        // 1. Each further press adds one and moves to the next index, for example 3 and index 2.
        QTRY_COMPARE(w.state().deal.drawCounter(), 2);
        QVERIFY(!card->state().invisible);
        const GameState &state = w.state();
        QCOMPARE(cardOnTheTable(w), state.pool[state.deal.cardAt(1)]);

        press(heart);
        QTRY_COMPARE(w.state().deal.drawCounter(), 3);
        QCOMPARE(cardOnTheTable(w), state.pool[state.deal.cardAt(2)]);
        // Still just one box: presses made after the shuffle raise no message.
        QCOMPARE(messages.seen.size(), 1);
    }

    void theFocusedHeartIsHeardAsAButton_data()
    {
        QTest::addColumn<bool>("suggestions");
        QTest::addColumn<QString>("heart");
        QTest::addColumn<QString>("name");
        QTest::newRow("game cards") << false << "imgButton1"
                                    << "Reveal the next card";
        QTest::newRow("suggestion cards") << true << "imgSuggest1"
                                          << "Reveal the next suggestion card";
    }

    // Tab takes the screen reader to the heart, which it reads as "Reveal the
    // next card, button", one it can press. (The focus event itself goes out
    // only through a platform with accessibility: e2e_accessibility hears it.)
    void theFocusedHeartIsHeardAsAButton()
    {
        QFETCH(bool, suggestions);
        QFETCH(QString, heart);
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        // With suggestion cards chosen, imgSuggest1 stands where the game heart stood, and Tab
        // must land on it instead.
        if (suggestions)
            w.handlers().onSuggestionCardsChosen();
        // The key goes to the focus window, as a real key would, and a single Tab from the
        // window's start must reach the heart.
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.element(heart));
        QAccessibleInterface *control = accessible(w.element(heart));
        QTEST(control->text(QAccessible::Name), "name");
        QCOMPARE(control->role(), QAccessible::Button);
        QVERIFY(control->state().focusable);
        QVERIFY(control->state().focused);
        QCOMPARE(actions(control), QStringList{QAccessibleActionInterface::pressAction()});
    }

    // While its pressed picture shows, the heart is still the one button the
    // screen reader is on, focused and on show; only its press waits, as a
    // click on the pressed picture does nothing.
    void theHeartStaysTheFocusedButtonThroughItsPress()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        // The shuffle comes first, so that the heart's press draws a card and starts its press
        // animation.
        w.handlers().onShuffleClick();
        w.element("imgButton1")->setFocus(Qt::TabFocusReason);
        QAccessibleInterface *heart = accessible(w, "imgButton1");
        bool pressedIn = false;
        QAccessible::State during;
        int numAfterPressDuring = 0;
        // Connected after the window's own handler: this runs once the pressed picture shows.
        QObject::connect(w.window.findChild<QTimer *>("timButton1"), &QTimer::timeout, &w.window, [&] {
            // This runs inside the pressed-picture phase. It records whether imgButton2 shows and
            // what the heart's accessible state is. It then presses again and lets 20 ms of events
            // run. The count read afterwards must still be 2, so that second press changed
            // nothing.
            pressedIn = !w.element("imgButton2")->isHidden();
            during = heart->state();
            press(heart);
            QTest::qWait(20);
            numAfterPressDuring = w.state().deal.drawCounter();
        });
        // The first press draws, taking the count to 2, and starts the timButton1 timer whose
        // timeout runs the lambda above.
        press(heart);
        QTRY_VERIFY(pressedIn);
        QVERIFY(!during.invisible);
        QVERIFY(during.focused);
        QCOMPARE(heart->role(), QAccessible::Button);
        QCOMPARE(numAfterPressDuring, 2);
        // After the pressed picture goes away, the count is still 2 and focus stays on imgButton1.
        QTRY_VERIFY(w.element("imgButton2")->isHidden());
        QCOMPARE(w.state().deal.drawCounter(), 2);
        QCOMPARE(QApplication::focusWidget(), w.element("imgButton1"));
    }

    // Where the mouse cannot click, neither can a screen reader: on a hidden
    // heart, or behind a modal window.
    void thePressReachesNoHeartAClickCannotReach()
    {
        Window w;
        w.handlers().onShuffleClick();
        // With game cards in use, imgSuggest1 is hidden, so pressing it must not bring up the card
        // panel.
        press(accessible(w, "imgSuggest1"));
        QTest::qWait(20);
        QVERIFY(w.element("txtLove")->isHidden());

        // An application-modal dialog blocks input to the main window, and the heart's accessible
        // press must be blocked as well. The count stays at its post-shuffle value of 0.
        QDialog modal;
        modal.setWindowModality(Qt::ApplicationModal);
        modal.show();
        QVERIFY(QTest::qWaitForWindowExposed(&modal));
        press(accessible(w, "imgButton1"));
        QTest::qWait(20);
        QCOMPARE(w.state().deal.drawCounter(), 0);

        modal.close();
        press(accessible(w, "imgButton1"));
        // Once the dialog closes, the same press draws and the count reaches 2.
        QTRY_COMPARE(w.state().deal.drawCounter(), 2);
    }

    void digitsReadAsWords_data()
    {
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<QString>("spoken");
        // Each row pairs the digits as the labels show them with the words they are read as.
        // Leading zeros are dropped, a value of one takes the singular, and empty digits read as
        // nothing, which leaves only the joining space.
        QTest::newRow("three minutes") << "3"
                                       << "00"
                                       << "3 minutes 0 seconds";
        QTest::newRow("started") << "2"
                                 << "59"
                                 << "2 minutes 59 seconds";
        QTest::newRow("one of each") << "1"
                                     << "01"
                                     << "1 minute 1 second";
        QTest::newRow("a leading zero") << "0"
                                        << "09"
                                        << "0 minutes 9 seconds";
        QTest::newRow("thirty seconds") << "0"
                                        << "30"
                                        << "0 minutes 30 seconds";
        QTest::newRow("empty") << ""
                               << ""
                               << " ";
    }

    void digitsReadAsWords()
    {
        QFETCH(QString, minutes);
        QFETCH(QString, seconds);
        // The two spoken parts are joined by one space, just as the panel's two labels are read
        // one after the other.
        QTEST(spokenMinutes(minutes) + ' ' + spokenSeconds(seconds), "spoken");
    }

    // Read one after the other, the minutes and the seconds tell the time.
    void theTimerPanelReadsItsTimeAndTheAlarm()
    {
        Window w;
        MainWindowHandlers &game = w.handlers();
        game.onShuffleClick();
        // The loop draws until the timer panel appears, giving up at a draw count of 11. The deck
        // must yield a timed card before then, or the next check fails.
        while (w.element("Frame1")->isHidden() && w.state().deal.drawCounter() != 11)
            game.onGameHeartClick();
        QVERIFY2(!w.element("Frame1")->isHidden(), "every deck has timed cards");

        const auto time = [&] {
            return accessible(w, "Label2")->text(QAccessible::Name) + ' '
                   + accessible(w, "Label3")->text(QAccessible::Name);
        };
        // A timed card starts at either 3 minutes or 30 seconds, so a value of 60 seconds or more
        // marks the three-minute card.
        const bool threeMinutes = w.state().countdown.secondsLeft >= 60;
        QCOMPARE(time(), threeMinutes ? "3 minutes 0 seconds" : "0 minutes 30 seconds");
        game.onStartTimerClick();
        // After Start the three-minute card reads one second less, while the thirty-second card
        // still reads its full time.
        QCOMPARE(time(), threeMinutes ? "2 minutes 59 seconds" : "0 minutes 30 seconds");

        QAccessibleInterface *panel = accessible(w, "Frame1");
        QCOMPARE(panel->text(QAccessible::Name), QStringLiteral("Timer"));
        QCOMPARE(panel->text(QAccessible::Description), QString());
        // The panel gains its description only between the alarmDelay and alarmEnd ticks, and its
        // name stays Timer throughout.
        game.onTick(Timer::alarmDelay); // the red flash
        QCOMPARE(panel->text(QAccessible::Description), QStringLiteral("Time is up"));
        game.onTick(Timer::alarmEnd); // navy again
        QCOMPARE(panel->text(QAccessible::Description), QString());
    }

    void theTurnLabelReadsWhoseTurnItIs()
    {
        Window w;
        w.names.first = QStringLiteral("Ann");
        // Markup in a name must be read as literal text, tags and all.
        w.names.second = QStringLiteral("<b>Ben</b>");
        MainWindowHandlers &game = w.handlers();
        // Entering the names shows the turn label with the first player's name.
        game.turnDisplay().onNamesEntered();
        QAccessibleInterface *turn = accessible(w, "lblPlayerName");
        QCOMPARE(turn->text(QAccessible::Name), QStringLiteral("Turn: Ann"));
        QVERIFY(!turn->state().invisible);

        game.onShuffleClick();
        game.onGameHeartClick();
        // After a shuffle, the turn passes to the second player only at the second draw, and the
        // third draw gives it back.
        game.onGameHeartClick();
        QCOMPARE(turn->text(QAccessible::Name), QStringLiteral("Turn: <b>Ben</b>"));
        game.onGameHeartClick();
        QCOMPARE(turn->text(QAccessible::Name), QStringLiteral("Turn: Ann"));
    }

    void theNamesDialogIsNamed_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        QTest::newRow("txtPlayer1") << "txtPlayer1" << QAccessible::EditableText << "Player 1";
        QTest::newRow("txtPlayer2") << "txtPlayer2" << QAccessible::EditableText << "Player 2";
        QTest::newRow("cmdPlayerName") << "cmdPlayerName" << QAccessible::Button << "Ok";
        QTest::newRow("Label2") << "Label2" << QAccessible::StaticText << "Player 1 will be first when the game begins";
    }

    void theNamesDialogIsNamed()
    {
        QFETCH(QString, control);
        Window w;
        // The dialog shares the fixture's names, turn display and window registry, so it is built
        // the way the program builds it.
        PlayerNamesDialog dialog(w.names, w.handlers().turnDisplay(), w.windows);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QAccessibleInterface *window = accessible(&dialog);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Choose Players Names"));
        QAccessibleInterface *found = accessible(dialog.findChild<QWidget *>(control));
        QTEST(found->role(), "role");
        QTEST(found->text(QAccessible::Name), "name");
        // Each control must also be reachable from the dialog's own accessible interface.
        QVERIFY(reachable(window, found->object()));
    }

    void theSplashIsNamedAndPressedAsItIsClicked()
    {
        // The splash talks to the window registry through FakeWindows. The test reads that
        // object's calls list and sets its visible list.
        FakeWindows windows;
        SplashWindow splash(windows);
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        QCOMPARE(accessible(&splash)->text(QAccessible::Name), QStringLiteral("Intro"));
        QAccessibleInterface *picture = accessible(splash.findChild<QWidget *>("Image1"));
        QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("Velarine Version %1").arg(programVersion));
        QVERIFY(!picture->state().invisible);
        QCOMPARE(actions(picture), QStringList{QAccessibleActionInterface::pressAction()});

        press(picture); // ignored while the main window is not yet on show
        QTest::qWait(20);
        QVERIFY(windows.calls.isEmpty());
        // With the main window counted as on show, a press makes exactly one call, which hides the
        // splash.
        windows.visible << WindowName::main;
        press(picture);
        QTRY_COMPARE(windows.calls.size(), 1);
        QCOMPARE(windows.calls[0], (std::pair{FakeWindows::Call::hide, WindowName::splash}));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
