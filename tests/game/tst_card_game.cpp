/*
 * Drives a GameTable through handler calls and checks how the game cards behave: the starting pool
 * of card texts, revealing a shuffled deck in order, the closing message after the tenth card,
 * when a shuffle is refused or deals afresh, how timed cards set the countdown, and what New Game
 * resets. Each test builds a fresh table, deals a known order through the shuffle helper, then
 * calls the handlers directly. It inspects the recorded element texts, visibility, messages,
 * timers and random-source counters. Time moves only when a test calls advance, so press
 * animations and countdowns step by fixed milliseconds.
 */
#include "player_moves.h"

#include "game/timed_cards.h"

#include <QSet>
#include <QTest>

using namespace velarine;
using namespace velarine::testing;
using E = Element;

namespace {

// Expected message texts, compared whole against what the table records, so every character, the
// \r breaks included, must match exactly.
const QString gameInProgress = QStringLiteral("The Current Game is already in progress\r\rIf you want to start a new "
                                              "game select\r\"New Game\" from the File menu");
const QString shuffleFirst = QStringLiteral(
    "Click on the \"Shuffle Cards\" button to shuffle the cards.\rThen click on the heart button to reveal the cards.");
// Only the ending of the closing message is fixed: the tests check it with endsWith and require
// that the message does not start with \r.
const QString closingLines =
    QStringLiteral("\r\rI hope it has ignited that spark in you!\rUse me often to keep the Love fires burning!");

// Turns a bool into the two strings timerPanel() reports, so a card's timed() flag can be compared
// with the panel directly.
QString panel(bool shown) { return shown ? QStringLiteral("shown") : QStringLiteral("hidden"); }

} // namespace

class TestCardGame : public QObject {
    Q_OBJECT

private slots:
    // Before any shuffle nothing is dealt, the counter and countdown are zero, and no card is
    // remembered. The pool is indexed 1..cardCount, each entry a non-empty single-line text.
    void startsUnshuffledWithTheCardsLoaded()
    {
        GameTable table;
        const GameState &game = table.state;
        QVERIFY(!game.deal.isDealt());
        QCOMPARE(game.deal.drawCounter(), 0);
        QCOMPARE(game.countdown.secondsLeft, 0);
        QVERIFY(!game.newGameChosen);
        QVERIFY(!game.rememberedCard);

        QSet<QString> texts;
        // The pool is 1-based, so the loop runs to cardCount inclusive.
        for (int card = 1; card <= cardCount; ++card) {
            QVERIFY(!game.pool[card].isEmpty());
            QVERIFY(!game.pool[card].contains(QLatin1Char('\n')) && !game.pool[card].contains(QLatin1Char('\r')));
            texts.insert(game.pool[card]);
        }
        // Duplicate texts would collapse in the set, so an equal size proves all ten texts
        // distinct.
        QCOMPARE(texts.size(), cardCount); // a timed card is told apart by its text
        // Cards 6 and 10 end with the three-minute marker, and card 7 names thirty seconds without
        // a closing bracket; the timer tests below rely on these three cards.
        QVERIFY(game.pool[6].endsWith(QStringLiteral("(at least 3 minutes)")));
        QVERIFY(game.pool[10].endsWith(QStringLiteral("(at least 3 minutes)")));
        QVERIFY(game.pool[7].contains(QStringLiteral("30 seconds")) && !game.pool[7].endsWith(QLatin1Char(')')));
    }

