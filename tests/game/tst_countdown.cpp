/*
 * Drives the countdown of timed cards through a GameTable whose fake elements let a test advance
 * time by hand, press Start, draw, shuffle and start a new game. The tests then read the minutes
 * and seconds labels, the timer panel, the running timers and the sounds. Each test deals and
 * draws first, since the panel only holds a time once a timed card is on show, then presses Start
 * and advances the clock in whole or partial seconds. The run's state is read from
 * table.state.countdown. Two tests build a Countdown over the same elements and state to call
 * setTimerToCard and showTimerPanelAgain directly.
 */
#include "game_table.h"

#include "game/countdown.h"

#include <QTest>

using namespace velarine;
using namespace velarine::testing;
using E = Element;

namespace {

// Joins the two labels as a player reads them, so minutes "2" and seconds "59" give "2:59".
QString shown(const FakeElements &elements)
{
    return elements.text(E::minutesLabel) + QLatin1Char(':') + elements.text(E::secondsLabel);
}

// How the displays write a number of seconds still to run.
QString clock(int seconds)
{
    // Minutes stay unpadded and seconds are padded to two digits: 179 gives "2:59", 5 gives "0:05"
    // and 599 gives "9:59".
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// Presses Start through the same handler the button calls.
void pressStart(GameTable &table) { table.handlers.onStartTimerClick(); }

} // namespace

// Each slot builds its own GameTable, so no run, timer or sound carries over from one test to the
// next.
class TestCountdown : public QObject {
    Q_OBJECT

private slots:
    // An own deck's timed card of whole minutes runs as the three-minute
    // cards do, any other as the thirty-second card.
    void aRunFollowsItsCourseTickByTick_data()
    {
        QTest::addColumn<int>("card");
        QTest::addColumn<QByteArray>("ownCard"); // the first card of an own deck, dealt first
        // beforePress is what the panel shows once the card is drawn, secondsAtPress what it shows
        // right after Start, and lastTickAtZero how many one-second ticks bring it to 0:00.
        QTest::addColumn<QString>("beforePress");
        QTest::addColumn<int>("secondsAtPress");
        QTest::addColumn<int>("lastTickAtZero");
        // A three-minute card loses a second at the press: 3:00 before, 2:59 after, then 179 ticks
        // to 0:00. The thirty-second card keeps 0:30 at the press and takes 30 ticks.
        QTest::newRow("three minutes, card 6") << threeMinutes << QByteArray() << "3:00" << 179 << 179;
        QTest::newRow("three minutes, card 10") << otherThreeMinutes << QByteArray() << "3:00" << 179 << 179;
        QTest::newRow("thirty seconds, card 7") << thirtySeconds << QByteArray() << "0:30" << 30 << 30;
        // Card 1 is the own card, because the own deck's first line is the first card dealt.
        // {1:00} shows 1:00, then 0:59 at the press, while {2:30} is not whole minutes and keeps
        // 2:30 at the press.
        QTest::newRow("own card {1:00}") << 1 << QByteArray("Hold me {1:00}") << "1:00" << 59 << 59;
        QTest::newRow("own card {0:05}") << 1 << QByteArray("Quick kiss {0:05}") << "0:05" << 5 << 5;
        QTest::newRow("own card {10:00}") << 1 << QByteArray("Dance {10:00}") << "10:00" << 599 << 599;
        QTest::newRow("own card {2:30}") << 1 << QByteArray("Massage {2:30}") << "2:30" << 150 << 150;
    }

