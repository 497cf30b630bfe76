// Prints the built-in cards, in the language of the locale, to a PDF file as
// File > Print Cards... does once the print dialog chose one: for the
// README's picture of a printed page (make screenshot).
//   print-cards-pdf FILE [--backs]
#include "game/card_texts.h"
#include "game/suggestion_texts.h"
#include "ui/printing/print_cards.h"
#include "ui/translation.h"

#include <QApplication>
#include <QPrinter>

#include <cstdio>

int main(int argc, char *argv[])
{
    using namespace velarine;
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("usage: print-cards-pdf FILE [--backs]\n", stderr);
        return 2;
    }
    installTranslation();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromLocal8Bit(argv[1]));
    printer.setPageSize(QPageSize(QPageSize::A4));
    const SheetOptions options{.backs = argc > 2 && QByteArray(argv[2]) == "--backs",
                               .direction = QGuiApplication::layoutDirection()};
    const QString problem = printCards(printer, printedCards({builtInGameCards(), builtInSuggestions()}), options);
    if (!problem.isEmpty())
        std::fprintf(stderr, "print-cards-pdf: %s\n", qPrintable(problem));
    return problem.isEmpty() ? 0 : 1;
}
