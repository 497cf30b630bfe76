// A whole game with the keyboard alone: Tab reaches the heart on show and
// the card panel, Space and Enter click the heart as the mouse does, and the
// player keeps their place through the press animation, a change of card set
// and a message.
#include "main_window_fixture.h"

#include "app/application.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

using namespace velarine;
using namespace velarine::testing;

namespace {

// The board a player sees when the keys are pressed, reached by play.
enum class Board {
    unshuffled,
    shuffled,
    untimedCard,
    timedCard,
    helpOverCard,
    finished,
    suggestions,
    suggestionCard
};
// Whether Space is pressed on the heart before a menu is used, and when.
enum class Press {
    none,
    beforeTheMenu,
    whileTheMenuOpens
};

QString focused()
{
    const QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

// Pressed and let go, as the window system delivers keys: to the window with
// the focus, and there to its focus widget.
void type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWindow *window = QGuiApplication::focusWindow();
    QVERIFY(window);
    QTest::keyClick(window, Qt::Key(key), modifiers);
}

// A key's own event, straight to the focus widget: a held key's repeats.
void send(QEvent::Type type, int key, bool autoRepeat)
{
    QKeyEvent event(type, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QString(), autoRepeat);
    QApplication::sendEvent(QApplication::focusWidget(), &event);
}

bool isShown(const Window &w, const char *element) { return !w.element(QLatin1String(element))->isHidden(); }

// Neither pressed picture stands over its heart.
bool atRest(const Window &w) { return !isShown(w, "imgButton2") && !isShown(w, "imgSuggest2"); }

// Both hearts at rest and the press animation's timers off.
bool quiet(const Window &w)
{
    for (const char *timer : {"timButton1", "timButton2"}) {
        if (w.window.findChild<QTimer *>(QLatin1String(timer))->isActive())
            return false;
    }
    return atRest(w);
}

void drawUntil(Window &w, const std::function<bool()> &found)
{
    for (int card = 0; card < 10 && !found(); ++card)
        w.handlers().onGameHeartClick();
}

void reach(Window &w, Board board)
{
    MainWindowHandlers &play = w.handlers();
    if (board != Board::unshuffled && board != Board::suggestions && board != Board::suggestionCard)
        play.onShuffleClick();
    switch (board) {
    case Board::unshuffled:
    case Board::shuffled: break;
    case Board::untimedCard:
        drawUntil(w, [&] { return w.state().deal.drawCounter() > 1 && !isShown(w, "Frame1"); });
        break;
    case Board::timedCard: drawUntil(w, [&] { return isShown(w, "Frame1"); }); break;
    case Board::helpOverCard:
        drawUntil(w, [&] { return w.state().deal.drawCounter() > 1 && !isShown(w, "Frame1"); });
        play.onInstructionsChosen();
        break;
    case Board::finished: drawUntil(w, [] { return false; }); break;
    case Board::suggestionCard:
        play.onSuggestionCardsChosen();
        play.onShuffleClick();
        play.onSuggestionHeartClick();
        break;
    case Board::suggestions: play.onSuggestionCardsChosen(); break;
    }
    QTRY_VERIFY(quiet(w));
}

void focusOn(const Window &w, const QString &element)
{
    w.element(element)->setFocus(Qt::TabFocusReason);
    QCOMPARE(focused(), element);
}

} // namespace

Q_DECLARE_METATYPE(Board)
Q_DECLARE_METATYPE(Press)

