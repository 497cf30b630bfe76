/*
 * Tests, under Qt Test, how the instructions and about panels behave on the game table: they start
 * hidden, cover the card without changing the game, replace each other, and are closed or left
 * open by other player actions. The rules list pairs each Action with what should happen to the
 * panel and heading, and whatClosesAPanel runs every rule against both entries of the panels list.
 * For each row, a fresh GameTable goes through prepare, then open, then act, and only then are the
 * checks made. Because the panel opens after prepare and before act, only act's effect on it is
 * measured.
 */
#include "player_moves.h"

#include <QTest>

using namespace velarine;
using namespace velarine::testing;
using E = Element;

namespace {

const QString instructionsHeading = QStringLiteral("Instructions");
// QCOMPARE checks the heading text exactly, so the spaces in this string must match what the table
// shows.
const QString aboutHeading = QStringLiteral("About          Velarine");
const QString suggestionHeading = QStringLiteral("Suggestion Card");

// What the players do while a help panel is open.
enum class Action {
    gameHeartOnShuffledDeck,
    gameHeartAfterTheLastCard,
    gameHeartBeforeShuffling,
    shuffleGameCards,
    shuffleSuggestionCards,
    suggestionHeart,
    startTimer,
    chooseSuggestionCards,
    chooseGameCards,
    newGame,
};

// One row of expectations for whatClosesAPanel. headingRests picks the text the heading must read
// afterwards, and that text is checked even when headingShown is false.
struct Rule {
    Action action;
    const char *name;
    bool panelStaysOpen;
    bool headingShown;
    bool headingRests; // reads "Suggestion Card" afterwards, else the panel's heading
};

const QList<Rule> rules{
    {Action::gameHeartOnShuffledDeck, "the game heart on a shuffled deck closes it", false, false, true},
    {Action::gameHeartAfterTheLastCard, "the game heart after the last card closes it", false, false, true},
    {Action::gameHeartBeforeShuffling, "the game heart before shuffling leaves it", true, true, false},
    {Action::shuffleGameCards, "Shuffle Cards with the game cards leaves it", true, true, false},
    {Action::shuffleSuggestionCards, "Shuffle Cards with the suggestion cards leaves it", true, true, true},
    {Action::suggestionHeart, "the suggestion heart closes it, the heading stays", false, true, true},
    {Action::startTimer, "Start Timer leaves it", true, true, false},
    {Action::chooseSuggestionCards, "Suggestion Cards closes it", false, true, true},
    {Action::chooseGameCards, "Game Cards closes it", false, false, true},
    {Action::newGame, "New Game closes it", false, false, true},
};

// Any element other than instructionsPanel opens the about panel, so only the two panel elements
// are meaningful arguments.
void open(GameTable &table, Element panel)
{
    if (panel == E::instructionsPanel)
        table.handlers.onInstructionsChosen();
    else
        table.handlers.onAboutChosen();
}

// Brings the table to where the action makes sense.
void prepare(GameTable &table, Action action)
{
    switch (action) {
    // Nothing is shuffled here, so the heart is clicked on a table that has not been dealt.
    case Action::gameHeartBeforeShuffling: break;
    // Drawing cardCount cards brings the table past its last card before the panel opens.
    case Action::gameHeartAfterTheLastCard:
    case Action::shuffleGameCards:
        shuffle(table);
        drawCards(table, cardCount);
        break;
    // These cases switch to suggestion cards and click the suggestion heart once before the panel
    // opens. Then 200 units of the table's time pass.
    case Action::shuffleSuggestionCards:
    case Action::suggestionHeart:
        shuffle(table);
        drawCards(table, 2);
        chooseSuggestionCards(table);
        table.handlers.onSuggestionHeartClick();
        table.elements.advance(200);
        break;
    case Action::startTimer:
        shuffle(table);
        drawCards(table, 4); // card 10, timed
        break;
    // This covers gameHeartOnShuffledDeck, chooseSuggestionCards, chooseGameCards and newGame: a
    // shuffled deck with two cards drawn.
    default:
        shuffle(table);
        drawCards(table, 2);
        break;
    }
}

void act(GameTable &table, Action action)
{
    switch (action) {
    case Action::gameHeartOnShuffledDeck:
    case Action::gameHeartAfterTheLastCard:
    case Action::gameHeartBeforeShuffling: table.handlers.onGameHeartClick(); break;
    case Action::shuffleGameCards:
    case Action::shuffleSuggestionCards: table.handlers.onShuffleClick(); break;
    case Action::suggestionHeart: table.handlers.onSuggestionHeartClick(); break;
    case Action::startTimer: table.handlers.onStartTimerClick(); break;
    case Action::chooseSuggestionCards: chooseSuggestionCards(table); break;
    case Action::chooseGameCards: chooseGameCards(table); break;
    case Action::newGame: table.handlers.onNewGameChosen(); break;
    }
}

// Both _data functions declare these same three columns. Each row streams all three values, even
// where a test fetches only some of them.
void addPanelColumns()
{
    QTest::addColumn<Element>("panel");
    QTest::addColumn<Element>("otherPanel");
    QTest::addColumn<QString>("heading");
}

struct Panel {
    const char *name;
    Element panel;
    Element other;
    QString heading;
};
const QList<Panel> panels{{"instructions", E::instructionsPanel, E::aboutPanel, instructionsHeading},
                          {"about", E::aboutPanel, E::instructionsPanel, aboutHeading}};

} // namespace

