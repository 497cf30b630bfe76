// How long printing a deck's cards to a PDF file takes: the cards laid out,
// each text fitted to its face, the pages painted and the file written, as
// File > Print Cards... does it once the print dialog has chosen a PDF file.
//
//   print-speed [FOLDER]    prints into FOLDER (a temporary folder when none
//                           is named), each deck 5 times, and leaves the last
//                           PDF of each deck there
//
// Lines, times in milliseconds (the target: under 3,000 for 1,000 cards):
//   print <deck> <median> <largest> <pages>
// Decks: "cards1000" holds 1,000 game cards of everyday length, a tenth of
// them timed; "full" 1,000 game cards and 1,000 suggestion cards of 500
// characters each, every one of them made smaller to fit.
#include "bench_decks.h"
#include "game/deck_format.h"
#include "ui/printing/print_cards.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPrinter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

using namespace velarine;

constexpr int runs = 5;

using velarine::benchmark_decks::everydayDeck;
using velarine::benchmark_decks::fullDeck;

void measure(const char *name, const DeckFile &deck, const QString &folder)
{
    QList<qint64> times;
    int pages = 0;
    for (int run = 0; run < runs; ++run) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(QDir(folder).filePath(QStringLiteral("%1.pdf").arg(QLatin1String(name))));
        QElapsedTimer clock;
        clock.start();
        const QList<PrintedCard> cards = printedCards(deck);
        if (const QString problem = printCards(printer, cards, {}); !problem.isEmpty()) {
            std::fprintf(stderr, "print-speed: %s\n", qPrintable(problem));
            return;
        }
        times << clock.elapsed();
        pages = (int(cards.size()) + 8) / 9;
    }
    std::sort(times.begin(), times.end());
    std::printf("print %s %lld %lld %d\n", name, static_cast<long long>(times[runs / 2]),
                static_cast<long long>(times.last()), pages);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir scratch;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : scratch.path();
    measure("cards1000", everydayDeck(), folder);
    measure("full", fullDeck(), folder);
    return 0;
}