class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    void tabGoesRoundWhatIsOnShow_data()
    {
        QTest::addColumn<Board>("board");
        QTest::addColumn<QStringList>("round");
        QTest::newRow("at start") << Board::unshuffled << QStringList{"Command1", "imgButton1"};
        QTest::newRow("an untimed card") << Board::untimedCard << QStringList{"Command1", "imgButton1", "txtLove"};
        QTest::newRow("a timed card") << Board::timedCard
                                      << QStringList{"Command1", "Command3", "imgButton1", "txtLove"};
        QTest::newRow("the instructions over a card")
            << Board::helpOverCard << QStringList{"Command1", "imgButton1", "txtInstruct"};
        QTest::newRow("suggestion cards") << Board::suggestions << QStringList{"Command1", "imgSuggest1"};
        QTest::newRow("a suggestion card")
            << Board::suggestionCard << QStringList{"Command1", "imgSuggest1", "txtLove"};
    }

    // Forward with Tab and back with Shift+Tab, from "Shuffle Cards", which
    // has the focus when the window opens.
    void tabGoesRoundWhatIsOnShow()
    {
        QFETCH(Board, board);
        QFETCH(QStringList, round);
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QCOMPARE(focused(), QStringLiteral("Command1"));
        reach(w, board);
        focusOn(w, QStringLiteral("Command1"));
        for (int i = 1; i <= round.size(); ++i) {
            type(Qt::Key_Tab);
            QCOMPARE(focused(), round[i % round.size()]);
        }
        for (int i = round.size() - 1; i >= 0; --i) {
            type(Qt::Key_Tab, Qt::ShiftModifier);
            QCOMPARE(focused(), round[i]);
        }
    }

    void spaceOrEnterOnTheHeartIsAClick_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers();
        QTest::newRow("Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
        QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
    }

    // One card per key, with the press animation of a click, and the player
    // stays on the heart while its pressed picture shows.
    void spaceOrEnterOnTheHeartIsAClick()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        type(Qt::Key_Space); // on "Shuffle Cards"
        QVERIFY(w.state().deal.isDealt());
        type(Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("imgButton1"));

        type(key, modifiers);
        QCOMPARE(w.state().deal.drawCounter(), 2);
        QCOMPARE(qobject_cast<QPlainTextEdit *>(w.element("txtLove"))->toPlainText(),
                 w.state().pool[w.state().deal.cardAt(1)]);
        QTRY_VERIFY(isShown(w, "imgButton2"));
        QCOMPARE(focused(), QStringLiteral("imgButton1"));
        QTRY_VERIFY(isShown(w, "imgButton1") && atRest(w));
        QCOMPARE(focused(), QStringLiteral("imgButton1"));
        type(key, modifiers);
        QCOMPARE(w.state().deal.drawCounter(), 3);
    }

    // The key's repeats count for nothing, also those that come while the
    // pressed picture shows; the click comes with the release.
    void aHeldKeyRevealsOneCard()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        reach(w, Board::untimedCard);
        focusOn(w, QStringLiteral("imgButton1"));
        const int before = w.state().deal.drawCounter();

        send(QEvent::KeyPress, Qt::Key_Space, false);
        for (int repeat = 0; repeat < 8; ++repeat) {
            QTest::qWait(30);
            send(QEvent::KeyRelease, Qt::Key_Space, true);
            send(QEvent::KeyPress, Qt::Key_Space, true);
        }
        QCOMPARE(w.state().deal.drawCounter(), before);
        send(QEvent::KeyRelease, Qt::Key_Space, false);
        QCOMPARE(w.state().deal.drawCounter(), before + 1);
        QTest::qWait(250);
        QCOMPARE(w.state().deal.drawCounter(), before + 1);
    }

    void aClickKeyWithAModifierRevealsNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Shift+Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("Ctrl+Enter on the keypad")
            << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::KeypadModifier);
    }

    // With Ctrl, Alt or Shift a key means something else: the heart is not
    // pressed, not even by its animation, and the player stays on it.
    void aClickKeyWithAModifierRevealsNothing()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        reach(w, Board::untimedCard);
        focusOn(w, QStringLiteral("imgButton1"));
        const int before = w.state().deal.drawCounter();
        const QString card = qobject_cast<QPlainTextEdit *>(w.element("txtLove"))->toPlainText();

        type(key, modifiers);
        QCOMPARE(w.state().deal.drawCounter(), before);
        QCOMPARE(qobject_cast<QPlainTextEdit *>(w.element("txtLove"))->toPlainText(), card);
        QVERIFY(quiet(w)); // a click would have started the press animation
        QCOMPARE(focused(), QStringLiteral("imgButton1"));
    }

    void aSecondClickKeyWhileOneIsHeldCountsForNothing_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("second");
        QTest::newRow("Enter while Space is held") << int(Qt::Key_Space) << int(Qt::Key_Return);
        QTest::newRow("Space while Enter is held") << int(Qt::Key_Return) << int(Qt::Key_Space);
        QTest::newRow("Space while keypad Enter is held") << int(Qt::Key_Enter) << int(Qt::Key_Space);
    }

    // One press, one card: the key pressed first is the one whose release
    // clicks; another pressed and let go meanwhile adds nothing.
    void aSecondClickKeyWhileOneIsHeldCountsForNothing()
    {
        QFETCH(int, held);
        QFETCH(int, second);
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        reach(w, Board::untimedCard);
        focusOn(w, QStringLiteral("imgButton1"));
        const int before = w.state().deal.drawCounter();

        send(QEvent::KeyPress, held, false);
        send(QEvent::KeyPress, second, false);
        send(QEvent::KeyRelease, second, false);
        QCOMPARE(w.state().deal.drawCounter(), before);
        QVERIFY(quiet(w));
        send(QEvent::KeyRelease, held, false);
        QCOMPARE(w.state().deal.drawCounter(), before + 1);
        QTRY_VERIFY(quiet(w));
        QCOMPARE(w.state().deal.drawCounter(), before + 1);
    }

    // Alt lends the focus to the menu bar while the pressed picture shows;
    // the heart coming back must not take it away, and Escape gives it back.
    void altWhileThePressedPictureShowsLeavesTheFocusWithTheMenuBar()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        reach(w, Board::untimedCard);
        focusOn(w, QStringLiteral("imgButton1"));
        bool altWhilePressedIn = false;
        // Connected after the window's own handler, so this runs once the pressed picture shows.
        QObject::connect(w.window.findChild<QTimer *>(QStringLiteral("timButton1")), &QTimer::timeout, &w.window, [&] {
            altWhilePressedIn = isShown(w, "imgButton2");
            type(Qt::Key_Alt);
        });
        type(Qt::Key_Space);
        QTRY_VERIFY(altWhilePressedIn);
        QCOMPARE(focused(), QStringLiteral("menuBar"));
        QTRY_VERIFY(quiet(w));
        QCOMPARE(focused(), QStringLiteral("menuBar"));
        type(Qt::Key_Escape);
        QCOMPARE(focused(), QStringLiteral("imgButton1"));
    }

    // As a mouse click on the pressed picture does nothing: the quick second
    // press of a player who meant one does not skip the partner's turn.
    void aPressWhileThePressedPictureShowsCountsForNothing()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        reach(w, Board::shuffled);
        focusOn(w, QStringLiteral("imgButton1"));
        type(Qt::Key_Space);
        QTRY_VERIFY(isShown(w, "imgButton2"));
        type(Qt::Key_Space);
        QTest::keyPress(QGuiApplication::focusWindow(), Qt::Key_Return); // let go once the heart is back
        QTRY_VERIFY(isShown(w, "imgButton1") && atRest(w));
        QTest::keyRelease(QGuiApplication::focusWindow(), Qt::Key_Return);
        QCOMPARE(w.state().deal.drawCounter(), 2);
        QCOMPARE(focused(), QStringLiteral("imgButton1"));
    }

    // A mouse player sees nothing new; the keyboard player sees the ring on
    // the heart, and on its pressed picture while that stands in.
    void theRingShowsWhereTheKeyboardPlayerIs()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        reach(w, Board::shuffled);
        const auto onTheRing = [&](const char *picture) {
            const QColor top = w.element(QLatin1String(picture))->grab().toImage().pixelColor(49, 4);
            return top.red() > 200 && top.green() > 180; // the textures there are dark blue or grey
        };
        w.click(QStringLiteral("imgButton1"));
        QCOMPARE(focused(), QStringLiteral("Command1"));
        QTRY_VERIFY(isShown(w, "imgButton2"));
        QVERIFY(!onTheRing("imgButton2"));
        QTRY_VERIFY(isShown(w, "imgButton1") && atRest(w));
        QVERIFY(!onTheRing("imgButton1"));

        focusOn(w, QStringLiteral("imgButton1")); // Tab's way there depends on the card drawn
        QVERIFY(onTheRing("imgButton1"));
        type(Qt::Key_Space);
        QTRY_VERIFY(isShown(w, "imgButton2"));
        QVERIFY(onTheRing("imgButton2"));
        QTRY_VERIFY(isShown(w, "imgButton1") && atRest(w));
        type(Qt::Key_Tab);
        QVERIFY(!onTheRing("imgButton1"));

        w.window.findChild<QAction *>(QStringLiteral("mnuSuggest"))->trigger();
        focusOn(w, QStringLiteral("imgSuggest1"));
        QVERIFY(onTheRing("imgSuggest1"));
    }

    // A click on "Start Timer" gives it the focus; the next card hides it,
    // and the focus goes back to "Shuffle Cards", not to the heart, whose
    // ring a player who never touched the keyboard should not see.
    void theFocusOfAHiddenControlGoesBackToShuffleCards_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("the next card") << "imgButton1";
        QTest::newRow("New Game") << "mnuNewGame";
    }

    void theFocusOfAHiddenControlGoesBackToShuffleCards()
    {
        QFETCH(QString, action);
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        reach(w, Board::timedCard);
        w.click(QStringLiteral("Command3"));
        QCOMPARE(focused(), QStringLiteral("Command3"));
        if (action == QLatin1String("mnuNewGame"))
            w.window.findChild<QAction *>(action)->trigger();
        else
            w.click(action);
        QCOMPARE(focused(), QStringLiteral("Command1"));
        QVERIFY(!w.element(QStringLiteral("imgButton1"))->hasFocus());
    }

    void theCardSetsHeartTakesOverTheFocus_data()
    {
        QTest::addColumn<Board>("board");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<Press>("press");
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("accessKeys"); // none: the item is triggered
        QTest::addColumn<QString>("expected");
        const Board cards = Board::untimedCard;
        const Board suggestions = Board::suggestionCard;
        QTest::newRow("to the suggestion cards") << cards << "imgButton1" << Press::none << "mnuSuggest"
                                                 << ""
                                                 << "imgSuggest1";
        QTest::newRow("while the pressed heart shows") << cards << "imgButton1" << Press::beforeTheMenu << "mnuSuggest"
                                                       << ""
                                                       << "imgSuggest1";
        QTest::newRow("with Alt+C, S while the pressed heart shows")
            << cards << "imgButton1" << Press::beforeTheMenu << "mnuSuggest"
            << "CS"
            << "imgSuggest1";
        QTest::newRow("with Alt+C at once after Space, S while the pressed heart shows")
            << cards << "imgButton1" << Press::whileTheMenuOpens << "mnuSuggest"
            << "CS"
            << "imgSuggest1";
        QTest::newRow("back to the game cards") << suggestions << "imgSuggest1" << Press::none << "mnuGameCards"
                                                << ""
                                                << "imgButton1";
        QTest::newRow("with Alt+C, G") << suggestions << "imgSuggest1" << Press::none << "mnuGameCards"
                                       << "CG"
                                       << "imgButton1";
        QTest::newRow("by New Game") << suggestions << "imgSuggest1" << Press::beforeTheMenu << "mnuNewGame"
                                     << ""
                                     << "imgButton1";
        QTest::newRow("not from Shuffle Cards") << cards << "Command1" << Press::none << "mnuSuggest"
                                                << ""
                                                << "Command1";
    }

    void theCardSetsHeartTakesOverTheFocus()
    {
        QFETCH(Board, board);
        QFETCH(QString, focus);
        QFETCH(Press, press);
        QFETCH(QString, menuItem);
        QFETCH(QString, accessKeys);
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        reach(w, board);
        focusOn(w, focus);
        if (press != Press::none)
            type(Qt::Key_Space);
        if (press == Press::beforeTheMenu)
            QTRY_VERIFY(!atRest(w));
        if (accessKeys.isEmpty()) {
            w.window.findChild<QAction *>(menuItem)->trigger();
        } else { // the menu bar takes the focus while it is used
            type(accessKeys[0].unicode(), Qt::AltModifier);
            QTRY_VERIFY(QApplication::activePopupWidget());
            if (press == Press::whileTheMenuOpens)
                QTRY_VERIFY(!atRest(w));
            type(accessKeys[1].unicode());
            QTRY_VERIFY(!QApplication::activePopupWidget());
        }
        QTEST(focused(), "expected");
        QTRY_VERIFY(quiet(w));
        QTEST(focused(), "expected");
    }

    // Alt lends the focus to the menu bar, but a click elsewhere moves the
    // player on: a later change of card set leaves the focus where it is.
    void aPlayerWhoMovesOnWithTheMouseIsNotTakenBack()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        reach(w, Board::shuffled); // a click on Shuffle Cards deals again, with no message
        focusOn(w, QStringLiteral("imgButton1"));
        type(Qt::Key_Alt);
        QCOMPARE(focused(), QStringLiteral("menuBar"));
        w.click(QStringLiteral("Command1"));
        QCOMPARE(focused(), QStringLiteral("Command1"));
        type(Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        type(Qt::Key_S);
        QTRY_COMPARE(focused(), QStringLiteral("Command1"));
    }

    void focusComesBackAfterAMessage_data()
    {
        QTest::addColumn<Board>("board");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("whilePressedIn");
        QTest::newRow("the shuffle prompt") << Board::unshuffled << "imgButton1" << false;
        QTest::newRow("the closing message") << Board::finished << "imgButton1" << false;
        QTest::newRow("the closing message, closed while the pressed heart shows")
            << Board::finished << "imgButton1" << true;
        QTest::newRow("Shuffle Cards refused mid-game") << Board::untimedCard << "Command1" << false;
    }

    // The message is closed with Enter as soon as it shows, or once the
    // pressed heart shows; the key's release then reaches the window again
    // and opens nothing. The window manager gives the window back its
    // activation; the offscreen platform needs to be asked.
    void focusComesBackAfterAMessage()
    {
        QFETCH(Board, board);
        QFETCH(QString, focus);
        QFETCH(bool, whilePressedIn);
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        reach(w, board);
        focusOn(w, focus);

        int messages = 0;
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || (whilePressedIn && atRest(w)))
                return;
            ++messages;
            QTest::keyPress(box->windowHandle(), Qt::Key_Return);
        });
        closer.start(5);
        type(Qt::Key_Space);
        QCOMPARE(messages, 1);
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QTest::keyRelease(QGuiApplication::focusWindow(), Qt::Key_Return);
        QTRY_VERIFY(quiet(w));
        QTRY_COMPARE(focused(), focus);
        QCOMPARE(messages, 1);
        QCOMPARE(focused(), focus);
    }

    void aTextPanelScrollsWithTheKeysAndStaysReadOnly_data()
    {
        QTest::addColumn<Board>("board");
        QTest::addColumn<QString>("panel");
        QTest::newRow("a long card") << Board::untimedCard << "txtLove";
        QTest::newRow("the instructions") << Board::helpOverCard << "txtInstruct";
    }

    void aTextPanelScrollsWithTheKeysAndStaysReadOnly()
    {
        QFETCH(Board, board);
        QFETCH(QString, panel);
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        reach(w, board);
        auto *text = qobject_cast<QPlainTextEdit *>(w.element(panel));
        if (panel == QLatin1String("txtLove"))
            MainWindowAccess::elements(w.window).setText(Element::cardPanel,
                                                         QStringLiteral("a long card\n").repeated(40));
        const QString shown = text->toPlainText();
        focusOn(w, QStringLiteral("Command1"));
        for (int tab = 0; tab < 4 && focused() != panel; ++tab)
            type(Qt::Key_Tab);
        QCOMPARE(focused(), panel);

        type(Qt::Key_PageDown);
        type(Qt::Key_Down);
        QVERIFY(text->verticalScrollBar()->value() > 0);
        QTest::keyClicks(text, QStringLiteral("typed"));
        for (int key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return, Qt::Key_Space})
            type(key);
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(text->toPlainText(), shown);
        QCOMPARE(focused(), panel);
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