// Declaring the metatypes lets Element and Action be used as QTest data columns and read back with
// QFETCH.
Q_DECLARE_METATYPE(velarine::Element)
Q_DECLARE_METATYPE(Action)

class TestHelpPanels : public QObject {
    Q_OBJECT

private slots:
    void startClosed()
    {
        GameTable table;
        QVERIFY(!table.elements.isVisible(E::instructionsPanel));
        QVERIFY(!table.elements.isVisible(E::aboutPanel));
        QVERIFY(!table.elements.isVisible(E::heading));
    }

    void aPanelCoversTheCardAndChangesNothingElse_data()
    {
        addPanelColumns();
        for (const Panel &p : panels)
            QTest::newRow(p.name) << p.panel << p.other << p.heading;
    }

    // A countdown is started and 5000 units of time pass, so that opening a panel can be checked
    // against a running countdown and a remembered card.
    void aPanelCoversTheCardAndChangesNothingElse()
    {
        QFETCH(Element, panel);
        QFETCH(QString, heading);
        GameTable table;
        shuffle(table);
        drawCards(table, 4); // card 10, timed
        table.handlers.onStartTimerClick();
        table.elements.advance(5000);
        const GameState game = table.state;
        QList<Element> expected = table.elements.visibleElements() << panel << E::heading;
        // List comparison depends on order, so the expected list is sorted after the panel and
        // heading are appended.
        std::sort(expected.begin(), expected.end());

        open(table, panel);
        QCOMPARE(table.elements.visibleElements(), expected);
        QCOMPARE(table.elements.text(E::heading), heading);
        // The card panel still holds pool entry 10 while it is covered.
        QCOMPARE(table.elements.text(E::cardPanel), table.state.pool[10]);
        QVERIFY2(table.elements.isTimerOn(Timer::countdownTick), "the countdown runs on beneath");
        QCOMPARE(table.state.countdown.secondsLeft, game.countdown.secondsLeft);
        QCOMPARE(table.state.deal.drawCounter(), game.deal.drawCounter());
        QVERIFY(table.state.rememberedCard == game.rememberedCard);
    }

    void thePanelsReplaceEachOther_data()
    {
        addPanelColumns();
        for (const Panel &p : panels)
            QTest::newRow(p.name) << p.panel << p.other << p.heading;
    }

    void thePanelsReplaceEachOther()
    {
        QFETCH(Element, panel);
        QFETCH(Element, otherPanel);
        QFETCH(QString, heading);
        // The check runs once with game cards and once after switching to suggestion cards, each
        // time on a fresh table.
        for (bool suggestionCards : {false, true}) {
            GameTable table;
            if (suggestionCards)
                chooseSuggestionCards(table);
            open(table, otherPanel);
            open(table, panel);
            QVERIFY(table.elements.isVisible(panel));
            QVERIFY(!table.elements.isVisible(otherPanel));
            QVERIFY(table.elements.isVisible(E::heading));
            QCOMPARE(table.elements.text(E::heading), heading);

            open(table, panel); // a second time: still open
            QVERIFY(table.elements.isVisible(panel));
            QVERIFY(table.elements.isVisible(E::heading));
            QCOMPARE(table.elements.text(E::heading), heading);
        }
    }

    void whatClosesAPanel_data()
    {
        addPanelColumns();
        QTest::addColumn<Action>("action");
        QTest::addColumn<bool>("panelStaysOpen");
        QTest::addColumn<bool>("headingShown");
        QTest::addColumn<bool>("headingRests");
        for (const Panel &p : panels) {
            for (const Rule &rule : rules) {
                // Row names read like "about: New Game closes it", which gives 2 × 10 rows in all.
                QTest::addRow("%s: %s", p.name, rule.name)
                    << p.panel << p.other << p.heading << rule.action << rule.panelStaysOpen << rule.headingShown
                    << rule.headingRests;
            }
        }
    }

    void whatClosesAPanel()
    {
        QFETCH(Element, panel);
        QFETCH(Element, otherPanel);
        QFETCH(QString, heading);
        QFETCH(Action, action);
        QFETCH(bool, headingRests);
        GameTable table;
        prepare(table, action);
        open(table, panel);

        act(table, action);
        // QTEST compares against the named column of the current row, so panelStaysOpen and
        // headingShown need no QFETCH.
        QTEST(table.elements.isVisible(panel), "panelStaysOpen");
        QVERIFY(!table.elements.isVisible(otherPanel));
        QTEST(table.elements.isVisible(E::heading), "headingShown");
        QCOMPARE(table.elements.text(E::heading), headingRests ? suggestionHeading : heading);
    }

    void gameCardsUncoversTheSameCard()
    {
        GameTable table;
        shuffle(table);
        // Three cards are drawn so that the panel covers a card that was actually dealt.
        drawCards(table, 3);
        const QString card = table.elements.text(E::cardPanel);
        table.handlers.onInstructionsChosen();
        chooseGameCards(table); // the card beneath the panel is the one remembered
        QCOMPARE(table.elements.text(E::cardPanel), card);
        QVERIFY(table.elements.isVisible(E::cardPanel));
        QVERIFY(!table.elements.isVisible(E::instructionsPanel));
    }
};

// QTEST_GUILESS_MAIN runs the tests without a GUI application. The moc include is needed because
// this .cpp file defines a Q_OBJECT class.
QTEST_GUILESS_MAIN(TestHelpPanels)
#include "tst_help_panels.moc"