    // Reveals every position of someOrder and checks the panel text, its visibility and the timer
    // panel after each click. The counter goes from 0 to 2 at the first click, then up by one per
    // click, so after the tenth card it reads 11.
    void aWholeGameRevealsTheDeckInOrder()
    {
        GameTable table;
        shuffle(table, someOrder);
        QList<int> stored{table.state.deal.drawCounter()};
        for (int position = 1; position <= cardCount; ++position) {
            table.handlers.onGameHeartClick();
            stored << table.state.deal.drawCounter();
            // Positions are 1-based while someOrder is a 0-based list, hence position - 1.
            const int card = someOrder[position - 1];
            QCOMPARE(table.elements.text(E::cardPanel), table.state.pool[card]);
            QVERIFY(table.elements.isVisible(E::cardPanel));
            QCOMPARE(table.elements.timerPanel(), panel(table.state.pool.card(card).timed()));
        }
        QCOMPARE(stored, (QList<int>{0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
        QVERIFY2(table.elements.messages.isEmpty(), "revealing a card, the tenth included, shows no message");
    }

    // Once the tenth card is out, each further heart click shows the closing message again, hides
    // the timer panel and stops the countdown, while the tenth card stays on show.
    void everyClickAfterTheTenthCardShowsTheClosingMessage()
    {
        GameTable table;
        shuffle(table, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}); // the tenth card is timed
        // After ten reveals the counter reads 11, so every click in the loop below is the
        // past-the-end case.
        drawCards(table, cardCount);
        QCOMPARE(table.elements.timerPanel(), "shown");
        table.handlers.onStartTimerClick(); // the last card's countdown runs

        // Three clicks in a row show the message is repeated: the count grows by one per click
        // while the counter stays at 11.
        for (int click = 1; click <= 3; ++click) {
            table.handlers.onGameHeartClick();
            QCOMPARE(table.elements.messages.size(), click);
            QVERIFY(table.elements.messages.last().endsWith(closingLines));
            QVERIFY(!table.elements.messages.last().startsWith(QLatin1Char('\r')));
            QCOMPARE(table.state.deal.drawCounter(), 11);
            QCOMPARE(table.elements.timerPanel(), "hidden");
            QVERIFY(!table.elements.isTimerOn(Timer::countdownTick));
            QCOMPARE(table.elements.text(E::cardPanel), table.state.pool[10]);
            QVERIFY(table.elements.isVisible(E::cardPanel));
        }
    }

    // Card 7 is revealed first and its thirty-second countdown started, so the game is under way
    // when Shuffle is pressed.
    void shuffleIsRefusedWhileAGameIsUnderWay()
    {
        GameTable table;
        shuffle(table, {7, 1, 2, 3, 4, 5, 6, 8, 9, 10});
        table.handlers.onGameHeartClick(); // the thirty-second card
        table.handlers.onStartTimerClick();
        // Copy of the dealt order, to show that the refused shuffle leaves the deck untouched.
        const Deck deck = table.state.deal.order();

        table.handlers.onShuffleClick();
        QCOMPARE(table.elements.messages, QStringList{gameInProgress});
        QCOMPARE(table.state.deal.order(), deck);
        // One reveal leaves the counter at 2, and the refusal keeps it there.
        QCOMPARE(table.state.deal.drawCounter(), 2);
        QCOMPARE(table.elements.text(E::cardPanel), table.state.pool[7]);
        QVERIFY(table.elements.isVisible(E::cardPanel));
        QCOMPARE(table.elements.timerPanel(), "shown");
        QCOMPARE(table.elements.text(E::minutesLabel), QStringLiteral("0"));
        QCOMPARE(table.elements.text(E::secondsLabel), QStringLiteral("30"));
        QVERIFY(table.elements.isTimerOn(Timer::countdownTick));
        // One reseed, from the first shuffle only: the refused shuffle does not touch the random
        // source.
        QCOMPARE(table.random.reseeds, 1);
    }

    // For the 80 ms of its press animation the pressed picture stands in for
    // the heart: a shuffle then is refused mid-game, and deals after the
    // tenth card, as at any other moment.
    void aShuffleWhileTheHeartIsPressedIn_data()
    {
        // draws counts the heart clicks including the one whose animation is running: 3 is
        // mid-game, while cardCount reveals the tenth card, after which a shuffle is allowed
        // again.
        QTest::addColumn<int>("draws");
        QTest::addColumn<bool>("refused");
        QTest::newRow("mid-game") << 3 << true;
        QTest::newRow("after the tenth card") << cardCount << false;
    }

    void aShuffleWhileTheHeartIsPressedIn()
    {
        QFETCH(int, draws);
        QFETCH(bool, refused);
        GameTable table;
        shuffle(table);
        // All but the last click happen here, so the click below is the one whose press animation
        // is running during the shuffle.
        drawCards(table, draws - 1);
        table.handlers.onGameHeartClick();
        // 100 ms after the click the pressed picture is showing, inside the 80 ms step window the
        // comment above describes.
        table.elements.advance(100);
        QVERIFY(table.elements.isVisible(E::gameHeartPressed) && !table.elements.isVisible(E::gameHeart));
        const QString card = table.elements.text(E::cardPanel);

        // A reshuffle attempt made while the pressed picture stands in for the heart.
        shuffle(table, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1});
        QCOMPARE(table.elements.messages, refused ? QStringList{gameInProgress} : QStringList{});
        QCOMPARE(table.elements.isVisible(E::cardPanel), refused);
        QCOMPARE(table.elements.text(E::cardPanel), card);
        // Refused: the counter stays at draws + 1, so 3 clicks give 4, the first click having
        // moved it from 0 to 2. Accepted: the new deal resets it to 0.
        QCOMPARE(int(table.state.deal.drawCounter()), refused ? draws + 1 : 0);
        // An accepted shuffle reseeds a second time; a refused one does not.
        QCOMPARE(table.random.reseeds, refused ? 1 : 2);
        // Another 100 ms, 200 in all, lets the animation finish, so the resting heart is back in
        // both rows.
        table.elements.advance(100);
        QVERIFY(table.elements.isVisible(E::gameHeart) && !table.elements.isVisible(E::gameHeartPressed));
    }

    // Two shuffles before any reveal: the second replaces the deal with no message and a second
    // reseed.
    void shufflingBeforeTheFirstCardDealsAgainWithoutAMessage()
    {
        GameTable table;
        shuffle(table, someOrder);
        shuffle(table, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1});
        // The deck holds a 0 before the ten cards, so position 1 of order() is the first card
        // dealt.
        QCOMPARE(table.state.deal.order(), (Deck{0, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
        QCOMPARE(table.state.deal.drawCounter(), 0);
        QVERIFY(table.elements.messages.isEmpty());
        QCOMPARE(table.random.reseeds, 2); // reseeded at every shuffle
        QVERIFY(!table.elements.isVisible(E::cardPanel));
        QCOMPARE(table.elements.timerPanel(), "hidden");
        QVERIFY(table.elements.isVisible(E::gameHeartWindow));
    }

    // After the tenth card a shuffle deals afresh without a message, even while the last card's
    // countdown is still running.
    void shuffleAfterTheEndDealsAFreshDeck()
    {
        GameTable table;
        shuffle(table, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        drawCards(table, cardCount);
        table.handlers.onStartTimerClick(); // the tenth card is timed

        shuffle(table, someOrder);
        QVERIFY(table.elements.messages.isEmpty());
        QCOMPARE(table.state.deal.drawCounter(), 0);
        // someOrder now lies behind the leading 0, so the first reveal below must show card 3.
        QCOMPARE(table.state.deal.order(), (Deck{0, 3, 7, 1, 10, 6, 2, 9, 4, 8, 5}));
        QVERIFY(!table.elements.isVisible(E::cardPanel));
        QCOMPARE(table.elements.timerPanel(), "hidden");
        QVERIFY2(table.elements.isTimerOn(Timer::countdownTick), "a running countdown goes on unseen");

        table.handlers.onGameHeartClick();
        QCOMPARE(table.elements.text(E::cardPanel), table.state.pool[3]);
        // 2, not 1: the first reveal of a deal moves the counter from 0 to 2.
        QCOMPARE(table.state.deal.drawCounter(), 2);
    }

    // The shuffle prompt appears both on a fresh table and after New Game mid-game, because New
    // Game leaves the deck undealt.
    void heartButtonAsksForAShuffleOnAnUnshuffledDeck_data()
    {
        QTest::addColumn<bool>("afterAGame");
        QTest::newRow("at start") << false;
        QTest::newRow("after New Game in a game") << true;
    }

    void heartButtonAsksForAShuffleOnAnUnshuffledDeck()
    {
        QFETCH(bool, afterAGame);
        GameTable table;
        if (afterAGame) {
            shuffle(table, someOrder);
            drawCards(table, 4);
            table.handlers.onNewGameChosen();
        }
        table.handlers.onInstructionsChosen(); // an open help panel stays open
        // Snapshot of what is on show; the prompt must change none of it.
        const QList<Element> shown = table.elements.visibleElements();

        table.handlers.onGameHeartClick();
        QCOMPARE(table.elements.messages, QStringList{shuffleFirst});
        QCOMPARE(table.elements.visibleElements(), shown);
        // The heading still reads Instructions, so the refused click left the help panel as it
        // was.
        QCOMPARE(table.elements.text(E::heading), QStringLiteral("Instructions"));
        QCOMPARE(table.state.deal.drawCounter(), 0);
        QVERIFY2(!table.elements.isTimerOn(Timer::pressStep), "no press animation");
    }

    // Revealing a card hides the About panel and the heading, stops a running countdown and starts
    // the press animation.
    void theDrawClosesTheHelpPanelsAndStopsTheCountdown()
    {
        GameTable table;
        shuffle(table, {7, 1, 2, 3, 4, 5, 6, 8, 9, 10});
        drawCards(table, 1);
        table.handlers.onStartTimerClick();
        table.handlers.onAboutChosen();

        table.handlers.onGameHeartClick();
        QVERIFY(!table.elements.isVisible(E::aboutPanel));
        QVERIFY(!table.elements.isVisible(E::heading));
        // The heading text is reset to the suggestion heading even though it is hidden.
        QCOMPARE(table.elements.text(E::heading), QStringLiteral("Suggestion Card"));
        QVERIFY(!table.elements.isTimerOn(Timer::countdownTick));
        QVERIFY(table.elements.isTimerOn(Timer::pressStep));
    }

    // For each card: whether the timer panel shows, the labels it shows, and the countdown as min
    // * 60 + sec. Three-minute cards show 3:00 but hold 2 * 60 + 59 = 179 seconds; card 7 shows
    // 0:30 and holds 30. Card 3 names minutes in its text but is not timed, so its labels stay
    // empty.
    void timedCardsSetTheirFullTime_data()
    {
        QTest::addColumn<int>("card");
        QTest::addColumn<bool>("timed");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("sec");
        QTest::newRow("card 6") << 6 << true << "3"
                                << "00" << 2 << 59;
        QTest::newRow("card 7") << 7 << true << "0"
                                << "30" << 0 << 30;
        QTest::newRow("card 10") << 10 << true << "3"
                                 << "00" << 2 << 59;
        QTest::newRow("card 3 names minutes, untimed") << 3 << false << ""
                                                       << "" << 0 << 0;
    }

    void timedCardsSetTheirFullTime()
    {
        QFETCH(int, card);
        QFETCH(bool, timed);
        GameTable table;
        // Puts the card under test first and the others after it in ascending order, so one click
        // reveals it.
        QList<int> order{card};
        for (int other = 1; other <= cardCount; ++other) {
            if (other != card)
                order << other;
        }
        shuffle(table, order);
        table.handlers.onGameHeartClick();

        QCOMPARE(table.elements.timerPanel(), panel(timed));
        QTEST(table.elements.text(E::minutesLabel), "minutes");
        QTEST(table.elements.text(E::secondsLabel), "seconds");
        QFETCH(int, min);
        QFETCH(int, sec);
        // For card 6 this is 2 * 60 + 59 = 179, one second below the 3:00 on the labels.
        QCOMPARE(table.state.countdown.secondsLeft, min * 60 + sec);
        QVERIFY2(!table.elements.isTimerOn(Timer::countdownTick), "the countdown waits for Start Timer");
    }

    void shuffleNamesTheFirstPlayer_data()
    {
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<bool>("labelShown");
        QTest::newRow("no names") << QString() << false;
        QTest::newRow("names entered") << QStringLiteral("Ann") << true;
    }

    // With no first name the turn label stays hidden and empty after the shuffle; with one it
    // shows that name.
    void shuffleNamesTheFirstPlayer()
    {
        QFETCH(QString, firstName);
        GameTable table;
        table.names = {firstName, QStringLiteral("Ben")};
        shuffle(table, someOrder);
        QCOMPARE(table.elements.text(E::turnLabel), firstName);
        QTEST(table.elements.isVisible(E::turnLabel), "labelShown");
    }

    // A shuffle while the suggestion cards show hides the card panel and the timer panel but
    // leaves the game deck, its counter and the reseed count as they were.
    void shuffleWithTheSuggestionCardsShowingLeavesTheGameAlone()
    {
        GameTable table;
        shuffle(table, someOrder);
        drawCards(table, 3);
        const Deck deck = table.state.deal.order();
        chooseSuggestionCards(table);
        table.handlers.onSuggestionHeartClick();
        QVERIFY(table.elements.isVisible(E::cardPanel));

        table.handlers.onShuffleClick();
        QVERIFY(table.elements.messages.isEmpty());
        QCOMPARE(table.state.deal.order(), deck);
        // Three reveals leave the counter at 4: 0 to 2, then 3, then 4.
        QCOMPARE(table.state.deal.drawCounter(), 4);
        QVERIFY(!table.elements.isVisible(E::cardPanel));
        QCOMPARE(table.elements.timerPanel(), "hidden");
        // Still one reseed, from the game's first shuffle.
        QCOMPARE(table.random.reseeds, 1);
    }

    // Choose Player Names goes unavailable with the first reveal, stays so through the tenth, and
    // returns with the next click, the one that shows the closing message.
    void choosePlayerNamesIsUnavailableFromTheFirstCardToTheEndOfTheDeck()
    {
        GameTable table;
        shuffle(table, someOrder);
        QVERIFY(table.elements.choosePlayerAvailable);
        for (int position = 1; position <= cardCount; ++position) {
            table.handlers.onGameHeartClick();
            QVERIFY(!table.elements.choosePlayerAvailable);
        }
        table.handlers.onGameHeartClick();
        QVERIFY(table.elements.choosePlayerAvailable);
    }

    // Shuffling straight after the tenth card skips that closing click, so after the second deck
    // runs out the item is still unavailable; New Game brings it back.
    void shufflingStraightAfterTheTenthCardKeepsChoosePlayerNamesUnavailable()
    {
        GameTable table;
        shuffle(table, someOrder);
        drawCards(table, cardCount);
        shuffle(table, someOrder);
        drawCards(table, cardCount);
        QVERIFY(!table.elements.choosePlayerAvailable);
        table.handlers.onNewGameChosen();
        QVERIFY(table.elements.choosePlayerAvailable);
    }

    // New Game restores the caption, shows only the shuffle button, game heart, its window and
    // background, and clears the deal, the names and the card panel. It also makes Choose Player
    // Names available again.
    void newGameResetsTheBoard()
    {
        GameTable table;
        table.names = {QStringLiteral("Ann"), QStringLiteral("Ben")};
        shuffle(table, someOrder);
        drawCards(table, 2); // card 7, timed
        chooseSuggestionCards(table);
        table.handlers.onInstructionsChosen();

        for (int choice = 0; choice < 2; ++choice) { // twice in a row is the same as once
            table.handlers.onNewGameChosen();
            QCOMPARE(table.elements.caption, QStringLiteral("Velarine Version 3.0"));
            QCOMPARE(table.elements.visibleElements(),
                     (QList<Element>{E::shuffleButton, E::gameHeart, E::gameHeartWindow, E::gameBackground}));
            QCOMPARE(table.state.deal.drawCounter(), 0);
            QVERIFY(!table.state.deal.isDealt());
            QVERIFY(table.state.newGameChosen);
            QVERIFY(table.names.first.isEmpty() && table.names.second.isEmpty());
            QVERIFY(table.elements.text(E::cardPanel).isEmpty());
            QCOMPARE(table.elements.text(E::heading), QStringLiteral("Suggestion Card"));
            QVERIFY(table.elements.choosePlayerAvailable);
        }
    }

    // New Game clears the deal, the names and the turn label, but leaves the remembered card and a
    // running countdown untouched.
    void newGamePutsTheCardsAwayAndLeavesTheTimerAndTheCountdownAlone()
    {
        GameTable table;
        table.names = {QStringLiteral("Ann"), QStringLiteral("Ben")};
        shuffle(table, {7, 1, 2, 3, 4, 5, 6, 8, 9, 10});
        table.handlers.onGameHeartClick();
        table.handlers.onStartTimerClick();
        table.handlers.onCardSetMenuOpen(); // the card on show is remembered; the menu closes again

        table.handlers.onNewGameChosen();
        // The deck is undealt after New Game, though a card had been revealed.
        QVERIFY(!table.state.deal.isDealt());
        QCOMPARE(table.state.deal.drawCounter(), 0);
        QCOMPARE(table.state.countdown.secondsLeft, 29); // the first second went at the press
        QVERIFY(table.state.rememberedCard == table.state.pool.card(7));
        QVERIFY2(table.elements.text(E::turnLabel).isEmpty(), "the turn label forgets the names too");
        QVERIFY2(table.elements.isTimerOn(Timer::countdownTick), "a running countdown goes on unseen");

        shuffle(table, someOrder); // the names are gone, so the turn label stays hidden
        QVERIFY(table.elements.text(E::turnLabel).isEmpty());
        QVERIFY(!table.elements.isVisible(E::turnLabel));
        // The flag set by New Game survives the later shuffle.
        QVERIFY(table.state.newGameChosen);
    }
};

// Runs the test class without a GUI application object; the .moc include supplies the meta-object
// code for the class declared in this file.
QTEST_GUILESS_MAIN(TestCardGame)
#include "tst_card_game.moc"
