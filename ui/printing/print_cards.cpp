#include "print_cards.h"

#include "card_painter.h"
#include "ui/message_box.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSaveFile>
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

QString cannotWrite(const QString &path, const QString &reason)
{
    //: A message box after a print to a PDF file failed: %1 is the file, %2 the system's reason.
    return QCoreApplication::translate("PrintCards", "The cards could not be printed to %1:\r%2\r\r"
                                                      "Any file that was there before is left as it was.")
        .arg(QDir::toNativeSeparators(path), reason);
}

// The preview paints on its own engine, which draws pictures of the pages.
bool isPreview(QPrinter &printer)
{
    return printer.paintEngine() && printer.paintEngine()->type() == QPaintEngine::Picture;
}

} // namespace

QString printCards(QPrinter &printer, const QList<PrintedCard> &cards, const SheetOptions &options)
{
    if (isPreview(printer) || printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) {
        if (printCardSheet(printer, cards, options) >= 0)
            return {};
        //: A message box after the printer refused the cards.
        return QCoreApplication::translate("PrintCards", "The printer could not print the cards.");
    }
    const QString path = printer.outputFileName();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return cannotWrite(path, file.errorString());
    {
        QPdfWriter pdf(&file);
        pdf.setResolution(printer.resolution());
        QPageLayout layout = printer.pageLayout();
        layout.setMargins(QMarginsF(0, 0, 0, 0));
        layout.setMode(QPageLayout::FullPageMode);
        pdf.setPageLayout(layout);
        pdf.setTitle(printer.docName());
        pdf.setCreator(printer.creator());
        if (paintCardSheet(pdf, pdf.resolution(), cards, options) < 0) {
            file.cancelWriting();
            return cannotWrite(path, file.errorString());
        }
    }
    if (!file.commit())
        return cannotWrite(path, file.errorString());
    return {};
}

void showPrintPreview(QWidget *parent, const DeckFile &deck)
{
    const QList<PrintedCard> cards = printedCards(deck);
    SheetOptions options;
    options.direction = QGuiApplication::layoutDirection();

    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(paperOfTheLocale());
    printer.setFullPage(true);
    //: The name of the printed document, as a printer's queue shows it.
    printer.setDocName(QCoreApplication::translate("PrintCards", "Velarine cards"));
    printer.setCreator(QStringLiteral("Velarine"));

    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("dlgPrintPreview"));
    //: The print preview's caption.
    dialog.setWindowTitle(QCoreApplication::translate("PrintCards", "Print Cards"));

    //: A switch in the print preview's tool bar: a page of heart backs after every page of cards.
    auto *backs = new QAction(QCoreApplication::translate("PrintCards", "Card &Backs"), &dialog);
    backs->setObjectName(QStringLiteral("actCardBacks"));
    backs->setCheckable(true);
    //: The tool tip of "Card Backs" in the print preview.
    backs->setToolTip(QCoreApplication::translate("PrintCards", "A page of hearts after every page of cards, "
                                                                "for printing on both sides of the paper"));
    if (auto *toolBar = dialog.findChild<QToolBar *>()) {
        toolBar->addSeparator();
        toolBar->addAction(backs);
    }
    // The preview's own Print button, on the key that printed in the main
    // window: Ctrl+P twice prints.
    // Qt's own text, in Qt's own translation: named through a variable, so
    // that it is no message of the program's files for the translators.
    const char *const qtsPreview = "QPrintPreviewDialog";
    const QString printCaption = QCoreApplication::translate(qtsPreview, "Print");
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
