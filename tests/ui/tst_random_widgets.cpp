#include "program_on_screen.h"

#include "app/application.h"

#include <QRandomGenerator>
#include <QTest>

using namespace velarine;
using namespace velarine::testing;
namespace {

std::unique_ptr<Table> newProgramOnScreen() { return std::make_unique<ProgramOnScreen>(); }

#ifdef __SANITIZE_ADDRESS__
constexpr int sequencesPerSeed = 2;
#else
constexpr int sequencesPerSeed = 10;
#endif
constexpr int eventsPerSequence = 1000;
constexpr quint64 fixedSeeds[] = {101, 102};

struct Totals {
    qint64 events = 0;
    qint64 checks = 0;
    qint64 sequences = 0;
    Rules::Reached reached;
} totals;

} // namespace

// The random sequences of the game tests, fewer of them, through the real
// widgets; the same rules, on what the widgets show.
class TestRandomWidgets : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setUpApplication();
        quietOffscreenWarnings();
    }

    void theRulesHoldOnTheWidgets_data()
    {
        QTest::addColumn<quint64>("seed");
        bool replay = false;
        const quint64 replayed = qEnvironmentVariable("VELARINE_RANDOM_SEED").toULongLong(&replay);
        if (replay) {
            QTest::addRow("seed %llu, replayed", replayed) << replayed;
            return;
        }
        for (const quint64 seed : fixedSeeds) {
            for (int sequence = 0; sequence < sequencesPerSeed; ++sequence)
                QTest::addRow("seed %llu", seed * 1'000'003 + quint64(sequence)) << seed * 1'000'003 + quint64(sequence);
        }
        const quint64 fresh = QRandomGenerator::system()->generate64() >> 1;
        QTest::addRow("fresh seed %llu", fresh) << fresh;
    }

    void theRulesHoldOnTheWidgets()
    {
        QFETCH(quint64, seed);
        const QList<Event> events = randomEvents(seed, eventsPerSequence);
        const Played played = playChecked(newProgramOnScreen, events);
        totals.events += played.events;
        totals.checks += played.checks;
        totals.reached += played.reached;
        ++totals.sequences;
        if (played.failure)
            QFAIL(qPrintable(failureReport(seed, newProgramOnScreen, events, *played.failure)));
    }

    void sequencesThatOnceBrokeARule_data()
    {
        QTest::addColumn<QList<Event>>("events");
        for (const auto &[name, events] : keptRegressionSequences())
            QTest::newRow(name) << events;
    }

    void sequencesThatOnceBrokeARule()
    {
        QFETCH(QList<Event>, events);
        const Played played = playChecked(newProgramOnScreen, events);
        if (played.failure)
            QFAIL(qPrintable(QStringLiteral("Rule broken: %1\nafter event %2 of:\n%3")
                                 .arg(played.failure->rule)
                                 .arg(played.failure->after + 1)
                                 .arg(describe(events))));
    }

    void cleanupTestCase()
    {
        const Rules::Reached &r = totals.reached;
        qInfo("%lld events in %lld sequences, %lld rule checks; reached: %lld decks finished, %lld countdowns run "
              "out, %lld names shown, %lld visits to the suggestion cards, %lld New Games",
              totals.events, totals.sequences, totals.checks, r.decksFinished, r.countdownsRunOut, r.namesShown,
              r.suggestionVisits, r.newGames);
    }
};

QTEST_MAIN(TestRandomWidgets)
#include "tst_random_widgets.moc"
