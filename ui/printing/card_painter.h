#pragma once

#include "card_sheet.h"

#include <QColor>

class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace velarine {

// The colour of each card set's heart on a printed card: the game cards' blue
// and the suggestion cards' grey, as their hearts' backgrounds on screen.
QColor cardSetColour(CardKind kind);

// Paints one page of the sheet, on a painter whose units are points from the
// page's top-left corner.
void paintSheetPage(QPainter &painter, const CardSheet &sheet, int page, const QList<PrintedCard> &cards);

// Lays the cards out on the device's paper and paints every page, from the
// paper's corner: the device's margins must be none (a printer's full page).
// Returns the number of pages, or -1 when the device could not be started.
int paintCardSheet(QPagedPaintDevice &device, int dotsPerInch, const QList<PrintedCard> &cards,
                   const SheetOptions &options);

// The same on a printer, the preview's or a real one, over its full page.
int printCardSheet(QPrinter &printer, const QList<PrintedCard> &cards, const SheetOptions &options);

} // namespace velarine
