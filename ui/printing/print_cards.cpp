#include "print_cards.h"

#include "card_painter.h"
#include "game/object_names.h"
#include "ui/message_box.h"

#include <QAction>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>

namespace velarine {

namespace {

QPageSize paperOfTheLocale()
{
    const QLocale::Country country = QLocale().territory();
    const bool letter = QLocale().measurementSystem() == QLocale::ImperialUSSystem || country == QLocale::Canada
                        || country == QLocale::Mexico || country == QLocale::Chile || country == QLocale::Colombia
                        || country == QLocale::Philippines;
    return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

QString documentName()
{
    //: The name of the printed document, as a printer's queue shows it.
    return QCoreApplication::translate("PrintCards", "Velarine cards");
}

QString creator() { return QStringLiteral("Velarine"); }

// What a PDF file of the cards is made of, as a printer set up for one has it.
struct PdfSettings {
    QPageLayout layout;
    int resolution = 1200; // a printer's of high resolution
    QString title;
    QPageRanges pages; // the pages chosen; none for all
};

// The print preview's: the locale's paper, all of it, every page.
PdfSettings previewSettings()
{
    return {QPageLayout(paperOfTheLocale(), QPageLayout::Portrait, QMarginsF()), 1200, documentName(), {}};
}

// The print dialog's, on the printer it set up.
PdfSettings settingsOf(const QPrinter &printer)
{
    const bool pagesChosen = printer.printRange() == QPrinter::PageRange;
    return {printer.pageLayout(), printer.resolution(), printer.docName(),
            pagesChosen ? printer.pageRanges() : QPageRanges()};
}

QString printerFailed()
{
    //: A message box after the printer refused the cards.
    return QCoreApplication::translate("PrintCards", "The printer could not print the cards.");
}

// Why a PDF file holds nothing of the cards: its painting failed.
QString paintFailed()
{
    //: Why a PDF file of the cards could not be made; said after "The cards could not be printed to ...".
    return QCoreApplication::translate("PrintCards", "the pages could not be drawn");
}

QString noneOfThePages(int pages)
{
    //: A message box after the print dialog chose pages beyond the last: %n is how many pages the cards fill.
    return QCoreApplication::translate("PrintCards", "The pages chosen hold none of the cards: they fill %n pages.",
                                       nullptr, pages);
}

QString cannotWrite(const QString &path, const files::WriteFailure &failure)
{
    const QString shown = files::printable(QDir::toNativeSeparators(path));
    if (failure.oldFileKept) {
        //: A message box after a print to a PDF file failed: %1 is the file, %2 why (its first letter made a capital).
        return QCoreApplication::translate("PrintCards", "The cards could not be printed to %1:\r%2\r\r"
                                                         "Any file that was there before is left as it was.")
            .arg(shown, files::capitalised(failure.reason));
    }
    //: A message box after a print to a new PDF file failed: %1 is the file, %2 why (its first letter made a capital).
    return QCoreApplication::translate("PrintCards", "The cards could not be printed to %1:\r%2")
        .arg(shown, files::capitalised(failure.reason));
}

// The preview paints on its own engine, which draws pictures of the pages.
bool isPreview(QPrinter &printer)
{
    return printer.paintEngine() && printer.paintEngine()->type() == QPaintEngine::Picture;
}

// The bytes of a PDF file of the chosen pages, made in memory: the file door
// then writes them in one piece, so that a disk that fills is noticed.
PaintedSheet paintPdf(QByteArray &bytes, const PdfSettings &settings, const QList<PrintedCard> &cards,
                      const SheetOptions &options)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(settings.resolution);
    QPageLayout layout = settings.layout;
    layout.setMargins(QMarginsF(0, 0, 0, 0));
    layout.setMode(QPageLayout::FullPageMode);
    pdf.setPageLayout(layout);
    pdf.setTitle(settings.title);
    pdf.setCreator(creator());
    return paintCardSheet(pdf, pdf.resolution(), cards, options, settings.pages);
}

// Nothing once written; else why not, or the message when no page was chosen.
std::variant<std::monostate, files::WriteFailure, QString>
printPdf(const QString &path, const PdfSettings &settings, const QList<PrintedCard> &cards, const SheetOptions &options)
{
    QByteArray bytes;
    const PaintedSheet painted = paintPdf(bytes, settings, cards, options);
    if (painted.failed)
        return files::notWritten(path, paintFailed());
    if (painted.painted == 0)
        return noneOfThePages(painted.pages);
    if (std::optional<files::WriteFailure> failure = files::writeFile(path, bytes))
        return *failure;
    return std::monostate();
}

} // namespace

QString printCards(QPrinter &printer, const QList<PrintedCard> &cards, const SheetOptions &options)
{
    if (isPreview(printer))
        return printCardSheet(printer, cards, options).failed ? printerFailed() : QString();
    const PdfSettings settings = settingsOf(printer);
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) {
        const PaintedSheet painted = printCardSheet(printer, cards, options, settings.pages);
        if (painted.failed)
            return printerFailed();
        return painted.painted == 0 ? noneOfThePages(painted.pages) : QString();
    }
    const QString path = printer.outputFileName();
    const auto printed = printPdf(path, settings, cards, options);
    if (const auto *failure = std::get_if<files::WriteFailure>(&printed))
        return cannotWrite(path, *failure);
    if (const auto *message = std::get_if<QString>(&printed))
        return *message;
    return {};
}