    void aRunFollowsItsCourseTickByTick()
    {
        QFETCH(int, card);
        QFETCH(QByteArray, ownCard);
        QFETCH(QString, beforePress);
        QFETCH(int, secondsAtPress);
        QFETCH(int, lastTickAtZero);
        GameTable table;
        FakeElements &elements = table.elements;
        if (!ownCard.isEmpty())
            table.handlers.useDeck(deckFile(ownCard + '\n' + ownCards(9)));
        dealAndDraw(table, {card});
        // A timed card shows its panel and its full time before any press.
        QCOMPARE(elements.timerPanel(), QStringLiteral("shown"));
        QCOMPARE(shown(elements), beforePress);

        pressStart(table);
        QCOMPARE(shown(elements), clock(secondsAtPress));
        // Each whole second takes one off the labels while the tick timer runs and no alarm is
        // pending; in the 179 row the last pass shows 0:00.
        for (int tick = 1; tick <= lastTickAtZero; ++tick) {
            elements.advance(1000);
            QCOMPARE(shown(elements), clock(secondsAtPress - tick));
            QVERIFY(elements.isTimerOn(Timer::countdownTick));
            QVERIFY(!elements.isTimerOn(Timer::alarmDelay));
        }

        elements.advance(1000); // 0:00 has lasted one whole tick: the run ends
        QCOMPARE(shown(elements), QStringLiteral("0:00"));
        QVERIFY(!elements.isTimerOn(Timer::countdownTick));
        QVERIFY2(elements.isTimerOn(Timer::alarmDelay), "the alarm is under way");
        // At the end the state no longer runs and secondsLeft is below zero, yet the panel stays
        // on show.
        QVERIFY2(!table.state.countdown.running && table.state.countdown.secondsLeft < 0, "the run is over");
        QCOMPARE(elements.timerPanel(), QStringLiteral("shown"));
    }

    // Spot checks of the displays' exact texts, for the rule above to rest on.
    void theDisplaysRollOverMinutesAndPadOnlyTheSeconds_data()
    {
        QTest::addColumn<int>("card");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("seconds");
        // ticks counts the whole seconds after the press: the three-minute card shows 2:59 at 0,
        // 1:59 at 60, 1:00 at 119 and 0:59 at 120.
        QTest::newRow("3:00 card, pressed") << threeMinutes << 0 << "2"
                                            << "59";
        QTest::newRow("2:00 to 1:59") << threeMinutes << 60 << "1"
                                      << "59";
        QTest::newRow("1:00") << threeMinutes << 119 << "1"
                              << "00";
        QTest::newRow("1:00 to 0:59") << threeMinutes << 120 << "0"
                                      << "59";
        QTest::newRow("0:10") << threeMinutes << 169 << "0"
                              << "10";
        QTest::newRow("0:09") << threeMinutes << 170 << "0"
                              << "09";
        QTest::newRow("0:30 card, pressed") << thirtySeconds << 0 << "0"
                                            << "30";
        QTest::newRow("0:30 card, first tick") << thirtySeconds << 1 << "0"
                                               << "29";
        QTest::newRow("0:30 card, 0:01") << thirtySeconds << 29 << "0"
                                         << "01";
    }

    void theDisplaysRollOverMinutesAndPadOnlyTheSeconds()
    {
        QFETCH(int, card);
        QFETCH(int, ticks);
        GameTable table;
        dealAndDraw(table, {card});
        pressStart(table);
        // All the ticks pass in one advance, so the expected texts hold only if every elapsed
        // second is ticked.
        table.elements.advance(ticks * 1000);
        // QTEST compares with the row's column of that name.
        QTEST(table.elements.text(E::minutesLabel), "minutes");
        QTEST(table.elements.text(E::secondsLabel), "seconds");
    }

    void noDisplayEverRestsOnANegativeNumberOrOnSixty()
    {
        GameTable table;
        FakeElements &elements = table.elements;
        dealAndDraw(table, {threeMinutes});
        pressStart(table);
        // 200 ticks go past the 180 that end a three-minute run, so the labels are also checked
        // once secondsLeft is below zero.
        for (int tick = 0; tick < 200; ++tick) { // past the end of the run
            elements.advance(1000);
            const int minutes = elements.text(E::minutesLabel).toInt();
            const int seconds = elements.text(E::secondsLabel).toInt();
            // Minutes must not be negative and seconds must lie in 0 to 59; the labels are quoted
            // on failure.
            QVERIFY2(minutes >= 0 && seconds >= 0 && seconds <= 59, qPrintable(shown(elements)));
        }
    }

