/*
 * Paints printed card sheets. layOutCardSheet gives pages of card faces. paintSheetPage draws each
 * face's outline, then the cutting marks, then every face of the page as a front (set heart, text,
 * optional time) or as a back (a large heart). paintCardSheet keeps the pages within the chosen
 * ranges, scales the layout's points to device dots and paints each page, asking for a new page
 * between them. printCardSheet prepares a printer for that call.
 */
#include "card_painter.h"

#include "game/clock_time.h"

#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <QTextLayout>

namespace velarine {

namespace {

const QColor gameBlue(28, 56, 140);
const QColor suggestionGrey(110, 110, 128); // a grey of its own, never the grey of a letter's soft edge
const QColor outlineGrey(190, 190, 190);
// All sizes here are in points, since the painter is scaled from points to dots.
constexpr qreal hairline = 0.5;
constexpr qreal smallHeart = 10; // the heart that tells the set, in a corner of the face
// The point size of the time line under a timed card's text.
constexpr qreal timePoints = 9;

// A heart filling the box: two lobes above a point at the bottom.
QPainterPath heartPath(const QRectF &box)
{
    const qreal w = box.width();
    const qreal h = box.height();
    // The path starts at the dip between the lobes, 0.3 of the height down. It runs round the left
    // lobe to the point at the bottom middle, then round the right lobe back to the start.
    const QPointF top(box.center().x(), box.top() + 0.3 * h);
    QPainterPath path(top);
    path.cubicTo(box.left() + 0.5 * w, box.top() - 0.05 * h, box.left() - 0.05 * w, box.top() + 0.05 * h,
                 box.left() + 0.02 * w, box.top() + 0.38 * h);
    path.cubicTo(box.left() + 0.08 * w, box.top() + 0.68 * h, box.left() + 0.42 * w, box.top() + 0.82 * h,
                 box.center().x(), box.bottom());
    path.cubicTo(box.left() + 0.58 * w, box.top() + 0.82 * h, box.left() + 0.92 * w, box.top() + 0.68 * h,
                 box.right() - 0.02 * w, box.top() + 0.38 * h);
    path.cubicTo(box.right() + 0.05 * w, box.top() + 0.05 * h, box.left() + 0.5 * w, box.top() - 0.05 * h, top.x(),
                 top.y());
    path.closeSubpath();
    return path;
}

void fillHeart(QPainter &painter, const QRectF &box, const QColor &colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(heartPath(box));
    painter.setBrush(Qt::NoBrush);
}

// Short lines that carry every cut past the grid's edge, outside the cards.
void paintCuttingMarks(QPainter &painter, const CardSheet &sheet)
{
    using namespace cardSheet;
    painter.setPen(QPen(Qt::black, hairline));
    const QRectF &grid = sheet.grid;
    for (int column = 0; column <= sheet.columns; ++column) {
        const qreal x = grid.left() + column * sheet.cardSize.width();
        painter.drawLine(QPointF(x, grid.top() - markGap), QPointF(x, grid.top() - markGap - markLength));
        painter.drawLine(QPointF(x, grid.bottom() + markGap), QPointF(x, grid.bottom() + markGap + markLength));
    }
    for (int row = 0; row <= sheet.rows; ++row) {
        const qreal y = grid.top() + row * sheet.cardSize.height();
        painter.drawLine(QPointF(grid.left() - markGap, y), QPointF(grid.left() - markGap - markLength, y));
        painter.drawLine(QPointF(grid.right() + markGap, y), QPointF(grid.right() + markGap + markLength, y));
    }
}

// A stopwatch's face and hand, at the height of the time beside it.
void paintClock(QPainter &painter, const QRectF &box)
{
    painter.setPen(QPen(Qt::black, 1));
    // Half a unit less than half the height keeps the 1-wide pen inside the box.
    const qreal radius = box.height() / 2 - 0.5;
    painter.drawEllipse(box.center(), radius, radius);
    painter.drawLine(box.center(), box.center() - QPointF(0, radius * 0.7));
    painter.drawLine(box.center(), box.center() + QPointF(radius * 0.5, 0));
    // A short stem above the face, from 1.5 to 0.2 above the box, for the stopwatch's button.
    painter.drawLine(QPointF(box.center().x(), box.top() - 1.5), QPointF(box.center().x(), box.top() - 0.2));
}

void paintFront(QPainter &painter, const CardFace &face, const PrintedCard &card)
{
    using namespace cardSheet;
    const QColor colour = cardSetColour(card.kind);
    const bool rightToLeft = face.direction == Qt::RightToLeft;
    // The text's left margin, reused as the margin of the heart's corner and of the time's bottom
    // edge.
    const qreal inset = face.textRect.left() - face.rect.left();
    // The set's heart in the corner where the text starts.
    const qreal heartLeft = rightToLeft ? face.rect.right() - inset - smallHeart : face.rect.left() + inset;
    fillHeart(painter, QRectF(heartLeft, face.rect.top() + inset, smallHeart, smallHeart), colour);

    const CardText text = layOutCardText(card.text, face.points, face.textRect.width(), face.direction);
    // Centres the text block vertically: textRect top 20, height 100 and text height 40 give y =
    // 50.
    const QPointF origin(face.textRect.left(), face.textRect.top() + (face.textRect.height() - text.height) / 2);
    painter.setPen(Qt::black);
    text.layout->draw(&painter, origin);

    if (card.seconds > 0) {
        const CardText time =
            layOutCardText(clockText(card.seconds), timePoints, face.textRect.width(), Qt::LeftToRight);
        const qreal timeTop = face.rect.bottom() - inset - time.height;
        const qreal clockSize = time.height * 0.8;
        // The clock, a 3-point gap and the time are centred together under the text.
        const qreal together = clockSize + 3 + time.width;
        const qreal clockLeft = face.textRect.center().x() - together / 2;
        paintClock(painter, QRectF(clockLeft, timeTop + (time.height - clockSize) / 2, clockSize, clockSize));
        painter.setPen(Qt::black);
        // Places the layout's middle at the middle of the time's own place after the clock. Clock
        // 8, time width 30 and text width 150 give 8 + 3 + 15 − 75 = −49.
        const qreal textShift = clockSize + 3 + time.width / 2 - face.textRect.width() / 2;
        time.layout->draw(&painter, QPointF(clockLeft + textShift, timeTop));
    }
}

void paintBack(QPainter &painter, const CardFace &face, const PrintedCard &card)
{
    // A heart 55% of the shorter side wide and 0.92 of that high, centred on the face.
    const qreal side = std::min(face.rect.width(), face.rect.height()) * 0.55;
    QRectF heart(0, 0, side, side * 0.92);
    heart.moveCenter(face.rect.center());
    fillHeart(painter, heart, cardSetColour(card.kind));
}

} // namespace

QColor cardSetColour(CardKind kind) { return kind == CardKind::game ? gameBlue : suggestionGrey; }

void paintSheetPage(QPainter &painter, const CardSheet &sheet, int page, const QList<PrintedCard> &cards)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // page must be a valid index into sheet.pages.
    const SheetPage &sheetPage = sheet.pages[page];
    painter.setPen(QPen(outlineGrey, hairline));
    // All outlines are drawn before the marks and faces, so those paint over them.
    for (const CardFace &face : sheetPage.faces)
        painter.drawRect(face.rect);
    paintCuttingMarks(painter, sheet);
    for (const CardFace &face : sheetPage.faces) {
        // A page is either all backs or all fronts.
        if (sheetPage.back)
            paintBack(painter, face, cards[face.card]);
        else
            paintFront(painter, face, cards[face.card]);
    }
    painter.restore();
}