std::optional<files::WriteFailure> printCardsToPdf(const QString &path, const QList<PrintedCard> &cards,
                                                   const SheetOptions &options)
{
    const auto printed = printPdf(path, previewSettings(), cards, options);
    if (const auto *failure = std::get_if<files::WriteFailure>(&printed))
        return *failure;
    if (const auto *message = std::get_if<QString>(&printed)) // no cards at all, so no page
        return files::notWritten(path, *message);
    return std::nullopt;
}

QString printFailureLine(const QString &path, const files::WriteFailure &failure)
{
    //: On the terminal, after velarine --print-cards failed: %1 is the PDF file's path, %2 why.
    return QCoreApplication::translate("PrintCards", "velarine: cannot print the cards to %1: %2")
        .arg(files::printable(path), failure.reason);
}

void showPrintPreview(QWidget *parent, const DeckFile &deck)
{
    const QList<PrintedCard> cards = printedCards(deck);
    SheetOptions options;
    options.direction = QGuiApplication::layoutDirection();

    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(paperOfTheLocale());
    printer.setFullPage(true);
    printer.setDocName(documentName());
    printer.setCreator(creator());

    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QString::fromLatin1(objectNames::printPreviewDialog));
    //: The print preview's caption.
    dialog.setWindowTitle(QCoreApplication::translate("PrintCards", "Print Cards"));

    //: A switch in the print preview's tool bar: a page of heart backs after every page of cards.
    auto *backs = new QAction(QCoreApplication::translate("PrintCards", "Card &Backs"), &dialog);
    backs->setObjectName(QString::fromLatin1(objectNames::cardBacksAction));
    backs->setCheckable(true);
    //: The tool tip of "Card Backs" in the print preview.
    backs->setToolTip(QCoreApplication::translate("PrintCards", "A page of hearts after every page of cards, "
                                                                "for printing on both sides of the paper"));
    if (auto *toolBar = dialog.findChild<QToolBar *>()) {
        toolBar->addSeparator();
        toolBar->addAction(backs);
    }
    // The preview's own Print button, on the key that printed in the main
    // window: Ctrl+P twice prints. Its caption is Qt's, in Qt's translation
    // (the context is named apart so that ours does not take it in).
    static const char qtPreviewContext[] = "QPrintPreviewDialog";
    const QString printCaption = QCoreApplication::translate(qtPreviewContext, "Print");
    for (QAction *action : dialog.findChildren<QAction *>()) {
        if (action->text() == printCaption)
            action->setShortcut(QKeySequence::Print);
    }
    auto *preview = dialog.findChild<QPrintPreviewWidget *>();
    QObject::connect(backs, &QAction::toggled, &dialog, [&options, preview](bool on) {
        options.backs = on;
        if (preview)
            preview->updatePreview();
    });
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter *target) {
        if (const QString problem = printCards(*target, cards, options); !problem.isEmpty())
            showModalMessage(&dialog, problem);
    });
    dialog.exec();
}

} // namespace velarine
