#pragma once

#include "card_sheet.h"

#include "ui/files/door.h"

#include <optional>

class QPrinter;
class QString;
class QWidget;

namespace velarine {

// File > Print Cards...: a preview of the deck's cards as the printer will
// print them, on A4 or Letter as the players' locale has it, with a choice of
// a page of backs after every page of cards; its Print button opens Qt's
// print dialog, for a printer or a PDF file. Everything of printing is made
// here, on the first choice of the item, never before.
void showPrintPreview(QWidget *parent, const DeckFile &deck);

// Prints the cards to the printer the print dialog set up, the pages it
// chose (numbered as the preview shows them, backs and all). A PDF file goes
// through the file door: written beside its old self and renamed over it,
// so that a failed print leaves the old file whole. Returns why the cards
// could not be printed, for a message box, or an empty text.
QString printCards(QPrinter &printer, const QList<PrintedCard> &cards, const SheetOptions &options);

// The cards written to a PDF file exactly as the print preview shows them
// (its paper, its pages, its document's name), through the file door: for
// velarine --print-cards. Nothing once written, else why not.
std::optional<files::WriteFailure> printCardsToPdf(const QString &path, const QList<PrintedCard> &cards,
                                                   const SheetOptions &options);

// A failed PDF print on one line, for standard error.
QString printFailureLine(const QString &path, const files::WriteFailure &failure);

} // namespace velarine
