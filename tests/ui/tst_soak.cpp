#include "program_on_screen.h"

#include "app/application.h"
#include "ui/main_window/design_layout.h"

#include <QCoreApplication>
#include <QTest>

#include <cstddef>

#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
// The sanitizer's own count of the bytes its allocator has handed out; its
// header does not come with every compiler.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace velarine;
using namespace velarine::testing;

namespace {

// The bytes the program holds on the heap: what malloc has handed out and
// not yet been given back, Qt's own allocations included.
qint64 heapInUse()
{
#ifdef __SANITIZE_ADDRESS__
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    return qint64(mallinfo2().uordblks);
#endif
}

// As the program's own event loop does between clicks: paint, and delete
// what was closed.
void letTheEventLoopRun()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The window's picture is kept at the window's size, megabytes for a large
// window: the heap is compared at the size the window had at load, once the
// window has been painted at it. A splash that "In&fo" opened holds its
// picture until its tick closes it; the heap is compared without it.
qint64 heapAtRest(ProgramOnScreen &program)
{
    program.closeSplash();
    program.play(Event::resizeTo(program.loadedSize().toSize() / int(twipsPerPixel)));
    letTheEventLoopRun();
    letTheEventLoopRun();
    return heapInUse();
}

// Ten thousand games a run; under the sanitizers, which make every event many
// times slower, a tenth of them.
#ifdef __SANITIZE_ADDRESS__
constexpr int games = 1'000;
#else
constexpr int games = 10'000;
#endif
constexpr int gamesPerBatch = 100;
constexpr int warmUpGames = 500;

} // namespace

// One program played for thousands of whole games by virtual time: the rules
// hold throughout, and the heap it holds after the first games does not grow.
class TestSoak : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setUpApplication();
        quietOffscreenWarnings();
    }

    void thousandsOfGamesLeaveTheHeapAsItWas()
    {
        ProgramOnScreen program;
        Rules rules;
        qint64 events = 0;
        qint64 warmHeap = 0;
        for (int batch = 0; batch < games / gamesPerBatch; ++batch) {
            if (batch * gamesPerBatch == warmUpGames)
                warmHeap = heapAtRest(program);
            for (const Event &event : randomGames(quint64(batch) + 1, gamesPerBatch)) {
                program.play(event);
                ++events;
                const QString broken = rules.brokenAfter(event, program);
                if (!broken.isEmpty())
                    QFAIL(qPrintable(QStringLiteral("Rule broken: %1, in game batch %2, after %3")
                                         .arg(broken)
                                         .arg(batch + 1)
                                         .arg(describe(event))));
            }
            letTheEventLoopRun();
        }
        const qint64 growth = heapAtRest(program) - warmHeap;
        const Rules::Reached &r = rules.reached;
        qInfo("%lld events, %lld whole decks, %lld countdowns run out, %lld names shown; heap after %d games "
              "%lld bytes, growth since then %lld bytes",
              events, r.decksFinished, r.countdownsRunOut, r.namesShown, warmUpGames, warmHeap, growth);
        QVERIFY(r.decksFinished >= games);
        // Any allocation kept per game, 32 bytes at the least with malloc's
        // own, would pass this bound several times over in the full run.
        QVERIFY2(growth < 64 * 1024, qPrintable(QStringLiteral("the heap grew by %1 bytes").arg(growth)));
    }
};

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