    // The rhythm starts afresh too: the time on show at the press lasts a whole second.
    void aSecondPressStartsAgainFromTheFullTime_data()
    {
        QTest::addColumn<int>("card");
        QTest::addColumn<int>("msBeforeSecondPress");
        QTest::addColumn<QString>("atPress");
        QTest::addColumn<QString>("aSecondLater");
        // Each row presses again after that many milliseconds: 42 300 ms into a three-minute run,
        // or 40 000 ms, well after a thirty-second run ended at 31 000 ms (30 ticks to 0:00 and
        // one more).
        QTest::newRow("three minutes, during the run") << threeMinutes << 42'300 << "2:59"
                                                       << "2:58";
        QTest::newRow("thirty seconds, during the run") << thirtySeconds << 12'700 << "0:30"
                                                        << "0:29";
        QTest::newRow("thirty seconds, after the end") << thirtySeconds << 40'000 << "0:30"
                                                       << "0:29";
        // 31 500 ms lies half a second after that end.
        QTest::newRow("thirty seconds, in the red second") << thirtySeconds << 31'500 << "0:30"
                                                           << "0:29";
    }

    void aSecondPressStartsAgainFromTheFullTime()
    {
        QFETCH(int, card);
        QFETCH(int, msBeforeSecondPress);
        QFETCH(QString, atPress);
        QFETCH(QString, aSecondLater);
        GameTable table;
        FakeElements &elements = table.elements;
        dealAndDraw(table, {card});
        pressStart(table);
        elements.advance(msBeforeSecondPress);

        pressStart(table);
        // The second press shows the card's full time just as the first press did.
        QCOMPARE(shown(elements), atPress);
        QVERIFY(elements.isTimerOn(Timer::countdownTick));
        // No change after 999 ms and a change at the 1000th shows the tick timer restarted at the
        // press. Kept to its old rhythm, a run pressed again at 42 300 ms would have ticked after
        // only 700 ms.
        elements.advance(999);
        QCOMPARE(shown(elements), atPress);
        elements.advance(1);
        QCOMPARE(shown(elements), aSecondLater);
    }

    void aDrawDuringARunStopsItWithoutAnAlarm_data()
    {
        QTest::addColumn<int>("nextCard");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("nextShows");
        // Card 1 is untimed, so its draw hides the panel and nextShows goes unused.
        QTest::newRow("an untimed card follows") << 1 << "hidden"
                                                 << "";
        QTest::newRow("a timed card follows") << threeMinutes << "shown"
                                              << "3:00";
    }

