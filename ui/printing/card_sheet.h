#pragma once

#include "game/game_card.h"

#include <QFont>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>

class QTextLayout;

namespace velarine {

// The cards of a deck printed to be cut out: a grid of cards on each page,
// with cutting marks, every card's text fitted to its face. Everything here is
// measured in points (1/72 inch) from the page's top-left corner, so that a
// page looks the same on a printer, in a PDF file and in the preview.

enum class CardKind {
    game,
    suggestion
};

struct PrintedCard {
    QString text;
    int seconds = 0; // a game card's time; 0 for none
    CardKind kind = CardKind::game;
};

// The game cards first, then the suggestion cards, each in the deck's order.
QList<PrintedCard> printedCards(const DeckFile &deck);

namespace cardSheet {
inline constexpr qreal pointsPerMillimetre = 72.0 / 25.4;
// A playing card's size: 63 x 88 mm.
inline constexpr QSizeF cardSize{63 * pointsPerMillimetre, 88 * pointsPerMillimetre};
// The margin round the grid that the cutting marks take: a gap, then the mark.
inline constexpr qreal markGap = 3;
inline constexpr qreal markLength = 12;
inline constexpr qreal margin = markGap + markLength + 3;
// Inside a card: the room kept free at its edges, and the band at the top
// and bottom where the heart and the time sit.
inline constexpr qreal padding = 10;
inline constexpr qreal band = 16;
// The text's sizes: a short card at the largest, a long one smaller until it
// fits; the smallest is only reached by a card that nothing larger holds.
inline constexpr qreal largestPoints = 15;
inline constexpr qreal smallestPoints = 1;
} // namespace cardSheet

// One card's place on a page.
struct CardFace {
    int card = 0;                                    // index into the printed cards
    QRectF rect;                                     // the card, cut along its edges
    QRectF textRect;                                 // the room for its text
    qreal points = 0;                                // the text's size; 0 on a back page
    Qt::LayoutDirection direction = Qt::LeftToRight; // of the card's text
    int column = 0;
    int row = 0;
};

struct SheetPage {
    bool back = false; // the backs of the page before, mirrored for printing on both sides
    QList<CardFace> faces;
};

struct CardSheet {
    QSizeF pageSize;
    QSizeF cardSize;
    QRectF grid; // the cards' outer edge on every page
    int columns = 0;
    int rows = 0;
    QList<SheetPage> pages;

    int cardsPerPage() const { return columns * rows; }
};

struct SheetOptions {
    bool backs = false;                              // a page of hearts after every page of cards
    Qt::LayoutDirection direction = Qt::LeftToRight; // the grid's order: right to left in Arabic
};

// The card panel's face at a size, without hinting, so that a text measures
// the same at any resolution.
QFont cardFont(qreal points);

// A card's text laid out in a width at a size, its lines from the top:
// wrapped between words, or anywhere in a word wider than the line. The
// layout is measured in points; painting it on a device scaled to points
// draws exactly what was measured.
struct CardText {
    std::unique_ptr<QTextLayout> layout;
    qreal height = 0;
    qreal width = 0;    // of its widest line
    int characters = 0; // the characters its lines hold
};
CardText layOutCardText(const QString &text, qreal points, qreal width, Qt::LayoutDirection direction);

// The largest size, in points, at which a text fits a box whole.
qreal fittedPoints(const QString &text, QSizeF box, Qt::LayoutDirection direction);

// The text's own direction: right to left when its first strong letter is.
Qt::LayoutDirection textDirection(const QString &text);

// As many cards of cardSheet::cardSize as a page holds inside the margin for
// the marks, centred; a page too small for one gets one card, made smaller.
CardSheet layOutCardSheet(const QList<PrintedCard> &cards, QSizeF pageSize, const SheetOptions &options);

} // namespace velarine
