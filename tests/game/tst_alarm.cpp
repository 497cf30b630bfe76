/*
 * Tests the alarm at the end of a timed card's countdown on a GameTable whose FakeElements clock
 * is moved on by hand. Each test first plays a thirty-second card to its end with runToTheEnd,
 * then advances the clock and checks the panel's colour, the sounds played and which timers run.
 * The first test times the alarm itself; the data-driven one puts a draw, New Game or Start Timer
 * inside it and checks that the alarm still ends on time.
 */
#include "game_table.h"

#include <QTest>

using namespace velarine;
using namespace velarine::testing;
using E = Element;

namespace {

// Compared with the whole list of sounds, so a second alarm, or any other sound, would fail the
// check.
const QList<Sound> oneAlarm{Sound::timeUp};

// Plays the thirty-second card (after another timed card) up to its ending tick.
void runToTheEnd(GameTable &table)
{
    // The three-minute card after the first gives the draw rows a timed card whose panel shows.
    dealAndDraw(table, {thirtySeconds, threeMinutes});
    table.handlers.onStartTimerClick();
    // From here the tests count milliseconds after the end: the flash is due 100 ms later.
    table.elements.advance(31'000);
    QVERIFY(!table.elements.isTimerOn(Timer::countdownTick));
}

// True only when the countdown and both alarm timers are all stopped.
bool timersOff(const FakeElements &elements)
{
    return !elements.isTimerOn(Timer::countdownTick) && !elements.isTimerOn(Timer::alarmDelay)
           && !elements.isTimerOn(Timer::alarmEnd);
}

} // namespace

class TestAlarm : public QObject {
    Q_OBJECT

private slots:
    void thePanelFlashesRedForOneSecondAndTheSoundStartsOnce()
    {
        GameTable table;
        FakeElements &elements = table.elements;
        runToTheEnd(table);

        // 99 ms and then 1 more pins the flash to exactly 100 ms after the end.
        elements.advance(99);
        QCOMPARE(elements.timerPanelColour, navy);
        QVERIFY(elements.sounds.isEmpty());
        elements.advance(1);
        QCOMPARE(elements.timerPanelColour, red);
        QCOMPARE(elements.sounds, oneAlarm);
        QVERIFY(!elements.isTimerOn(Timer::alarmDelay) && elements.isTimerOn(Timer::alarmEnd));

        // 999 ms and then 1 more holds the red for exactly one second.
        elements.advance(999);
        QCOMPARE(elements.timerPanelColour, red);
        elements.advance(1);
        QCOMPARE(elements.timerPanelColour, navy);
        QVERIFY(timersOff(elements));
        QCOMPARE(elements.text(E::minutesLabel), QStringLiteral("0"));
        QCOMPARE(elements.text(E::secondsLabel), QStringLiteral("00"));

        // A further minute brings no second alarm, and the panel stays navy.
        elements.advance(60'000);
        QCOMPARE(elements.sounds, oneAlarm);
        QCOMPARE(elements.timerPanelColour, navy);
    }

    // Whatever happens in the tenth of a second before the flash or during it,
    // the flash comes and goes on time and the sound plays once.
    void nothingCancelsAnAlarmOnceStarted_data()
    {
        QTest::addColumn<int>("msAfterTheEnd");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<bool>("running");
        // 50 ms falls in the delay before the flash; 600 ms falls within the red second, from 100
        // to 1099 ms.
        QTest::newRow("a draw before the flash") << 50 << "draw"
                                                 << "shown" << false;
        QTest::newRow("a draw in the red second") << 600 << "draw"
                                                  << "shown" << false;
        QTest::newRow("New Game before the flash") << 50 << "new game"
                                                   << "hidden" << false;
        QTest::newRow("New Game in the red second") << 600 << "new game"
                                                    << "hidden" << false;
        QTest::newRow("Start Timer before the flash") << 50 << "start"
                                                      << "shown" << true;
        QTest::newRow("Start Timer in the red second") << 600 << "start"
                                                       << "shown" << true;
    }

    void nothingCancelsAnAlarmOnceStarted()
    {
        QFETCH(int, msAfterTheEnd);
        QFETCH(QString, event);
        QFETCH(bool, running);
        GameTable table;
        FakeElements &elements = table.elements;
        runToTheEnd(table);
        elements.advance(msAfterTheEnd);

        if (event == QLatin1String("draw"))
            table.handlers.onGameHeartClick(); // the next card is timed too: its panel shows
        else if (event == QLatin1String("new game"))
            table.handlers.onNewGameChosen();
        else
            table.handlers.onStartTimerClick();
        QTEST(elements.timerPanel(), "panel");

        // For example, 600 ms plus 499 ms reaches 1099 ms after the end; one more millisecond
        // reaches 1100, when the panel should turn navy.
        elements.advance(1099 - msAfterTheEnd); // the red second's last millisecond
        QCOMPARE(elements.sounds, oneAlarm);
        QCOMPARE(elements.timerPanelColour, red);
        elements.advance(1);
        QCOMPARE(elements.timerPanelColour, navy);
        QVERIFY(!elements.isTimerOn(Timer::alarmDelay) && !elements.isTimerOn(Timer::alarmEnd));
        // Only Start Timer leaves a countdown running once the alarm is over.
        QCOMPARE(elements.isTimerOn(Timer::countdownTick), running);
    }
};

QTEST_GUILESS_MAIN(TestAlarm)
#include "tst_alarm.moc"