PaintedSheet paintCardSheet(QPagedPaintDevice &device, int dotsPerInch, const QList<PrintedCard> &cards,
                            const SheetOptions &options, const QPageRanges &chosen)
{
    const CardSheet sheet = layOutCardSheet(cards, device.pageLayout().fullRectPoints().size(), options);
    // Starts as the total page count, none painted, not failed.
    PaintedSheet result{int(sheet.pages.size()), 0, false};
    QList<int> pages;
    for (int page = 0; page < sheet.pages.size(); ++page) {
        // Ranges count from 1 and an empty set means every page: with 5 pages, "2-3" keeps indices
        // 1 and 2.
        if (chosen.isEmpty() || chosen.contains(page + 1))
            pages << page;
    }
    // Nothing chosen: the device is never opened and the result is not a failure.
    if (pages.isEmpty())
        return result;
    QPainter painter;
    if (!painter.begin(&device)) {
        result.failed = true;
        return result;
    }
    // At 300 dpi one point is 300 / 72 ≈ 4.17 dots.
    const qreal dotsPerPoint = dotsPerInch / 72.0;
    painter.scale(dotsPerPoint, dotsPerPoint);
    for (const int page : pages) {
        // A device that takes no new page (a printer gone wrong) takes no more of the cards.
        if (result.painted > 0 && !device.newPage())
            break;
        paintSheetPage(painter, sheet, page, cards);
        ++result.painted;
    }
    // It is a failure if ending fails or fewer pages were painted than were chosen.
    result.failed = !painter.end() || result.painted < pages.size();
    return result;
}

PaintedSheet printCardSheet(QPrinter &printer, const QList<PrintedCard> &cards, const SheetOptions &options,
                            const QPageRanges &chosen)
{
    // With the full page, coordinates start at the paper's corner, as fullRectPoints in the layout
    // does.
    printer.setFullPage(true);
    return paintCardSheet(printer, printer.resolution(), cards, options, chosen);
}

} // namespace velarine