    void aDrawDuringARunStopsItWithoutAnAlarm()
    {
        QFETCH(int, nextCard);
        GameTable table;
        FakeElements &elements = table.elements;
        // The thirty-second card runs for ten seconds before the heart draws the next card.
        dealAndDraw(table, {thirtySeconds, nextCard});
        pressStart(table);
        elements.advance(10'000);

        table.handlers.onGameHeartClick();
        QVERIFY(!elements.isTimerOn(Timer::countdownTick));
        QTEST(elements.timerPanel(), "panel");
        if (elements.timerPanel() == QLatin1String("shown"))
            QTEST(shown(elements), "nextShows");
        // A minute later the stopped run has sounded nothing and left the panel navy.
        elements.advance(60'000);
        QVERIFY(elements.sounds.isEmpty());
        QCOMPARE(elements.timerPanelColour, navy);
        QVERIFY2(!elements.isTimerOn(Timer::countdownTick), "the next timed card waits for its own press");
    }

    // New Game and a shuffle hide the panel; the run goes on unseen and its alarm sounds.
    void aRunGoesOnUnseenAfterNewGameOrAShuffle_data()
    {
        QTest::addColumn<bool>("newGame");
        QTest::newRow("New Game") << true;
        QTest::newRow("a shuffle after the last card") << false;
    }

    void aRunGoesOnUnseenAfterNewGameOrAShuffle()
    {
        QFETCH(bool, newGame);
        GameTable table;
        FakeElements &elements = table.elements;
        // A full deal with the thirty-second card last; the heart clicks step through cards 2 to
        // cardCount so that it is on show.
        dealAndDraw(table, {1, 2, 3, 4, 5, 6, 8, 9, 10, thirtySeconds});
        for (int card = 2; card <= cardCount; ++card)
            table.handlers.onGameHeartClick();
        pressStart(table);
        elements.advance(10'000);

        if (newGame)
            table.handlers.onNewGameChosen();
        else
            table.handlers.onShuffleClick();
        QCOMPARE(elements.timerPanel(), QStringLiteral("hidden"));
        // Although the panel is hidden, the tick timer keeps running.
        QVERIFY(elements.isTimerOn(Timer::countdownTick));
        elements.advance(21'000 + 100); // the run ends, and the alarm starts 100 ms later
        // The ten seconds before plus these 21 make the 31 s a thirty-second run lasts, and
        // exactly one timeUp sound follows.
        QCOMPARE(elements.sounds, QList{Sound::timeUp});
        QCOMPARE(elements.timerPanel(), QStringLiteral("hidden"));
    }

    // Three seconds into a run of the card first dealt, setTimerToCard finds
    // the card now on show: a timed one gets its full time back, any other
    // leaves the time and the displays as they were.
    void checkTimerSetsTheFullTimeOfATimedCardOnly_data()
    {
        QTest::addColumn<QList<int>>("deal");
        QTest::addColumn<int>("draws");
        QTest::addColumn<QString>("shows");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("sec");
        // min and sec give the secondsLeft expected after the call: card 6 shows 3:00 yet holds
        // 179 seconds, while card 7 shows 0:30 and holds 30.
        QTest::newRow("card 6") << QList{threeMinutes} << 1 << "3:00" << 2 << 59;
        QTest::newRow("card 7") << QList{thirtySeconds} << 1 << "0:30" << 0 << 30;
        QTest::newRow("card 10") << QList{otherThreeMinutes} << 1 << "3:00" << 2 << 59;
        // Drawing card 3 stops the run with 2:56 on show and 175 seconds held, and the call leaves
        // both as they are.
        QTest::newRow("card 3 after card 6, untouched") << QList{threeMinutes, 3} << 2 << "2:56" << 2 << 55;
    }

    void checkTimerSetsTheFullTimeOfATimedCardOnly()
    {
        QFETCH(QList<int>, deal);
        QFETCH(int, draws);
        GameTable table;
        FakeElements &elements = table.elements;
        dealAndDraw(table, deal);
        pressStart(table);
        elements.advance(3000);
        if (draws == 2)
            table.handlers.onGameHeartClick();
        // These snapshots are taken before the call, to prove it changes neither what is visible
        // nor whether the tick timer runs.
        const QList<Element> visible = elements.visibleElements();
        const bool running = elements.isTimerOn(Timer::countdownTick);

        // A Countdown built over the table's own elements and state acts on the same run as the
        // handlers. gameCardInPanel is dereferenced, so a card must be on show.
        Countdown(elements, table.state).setTimerToCard(*table.state.gameCardInPanel);
        QTEST(shown(elements), "shows");
        QFETCH(int, min);
        QFETCH(int, sec);
        QCOMPARE(table.state.countdown.secondsLeft, min * 60 + sec);
        QCOMPARE(elements.visibleElements(), visible);
        QCOMPARE(elements.isTimerOn(Timer::countdownTick), running);
    }

    // After the tenth card a shuffle hides the card and its panel; its run
    // goes on unseen, and the card stays in the hidden panel.
    void restoreTimerShowsTheCardAndThePanelAsTheyWere()
    {
        GameTable table;
        FakeElements &elements = table.elements;
        // Cards 1 to 10 are dealt with card 6, the three-minute card, last.
        dealAndDraw(table, {1, 2, 3, 4, 5, 7, 8, 9, 10, threeMinutes});
        for (int card = 2; card <= cardCount; ++card)
            table.handlers.onGameHeartClick();
        pressStart(table);
        elements.advance(3000);
        table.handlers.onShuffleClick();
        QVERIFY(!elements.isVisible(E::cardPanel));
        QCOMPARE(elements.timerPanel(), QStringLiteral("hidden"));

        // Three seconds into the run the panel comes back with 2:56 on show and the run still
        // ticking.
        Countdown(elements, table.state).showTimerPanelAgain();
        QVERIFY(elements.isVisible(E::cardPanel));
        // The card panel again shows the pool's text of the three-minute card.
        QCOMPARE(elements.text(E::cardPanel), table.state.pool[threeMinutes]);
        QCOMPARE(elements.timerPanel(), QStringLiteral("shown"));
        QCOMPARE(shown(elements), QStringLiteral("2:56"));
        QVERIFY2(elements.isTimerOn(Timer::countdownTick), "the run goes on");
    }
};

// Runs the slots under a core application without a GUI.
QTEST_GUILESS_MAIN(TestCountdown)
#include "tst_countdown.moc"
