#pragma once

#include "card_sheet.h"

#include <QColor>
#include <QPageRanges>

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

// What painting a sheet came to.
struct PaintedSheet {
    int pages = 0;       // the sheet's pages, backs included
    int painted = 0;     // those of them that were chosen, and painted
    bool failed = false; // the device could not be started, or refused a new page
};

// Lays the cards out on the device's paper and paints the chosen pages (all
// of them when none are chosen), numbered from 1 as the preview shows them,
// from the paper's corner: the device's margins must be none (a printer's
// full page). Nothing is begun on the device when no page is chosen.
PaintedSheet paintCardSheet(QPagedPaintDevice &device, int dotsPerInch, const QList<PrintedCard> &cards,
                            const SheetOptions &options, const QPageRanges &chosen = {});

// The same on a printer, the preview's or a real one, over its full page.
PaintedSheet printCardSheet(QPrinter &printer, const QList<PrintedCard> &cards, const SheetOptions &options,
                            const QPageRanges &chosen = {});

} // namespace velarine
