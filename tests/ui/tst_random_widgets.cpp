/*
 * Plays seeded random event sequences on the program's real widgets and fails a row when
 * playRandomSequence reports a broken rule. Each row carries one seed: a replayed seed alone when
 * one is given, otherwise a derived seed per sequence of each fixed seed plus one fresh seed. Kept
 * sequences are checked the same way, and the shared figures are printed once at the end.
 */
#include "program_on_screen.h"

#include "app/application.h"

#include <QTest>

using namespace velarine;
using namespace velarine::testing;

namespace {

std::unique_ptr<Table> newProgramOnScreen() { return std::make_unique<ProgramOnScreen>(); }

#ifdef __SANITIZE_ADDRESS__
// Under the address sanitizer each fixed seed gives two sequences instead of ten.
constexpr int sequencesPerSeed = 2;
#else
constexpr int sequencesPerSeed = 10;
#endif
constexpr int eventsPerSequence = 1000;
constexpr quint64 fixedSeeds[] = {101, 102};

// Shared by every row and summarised once in cleanupTestCase.
RunFigures figures;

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
        // A replayed seed replaces every other row, so only that sequence runs.
        if (const std::optional<quint64> replayed = replayedSeed()) {
            QTest::addRow("seed %llu, replayed", *replayed) << *replayed;
            return;
        }
        for (const quint64 seed : fixedSeeds) {
            for (int sequence = 0; sequence < sequencesPerSeed; ++sequence) {
                const quint64 one = sequenceSeed(seed, sequence);
                QTest::addRow("seed %llu", one) << one;
            }
        }
        // The row name carries this seed, so a failing row shows the seed it ran with.
        const quint64 fresh = freshSeed();
        QTest::addRow("fresh seed %llu", fresh) << fresh;
    }

    void theRulesHoldOnTheWidgets()
    {
        QFETCH(quint64, seed);
        const QString failure = playRandomSequence(seed, eventsPerSequence, newProgramOnScreen, figures);
        if (!failure.isEmpty())
            QFAIL(qPrintable(failure));
    }

    // What the random runs once found, each kept as it was shrunk.
    void sequencesThatOnceBrokeARule_data() { addKeptSequenceRows(); }
    void sequencesThatOnceBrokeARule() { checkKeptSequence(newProgramOnScreen); }

    void cleanupTestCase() { qInfo("%s", qPrintable(figures.summary())); }
};

QTEST_MAIN(TestRandomWidgets)
#include "tst_random_widgets.moc"
