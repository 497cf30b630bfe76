/*
 * Lays a deck's cards out for printing. printedCards lists the cards, and layOutCardSheet places
 * them in a centred grid on each page. For each front face it picks a text size with fittedPoints.
 * fittedPoints tries sizes through fits, which lays the text out with layOutCardText on a 72-dpi
 * image, so every measure is in points whatever the printer. With backs chosen, a mirrored page
 * without text follows each page of fronts.
 */
#include "card_sheet.h"

#include "ui/desktop/fonts.h"

#include <QImage>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace velarine {

namespace {

// A device of 72 dots per inch: one dot a point. Text is laid out for it, so
// its sizes in points are its sizes in dots, whatever the printer's resolution.
const QPaintDevice *pointDevice()
{
    // Built once, on first use. 72 / 0.0254 is 2834.6 dots per metre, rounded to 2835.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        const int dotsPerMetre = qRound(72 / 0.0254);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return &device;
}

bool fits(const QString &text, qreal points, QSizeF box, Qt::LayoutDirection direction)
{
    const CardText laidOut = layOutCardText(text, points, box.width(), direction);
    // All three must hold. The characters count guards against text the lines did not take in, and
    // the width check catches a line wider than the box.
    return laidOut.height <= box.height() && laidOut.width <= box.width() && laidOut.characters == text.size();
}

} // namespace

QList<PrintedCard> printedCards(const DeckFile &deck)
{
    QList<PrintedCard> cards;
    cards.reserve(deck.gameCards.size() + deck.suggestionCards.size());
    for (const GameCard &card : deck.gameCards)
        cards.append({card.text, card.seconds, CardKind::game});
    for (const QString &text : deck.suggestionCards)
        cards.append({text, 0, CardKind::suggestion});
    return cards;
}

QFont cardFont(qreal points)
{
    QFont font = fonts::msSansSerif(points, true);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

CardText layOutCardText(const QString &text, qreal points, qreal width, Qt::LayoutDirection direction)
{
    CardText result;
    // The layout measures in the point device's units, so its heights and widths are points.
    result.layout = std::make_unique<QTextLayout>(text, cardFont(points), pointDevice());
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(direction);
    option.setUseDesignMetrics(true);
    result.layout->setTextOption(option);
    result.layout->beginLayout();
    qreal y = 0;
    // Each line goes directly below the one before, so y ends as the text's total height.
    for (QTextLine line = result.layout->createLine(); line.isValid(); line = result.layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
        result.width = std::max(result.width, line.naturalTextWidth());
        result.characters += line.textLength();
    }
    result.layout->endLayout();
    result.height = y;
    return result;
}

qreal fittedPoints(const QString &text, QSizeF box, Qt::LayoutDirection direction)
{
    using namespace cardSheet;
    if (fits(text, largestPoints, box, direction))
        return largestPoints;
    // Down in quarter points: the largest size that fits, found by halving.
    int fitting = qRound(smallestPoints * 4);
    int tooLarge = qRound(largestPoints * 4);
    while (tooLarge - fitting > 1) {
        const int middle = (fitting + tooLarge) / 2;
        if (fits(text, middle / 4.0, box, direction))
            fitting = middle;
        else
            tooLarge = middle;
    }
    return fitting / 4.0;
}

Qt::LayoutDirection textDirection(const QString &text)
{
    return text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

CardSheet layOutCardSheet(const QList<PrintedCard> &cards, QSizeF pageSize, const SheetOptions &options)
{
    using namespace cardSheet;
    CardSheet sheet;
    sheet.pageSize = pageSize;
    const QSizeF room(pageSize.width() - 2 * margin, pageSize.height() - 2 * margin);
    // On A4 (595.28 × 841.89 pt) the room is 559.28 × 805.89 and a card is 178.58 × 249.45, giving
    // 3 columns and 3 rows. The max keeps at least one card on a smaller page.
    sheet.columns = std::max(1, int(std::floor(room.width() / cardSize.width())));
    sheet.rows = std::max(1, int(std::floor(room.height() / cardSize.height())));
    // The scale is below 1 only when one card is larger than the room. The 0.01 floor keeps the
    // card size positive on a page with no room at all.
    const qreal scale = std::min({1.0, room.width() / cardSize.width(), room.height() / cardSize.height()});
    sheet.cardSize = cardSize * std::max(scale, 0.01);
    const QSizeF gridSize(sheet.columns * sheet.cardSize.width(), sheet.rows * sheet.cardSize.height());
    sheet.grid = QRectF(QPointF((pageSize.width() - gridSize.width()) / 2, (pageSize.height() - gridSize.height()) / 2),
                        gridSize);

    // Padding and bands shrink with a shrunk card, but never grow.
    const qreal inset = padding * std::min(1.0, scale);
    const qreal bandHeight = band * std::min(1.0, scale);
    const auto place = [&](int column, int row) {
        return QRectF(sheet.grid.topLeft() + QPointF(column * sheet.cardSize.width(), row * sheet.cardSize.height()),
                      sheet.cardSize);
    };
    const int perPage = sheet.cardsPerPage();
    // perPage is at least 1, so the loop always advances.
    for (qsizetype first = 0; first < cards.size(); first += perPage) {
        SheetPage front;
        SheetPage back{.back = true, .faces = {}};
        for (int i = 0; i < perPage && first + i < cards.size(); ++i) {
            const PrintedCard &card = cards[first + i];
            const int row = i / sheet.columns;
            const int slot = i % sheet.columns;
            // Right to left, the first card takes the rightmost column.
            const int column = options.direction == Qt::RightToLeft ? sheet.columns - 1 - slot : slot;
            CardFace face;
            face.card = int(first + i);
            face.column = column;
            face.row = row;
            face.rect = place(column, row);
            // The band is taken off at both top and bottom, inside the padding.
            face.textRect = face.rect.adjusted(inset, inset + bandHeight, -inset, -inset - bandHeight);
            face.direction = textDirection(card.text);
            face.points = fittedPoints(card.text, face.textRect.size(), face.direction);
            front.faces << face;
            // Turned over along the long edge, a card's back lies in the mirrored column.
            CardFace backFace = face;
            // With 3 columns, column 0 turns into column 2 and column 1 stays where it is.
            backFace.column = sheet.columns - 1 - column;
            backFace.rect = place(backFace.column, row);
            // A back holds no text, so it gets no text room and a size of 0.
            backFace.textRect = QRectF();
            backFace.points = 0;
            back.faces << backFace;
        }
        sheet.pages << front;
        if (options.backs)
            sheet.pages << back;
    }
    return sheet;
}

} // namespace velarine
