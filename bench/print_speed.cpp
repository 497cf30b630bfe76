// How long printing a deck's cards to a PDF file takes: the cards laid out,
// each text fitted to its face, the pages painted and the file written, as
// File > Print Cards... does it once the print dialog has chosen a PDF file.
//
//   print-speed [--program VELARINE] [FOLDER]
//                           prints into FOLDER (a temporary folder when none
//                           is named), each deck 5 times, and leaves the last
//                           PDF of each deck there; with --program, also
//                           runs VELARINE --print-cards on each deck's file
//
// Lines, times in milliseconds (the target: under 3,000 for 1,000 cards; the
// whole command, from its start to its end, under 1,000):
//   print <deck> <median> <largest> <pages>
//   command <deck> <median> <largest>
// Decks: "cards1000" holds 1,000 game cards of everyday length, a tenth of
// them timed; "full" 1,000 game cards and 1,000 suggestion cards of 500
// characters each, every one of them made smaller to fit. The command prints
// the built-in suggestion cards beside the first, as the game plays them.
#include "bench_decks.h"
#include "game/deck_format.h"
#include "ui/printing/print_cards.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QProcess>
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

// The whole of velarine --print-cards on the deck's file, as a player runs
// it from a terminal: the program's start, the deck read, the PDF written.
void measureCommand(const QString &program, const char *name, const DeckFile &deck, const QString &folder)
{
    const QString deckPath = QDir(folder).filePath(QStringLiteral("%1.velarine").arg(QLatin1String(name)));
    QFile file(deckPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(writeDeck(deck)) < 0)
        return;
    file.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(variable));
    QList<qint64> times;
    for (int run = 0; run < runs; ++run) {
        QProcess velarine;
        velarine.setProcessEnvironment(environment);
        const QString pdf = QDir(folder).filePath(QStringLiteral("%1-command.pdf").arg(QLatin1String(name)));
        QElapsedTimer clock;
        clock.start();
        velarine.start(program, {QStringLiteral("--print-cards"), pdf, deckPath});
        if (!velarine.waitForFinished(60000) || velarine.exitCode() != 0) {
            std::fprintf(stderr, "print-speed: %s\n", velarine.readAllStandardError().constData());
            return;
        }
        times << clock.elapsed();
    }
    std::sort(times.begin(), times.end());
    std::printf("command %s %lld %lld\n", name, static_cast<long long>(times[runs / 2]),
                static_cast<long long>(times.last()));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    QString program;
    if (arguments.size() >= 2 && arguments.first() == QLatin1String("--program")) {
        program = arguments[1];
        arguments = arguments.mid(2);
    }
    QTemporaryDir scratch;
    const QString folder = !arguments.isEmpty() ? arguments.first() : scratch.path();
    measure("cards1000", everydayDeck(), folder);
    measure("full", fullDeck(), folder);
    if (!program.isEmpty()) {
        measureCommand(program, "cards1000", everydayDeck(), folder);
        measureCommand(program, "full", fullDeck(), folder);
    }
    return 0;
}
