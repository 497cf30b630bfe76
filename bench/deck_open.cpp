// How long opening an own deck takes: the file read and checked line by line,
// then handed to the main window, as a drop or the command line does it
// (DeckDocument::use(readDeckFile(path))), and the first shuffle from it.
//
//   deck-open FOLDER    writes its decks into FOLDER and opens each 50 times
//
// Lines for bench/run-benchmarks, times in milliseconds:
//   open <deck> <median> <largest>     read, checked and handed over
//   deal <deck> <median>               the first shuffle from the new deck
// Decks: "cards1000" holds 1,000 game cards of everyday length, a tenth of
// them timed; "full" 1,000 game cards and 1,000 suggestion cards, as close
// to the 1 MiB limit as they go.
#include "bench_decks.h"
#include "game/deck_format.h"
#include "game/player_names.h"
#include "tests/ui/fake_windows.h"
#include "tests/ui/main_window_access.h"
#include "ui/files/deck_reading.h"
#include "ui/main_window/main_window.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>

namespace {

using namespace velarine;
using velarine::testing::MainWindowAccess;

constexpr int runs = 50;

using velarine::benchmark_decks::everydayDeck;
using velarine::benchmark_decks::fullDeck;

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

bool bench(const QString &name, const QString &path, MainWindow &window)
{
    QList<double> opens, deals;
    for (int run = 0; run < runs; ++run) {
        MainWindowAccess::handlers(window).onNewGameChosen();
        QElapsedTimer clock;
        clock.start();
        const DeckReading reading = readDeckFile(path);
        window.deck().use(reading);
        opens << clock.nsecsElapsed() / 1e6;
        if (!reading.deck) {
            std::fprintf(stderr, "deck-open: %s refused: %s\n", qPrintable(name), qPrintable(reading.problem.what));
            return false;
        }
        clock.restart();
        MainWindowAccess::handlers(window).onShuffleClick();
        deals << clock.nsecsElapsed() / 1e6;
    }
    std::printf("open %s %.3f %.3f\n", qPrintable(name), median(opens), *std::max_element(opens.begin(), opens.end()));
    std::printf("deal %s %.3f\n", qPrintable(name), median(deals));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        std::fprintf(stderr, "usage: deck-open FOLDER\n");
        return 2;
    }
    const QDir folder(app.arguments().at(1));
    PlayerNames names;
    velarine::testing::FakeWindows windows; // no other window opens
    MainWindow window(names, windows);
    window.load();

    bool ok = true;
    for (const auto &[name, deck] :
         {std::pair{QStringLiteral("cards1000"), everydayDeck()}, std::pair{QStringLiteral("full"), fullDeck()}}) {
        const QString path = folder.filePath(name + QStringLiteral(".velarine"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(writeDeck(deck)) < 0) {
            std::fprintf(stderr, "deck-open: cannot write %s\n", qPrintable(path));
            return 1;
        }
        file.close();
        ok = bench(name, path, window) && ok;
    }
    return ok ? 0 : 1;
}
