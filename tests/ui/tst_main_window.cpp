/*
 * Builds a fresh main window through the `Window` fixture in each test and checks it from outside.
 * It checks the names its elements, timers and menu items carry, the menu captions and keys, where
 * each element sits at the design size and after a resize, and the order in which other windows
 * are closed, as recorded by `FakeWindows`. It also checks what shows at start, the timers'
 * intervals, fonts, colours and caption fit in each language, and that clicks and menu items reach
 * the game state and its messages. Messages are read through a `MessageCatcher` instead of being
 * answered on screen.
 */
#include "fit_checks.h"
#include "game/object_names.h"
#include "in_language.h"
#include "main_window_fixture.h"
#include "message_catcher.h"
#include "program_facts.h"

#include "app/application.h"
#include "game/texts.h"
#include "ui/widgets/group_panel.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace velarine;
using namespace velarine::testing;

namespace {

// Its order is the order `onlyTheBoardShowsAtStart` expects its list in, so new names must go
// where that comparison expects them.
const QStringList elementNames{"Command1",      "Frame1",     "Label2",      "Label3",      "Command3",
                               "lblPlayerName", "lblSuggest", "txtLove",     "txtInstruct", "txtAbout",
                               "imgButton1",    "imgButton2", "imgSuggest1", "imgSuggest2", "imgHeartBack",
                               "imgHeartRead2", "Image1",     "Image2"};

// Reads a colour from the widget's palette rather than painted pixels; the role lets the same
// helper read text colours and `Base` too.
QColor background(QWidget *widget, QPalette::ColorRole role = QPalette::Window)
{
    return widget->palette().color(role);
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all the tests below.
    void initTestCase() { setUpApplication(); }

    void everyElementTimerAndMenuCarriesItsName()
    {
        Window w;
        QCOMPARE(w.window.objectName(), QStringLiteral("Mainfrm"));
        for (const QString &name : elementNames)
            QVERIFY2(w.window.findChild<QWidget *>(name), qPrintable(name));
        for (const char *name : {"timButton1", "timButton2", "Timer1", "Timer2", "Timer3"})
            QVERIFY2(w.window.findChild<QTimer *>(name), name);

        // `QMap` sorts by menu name, so the menu bar's order does not matter here. Within each
        // menu, item order counts, separators included, so each separator needs its object name.
        QMap<QString, QStringList> menus;
        for (QAction *top : w.window.menuBar()->actions()) {
            for (QAction *item : top->menu()->actions())
                menus[top->menu()->objectName()] << item->objectName();
        }
        QCOMPARE(menus, (QMap<QString, QStringList>{
                            {"mnuFile",
                             {"mnuNewGame", "mnuChoosePlayer", "fileOwnItemsSeparator", "openDeckItem", "editCardsItem",
                              "saveDeckAsItem", "printCardsItem", "exitSeparator", "mnuExit"}},
                            {"mnuCardSet",
                             {"mnuSuggest", "mnuGameCards", "cardSetOwnItemsSeparator", "passCardItem", "levelsMenu",
                              "chooseCardsItem", "forgetChoicesItem"}},
                            {"mnuHelp", {"mnuinfo", "mnuInstruct", "mnuAbout"}}}));
    }

    void menuCaptionsAndAccessKeys()
    {
        // These items are left out of the caption loop; some are checked one by one after it.
        const QStringList ownItems{"openDeckItem", "editCardsItem", "saveDeckAsItem",  "printCardsItem",
                                   "passCardItem", "levelsMenu",    "chooseCardsItem", "forgetChoicesItem"};
        Window w;
        QStringList captions;
        for (QAction *top : w.window.menuBar()->actions()) {
            captions << top->text();
            for (QAction *item : top->menu()->actions()) {
                // The remaining items must be enabled, have no shortcut and not be checkable.
                if (item->isSeparator() || ownItems.contains(item->objectName()))
                    continue; // the program's own items, after the game's first ones
                captions << item->text();
                QVERIFY(item->isEnabled());
                QVERIFY(item->shortcut().isEmpty());
                QVERIFY(!item->isCheckable());
            }
        }
        // In menu bar order with `&` access keys. "E&xit" comes right after "&Choose Player Names"
        // because the skipped own items and separators sit between them.
        QCOMPARE(captions,
                 (QStringList{"&File", "&New Game", "&Choose Player Names", "E&xit", "&Card Set", "&Suggestion Cards",
                              "&Game Cards", "&Help", "In&fo", "&Instructions", "&About"}));
        // The own items that have a standard key carry it.
        QCOMPARE(w.window.findChild<QAction *>("openDeckItem")->shortcut(), QKeySequence(QKeySequence::Open));
        QCOMPARE(w.window.findChild<QAction *>("printCardsItem")->shortcut(), QKeySequence(QKeySequence::Print));
        // Pass This Card has a key of its own, and nothing to pass before a game.
        const auto *passCard = w.window.findChild<QAction *>("passCardItem");
        QCOMPARE(passCard->text(), QStringLiteral("&Pass This Card"));
        QVERIFY2(!passCard->isEnabled(), "no card to pass before a game");
        QCOMPARE(passCard->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+P")));
        // Choose Cards Together has a key of its own; there are no choices to forget before a round.
        const auto *chooseCards = w.window.findChild<QAction *>("chooseCardsItem");
        QCOMPARE(chooseCards->text(), QStringLiteral("&Choose Cards Together…"));
        QCOMPARE(chooseCards->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Y")));
        QVERIFY(chooseCards->isEnabled());
        const auto *forget = w.window.findChild<QAction *>("forgetChoicesItem");
        QCOMPARE(forget->text(), QStringLiteral("&Forget Our Choices"));
        QVERIFY2(!forget->isEnabled(), "no choices to forget before a round");
        // Levels shows only with a deck of levels.
        QVERIFY(!w.window.findChild<QMenu *>("levelsMenu")->menuAction()->isVisible());
    }

    void elementsSitWhereTheLayoutPutsThem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("pixels");
        // Logical pixels relative to each element's parent. Each pressed picture shares its
        // button's rectangle, and the three text panels share one, so they stack exactly.
        const QList<std::pair<const char *, QRect>> rows{
            {"Command1", {9, 391, 76, 25}},        {"Frame1", {151, 375, 171, 44}},
            {"Label2", {17, 15, 22, 20}},          {"Label3", {42, 15, 29, 20}},
            {"Command3", {88, 16, 64, 20}},        {"lblPlayerName", {30, 193, 123, 23}},
            {"lblSuggest", {245, 93, 150, 40}},    {"txtLove", {294, 139, 250, 73}},
            {"txtInstruct", {294, 139, 250, 73}},  {"txtAbout", {294, 139, 250, 73}},
            {"imgButton1", {43, 248, 100, 100}},   {"imgButton2", {43, 248, 100, 100}},
            {"imgSuggest1", {43, 248, 100, 100}},  {"imgSuggest2", {43, 248, 100, 100}},
            {"imgHeartBack", {221, 21, 386, 390}}, {"imgHeartRead2", {221, 21, 386, 390}},
            {"Image1", {0, 0, 1024, 768}},         {"Image2", {0, 0, 1024, 768}}};
        // The element name doubles as the row's tag.
        for (const auto &[name, pixels] : rows)
            QTest::newRow(name) << QString::fromLatin1(name) << pixels;
    }

    void elementsSitWhereTheLayoutPutsThem()
    {
        QFETCH(QString, name);
        Window w;
        // Confirms the design size first, so the geometries are compared at it.
        QCOMPARE(w.window.centralWidget()->size(), QSize(620, 423));
        QTEST(w.element(name)->geometry(), "pixels");
    }

    void resizingKeepsTheDesignAreaInTheMiddle()
    {
        Window w;
        QMap<QString, QRect> design;
        for (const QString &name : elementNames)
            design[name] = w.element(name)->geometry();
        // The whole window's size, menu bar included, so the resizes below change it by exact
        // amounts.
        const QSize loadSize = w.window.size();

        // Adding 404 by 300 moves design-area elements by half of that, (202, 150), to keep them
        // centred.
        w.window.resize(loadSize + QSize(404, 300));
        // Waits for the layout to react to the resize before reading positions.
        QTRY_COMPARE(w.element("imgButton1")->pos(), design["imgButton1"].topLeft() + QPoint(202, 150));
        for (const char *name : {"Frame1", "lblPlayerName", "lblSuggest", "txtLove", "txtInstruct", "txtAbout",
                                 "imgButton2", "imgSuggest1", "imgSuggest2", "imgHeartBack", "imgHeartRead2"})
            QCOMPARE(w.element(name)->pos(), design[name].topLeft() + QPoint(202, 150)); // hidden ones too
        // "Shuffle Cards" moves down with the extra height, by 150, but not sideways.
        QCOMPARE(w.element("Command1")->pos(), design["Command1"].topLeft() + QPoint(0, 150));
        // These elements keep their load positions whatever the size.
        for (const char *name : {"Image1", "Image2", "Label2", "Label3", "Command3"})
            QCOMPARE(w.element(name)->pos(), design[name].topLeft());

        w.window.resize(loadSize);
        QTRY_COMPARE(w.element("imgButton1")->geometry(), design["imgButton1"]);
        // Going back to the load size must restore every geometry exactly, with no drift from the
        // round trip.
        for (const QString &name : elementNames)
            QCOMPARE(w.element(name)->geometry(), design[name]);
        // The layout's stored `oldwidth` must be the load width times 15.0 again after the round
        // trip.
        QCOMPARE(MainWindowAccess::layout(w.window).oldwidth, loadSize.width() * 15.0);
    }

    void exitAndEveryCloseCloseTheOtherWindowsFirst()
    {
        using Call = FakeWindows::Call;
        // The splash, then the player names window, then the main window itself, in that order.
        const QList<std::pair<Call, WindowName>> cleanUp{
            {Call::close, WindowName::splash}, {Call::close, WindowName::playerNames}, {Call::close, WindowName::main}};
        Window w;
        w.window.findChild<QAction *>("mnuExit")->trigger();
        QCOMPARE(w.windows.calls, cleanUp);
        w.windows.calls.clear();
        // The record was cleared above, so the close event must give the same sequence on its own.
        w.window.close(); // as the window manager closes it
        QCOMPARE(w.windows.calls, cleanUp);
    }

    void onlyTheBoardShowsAtStart()
    {
        Window w;
        QStringList shown;
        for (const QString &name : elementNames) {
            if (w.element(name)->isVisible())
                shown << name;
        }
        // `Image1` shows while `Image2` does not; the pressed and suggestion pictures are hidden
        // too.
        QCOMPARE(shown, (QStringList{"Command1", "imgButton1", "imgHeartBack", "Image1"}));
        QVERIFY(w.window.menuBar()->isVisible());
        QCOMPARE(w.window.windowTitle(), QStringLiteral("Velarine Version %1").arg(programVersion));
        QVERIFY(!w.window.windowIcon().isNull());
        // Only timers that are direct children of the window are checked; none may run before
        // play.
        for (QTimer *timer : w.window.findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly))
            QVERIFY2(!timer->isActive(), qPrintable(timer->objectName()));
        QCOMPARE(QApplication::focusWidget(), w.element("Command1"));
    }

    void timersHaveTheirIntervals()
    {
        Window w;
        const QList<std::pair<const char *, int>> timers{
            {"timButton1", 80}, {"timButton2", 80}, {"Timer1", 1000}, {"Timer2", 100}, {"Timer3", 1000}};
        for (const auto &[name, interval] : timers) {
            auto *timer = w.window.findChild<QTimer *>(name);
            QCOMPARE(timer->interval(), interval);
            QCOMPARE(timer->timerType(), Qt::PreciseTimer);
        }
    }

    void fontsAndColours()
    {
        Window w;
        QCOMPARE(background(w.window.centralWidget()), QColor(Qt::black));
        // `Frame1` is a `GroupPanel`, whose background and caption are its own properties, not the
        // palette.
        QCOMPARE(qobject_cast<GroupPanel *>(w.element("Frame1"))->background(), QColor(0, 0, 128));
        QCOMPARE(qobject_cast<GroupPanel *>(w.element("Frame1"))->caption(), QStringLiteral("Timer"));
        for (const char *digits : {"Label2", "Label3"}) {
            QCOMPARE(background(w.element(digits)), QColor(252, 188, 249));
            QVERIFY(w.element(digits)->autoFillBackground());
            QVERIFY(w.element(digits)->font().bold());
            // A fractional point size; a rounded one would fail this exact comparison.
            QCOMPARE(w.element(digits)->font().pointSizeF(), 9.75);
        }
        for (const char *panel : {"txtLove", "txtInstruct", "txtAbout"})
            QCOMPARE(background(w.element(panel), QPalette::Base), QColor(184, 70, 10));
        QCOMPARE(w.element("txtLove")->font().pointSizeF(), 9.75);
        QVERIFY(w.element("txtLove")->font().bold());

        QWidget *turn = w.element("lblPlayerName");
        QCOMPARE(background(turn, QPalette::WindowText), QColor(224, 224, 224));
        QVERIFY(!turn->autoFillBackground()); // the picture beneath shows around the text
        QCOMPARE(turn->font().pointSizeF(), 12.0);
        QVERIFY(turn->font().bold());
        // `QFontInfo` reports the family actually matched, so this fails where that font is not
        // installed.
        QCOMPARE(QFontInfo(turn->font()).family(), QStringLiteral("Liberation Sans"));

        auto *heading = qobject_cast<QLabel *>(w.element("lblSuggest"));
        QVERIFY(!heading->autoFillBackground());
        QCOMPARE(heading->text(), QStringLiteral("Suggestion Card"));
        QCOMPARE(heading->font().pointSizeF(), 12.0);
        // Plain text format: any markup in the text shows as typed instead of being interpreted.
        QCOMPARE(heading->textFormat(), Qt::PlainText);
        QCOMPARE(qobject_cast<QLabel *>(turn)->textFormat(), Qt::PlainText);
    }

    // In every language each caption shows whole, the heading's on one line,
    // and no box grown for its text covers more of another than as designed;
    // in English every box keeps its designed size and place (above).
    void captionsFitTheirElements_data() { addLanguageRows(); }

    void captionsFitTheirElements()
    {
        // Measured on an English window that is destroyed when the block closes, before the
        // translated one is built.
        SharedAreas designed;
        SharedAreas designedInPanel;
        {
            Window english;
            designed = sharedAreas(mainWindowBoxes(english.window));
            designedInPanel = sharedAreas(timerPanelBoxes(english.window));
        }
        QFETCH(QString, language);
        InLanguage translated(language);
        Window w;
        // The last argument is true only for the row with an empty language name.
        verifyMainWindowFits(w.window, designed, designedInPanel, language.isEmpty());
        // The menu bar must fit within the 620-pixel design width.
        QVERIFY(w.window.menuBar()->sizeHint().width() <= 620);
    }

    // Where Tab goes is tst_keyboard's.
    void textPanelsAreReadOnly()
    {
        Window w;
        auto *card = qobject_cast<QPlainTextEdit *>(w.element("txtLove"));
        // Text set by the program goes in; only what is typed is refused.
        card->setPlainText(QStringLiteral("a card"));
        card->show();
        card->setFocus();
        QTest::keyClicks(card, QStringLiteral("typed"));
        QTest::keyClick(card, Qt::Key_Backspace);
        QCOMPARE(card->toPlainText(), QStringLiteral("a card"));
        // The scroll bar shows even when the text fits.
        QCOMPARE(card->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }

    void clicksReachTheGame()
    {
        Window w;
        MessageCatcher messages;
        // Before a shuffle, a click on the heart gives only the prompt; `QTRY_COMPARE` waits for
        // the message to arrive.
        w.click("imgButton1");
        QTRY_COMPARE(messages.seen.size(), 1);
        const MessageCatcher::Seen prompt = messages.seen.first();
        QCOMPARE(prompt.title, QStringLiteral("Velarine Version %1").arg(programVersion));
        QCOMPARE(prompt.text, QStringLiteral("Click on the \"Shuffle Cards\" button to shuffle the cards.\n"
                                             "Then click on the heart button to reveal the cards."));
        QCOMPARE(prompt.buttons, 1);

        w.click("Command1");
        // A reference, so it reflects every click that follows.
        const GameState &game = w.state();
        QVERIFY(game.deal.isDealt());
        w.click("imgButton1");
        QVERIFY(w.element("txtLove")->isVisible());
        // After the first reveal the panel shows the pool entry at deal position 1, and the
        // counter reads 2.
        QCOMPARE(qobject_cast<QPlainTextEdit *>(w.element("txtLove"))->toPlainText(), game.pool[game.deal.cardAt(1)]);
        QCOMPARE(game.deal.drawCounter(), 2);
        // Player names can no longer be chosen once a game is under way.
        QVERIFY(!w.window.findChild<QAction *>("mnuChoosePlayer")->isEnabled());

        // The pressed picture stands in for the button, stacked over it, and a
        // click on it does nothing. Checked right after the first animation
        // step, whenever the timer fires: this slot runs after the window's
        // own handler.
        auto *firstStep = w.window.findChild<QTimer *>("timButton1");
        bool pressedShown = false;
        int numAfterClickOnPressed = 0;
        QObject::connect(firstStep, &QTimer::timeout, &w.window, [&] {
            QWidget *clientArea = w.element("imgButton2")->parentWidget();
            const QPoint spot = w.element("imgButton2")->geometry().center();
            // `childAt` at the centre proves the pressed picture is the topmost widget there, not
            // only visible.
            pressedShown = w.element("imgButton2")->isVisible() && clientArea->childAt(spot) == w.element("imgButton2");
            w.clickNow("imgButton2");
            w.clickNow("imgButton1"); // the button beneath, were a click to reach it
            // Still 2 means neither the pressed picture nor the button beneath drew a card.
            numAfterClickOnPressed = game.deal.drawCounter();
        });
        // Retried until the animation timer has fired and the slot above has run.
        QTRY_VERIFY(pressedShown);
        QCOMPARE(numAfterClickOnPressed, 2);
        // The animation ends with the pressed picture hidden again and the button back.
        QTRY_VERIFY(!w.element("imgButton2")->isVisible());
        QVERIFY(w.element("imgButton1")->isVisible());
        // Still one message, so the clicks during the animation raised no prompt.
        QCOMPARE(messages.seen.size(), 1);
    }

    void everyLineOfAMessageShowsOnItsOwn()
    {
        Window w;
        MessageCatcher messages;
        w.click("Command1");
        w.click("imgButton1");
        w.click("Command1"); // refused: a game is under way
        QTRY_COMPARE(messages.seen.size(), 1);
        const MessageCatcher::Seen refusal = messages.seen.first();
        QCOMPARE(refusal.text.split(QLatin1Char('\n')),
                 (QStringList{"The Current Game is already in progress", "", "If you want to start a new game select",
                              "\"New Game\" from the File menu"}));
        // Four line spacings, the empty line counted, so no line was merged into another.
        QVERIFY2(refusal.textHeight >= 4 * refusal.lineSpacing, "four lines, the empty one included");
    }

    void newGameFromTheMenu()
    {
        Window w;
        w.click("Command1");
        w.click("imgButton1");
        w.window.findChild<QAction *>("mnuNewGame")->trigger();
        // New Game resets everything: the counter goes back to 0, the deal is undone, the card
        // panel hides, and player names can be chosen again.
        QCOMPARE(w.state().deal.drawCounter(), 0);
        QVERIFY(!w.state().deal.isDealt());
        QVERIFY(!w.element("txtLove")->isVisible());
        QVERIFY(w.window.findChild<QAction *>("mnuChoosePlayer")->isEnabled());
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
