// Every timed card counts its own time in the real window, whatever its text
// holds: French typography's no-break spaces, tabs, direction marks. The
// card panel gives such text back changed, so the game must never look a
// card up by what the panel shows.
#include "in_language.h"
#include "main_window_fixture.h"

#include "game/deck_format.h"
#include "game/timed_cards.h"

#include <QTimer>

using namespace velarine;
using namespace velarine::testing;

namespace {

using E = Element;

QString shownTime(const MainWindow &window)
{
    return MainWindowAccess::text(window, E::minutesLabel) + QLatin1Char(':')
           + MainWindowAccess::text(window, E::secondsLabel);
}

// Deals, reveals the whole deck, and runs each timed card's countdown to its
// alarm by ticks delivered at once. Returns how many timed cards it ran.
int playEveryTimedCard(Window &w)
{
    MainWindowHandlers &game = w.handlers();
    const auto *alarmDelay = w.window.findChild<QTimer *>(QStringLiteral("Timer2"));
    game.onShuffleClick();
    int timedCards = 0;
    for (int position = 1; position <= cardCount; ++position) {
        game.onGameHeartClick();
        const GameCard &card = w.state().pool.card(w.state().deal.cardAt(position));
        if (!card.timed()) {
            if (w.element(QStringLiteral("Frame1"))->isVisible())
                QTest::qFail("the timer panel shows beside an untimed card", __FILE__, __LINE__);
            continue;
        }
        ++timedCards;
        const QString full = clockText(card.seconds);
        if (shownTime(w.window) != full) {
            QTest::qFail(
                qPrintable(QStringLiteral("\"%1\" shows %2, not %3").arg(card.text, shownTime(w.window), full)),
                __FILE__, __LINE__);
            return timedCards;
        }
        game.onStartTimerClick();
        const int ticksToTheEnd = cardTimer(card.seconds).startSeconds + 1;
        for (int tick = 1; tick <= ticksToTheEnd; ++tick) {
            if (alarmDelay->isActive()) {
                QTest::qFail(qPrintable(QStringLiteral("\"%1\" ended after %2 ticks").arg(card.text).arg(tick - 1)),
                             __FILE__, __LINE__);
                return timedCards;
            }
            game.onTick(Timer::countdownTick);
        }
        if (!alarmDelay->isActive() || shownTime(w.window) != QLatin1String("0:00")) {
            QTest::qFail(qPrintable(QStringLiteral("\"%1\" did not end on time").arg(card.text)), __FILE__, __LINE__);
            return timedCards;
        }
        game.onTick(Timer::alarmDelay);
        game.onTick(Timer::alarmEnd);
    }
    return timedCards;
}

DeckFile ownDeck(const QString &lines)
{
    const DeckParse parsed = parseDeck(lines.toUtf8());
    if (const auto *problem = std::get_if<DeckProblem>(&parsed))
        qFatal("not a deck, line %d: %s", problem->line, qPrintable(problem->what));
    return std::get<DeckFile>(parsed);
}

} // namespace

class TestTimedCards : public QObject {
    Q_OBJECT

private slots:
    void everyBuiltInTimedCardCountsItsOwnTime_data() { addLanguageRows(); }
    void everyBuiltInTimedCardCountsItsOwnTime()
    {
        QFETCH(QString, language);
        InLanguage inLanguage(language);
        Window w;
        QCOMPARE(playEveryTimedCard(w), 3);
    }

    // Texts a widget does not give back as they were written.
    void ownTimedCardsCountTheirOwnTime()
    {
        Window w;
        w.handlers().useDeck(ownDeck(QStringLiteral(u"Dance together\u00A0! Slowly. {0:10}\n"
                                                    u"Hold me\u202F; close {0:20}\n"
                                                    u"Breathe\twith me {0:15}\n"
                                                    u"\u200Fارقص معي\u200F {0:25}\n"
                                                    u"Whisper \u200Emy name\u200E\u00A0 {1:00}\n"
                                                    u"Kiss me\n"
                                                    u"Hug me\n"
                                                    u"Smile\n"
                                                    u"Laugh\n"
                                                    u"Sing\n")));
        QCOMPARE(playEveryTimedCard(w), 5);
    }

    // One text, two cards: each is known by its number, so each shows its own
    // timer or none, whichever comes first.
    void twoCardsOfOneTextEachKeepTheirOwnTimer()
    {
        Window w;
        w.handlers().useDeck(ownDeck(QStringLiteral("Kiss me {0:30}\nKiss me\nHug me {3:00}\nHug me\n"
                                                    "One\nTwo\nThree\nFour\nFive\nSix\n")));
        QCOMPARE(playEveryTimedCard(w), 2);
    }
};

QTEST_MAIN(TestTimedCards)
#include "tst_timed_cards.moc"
