#pragma once

#include "card_sheet.h"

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

// Prints the cards to the printer the print dialog set up. A PDF file is
// written beside its old self and renamed over it, so that a failed print
// leaves the old file whole. Returns why the cards could not be printed, or
// an empty text.
QString printCards(QPrinter &printer, const QList<PrintedCard> &cards, const SheetOptions &options);

} // namespace velarine
