#pragma once

#include "texture.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace velarine::assets {

// The heart outline, stretched to fill bounds exactly.
QPainterPath heartPath(const QRectF &bounds);

struct HeartLook {
    QColor light{255, 92, 96}; // where the light hits
    QColor mid{218, 16, 38};
    QColor dark{140, 4, 24};
    QColor rim{70, 0, 14};  // the outline and the shaded edge
    double gloss = 1.0;     // strength of the highlights
    double rimShade = 0.55; // how much the edge darkens
    double outlineWidth = 1.2;
    double shadowOpacity = 0.45;
    QPointF shadowOffset{2, 5};
    int shadowBlur = 5;
};

// A shiny heart lit from the top left, with its shadow, onto a canvas of canvasSize.
void paintGlossyHeart(QPainter &painter, QSize canvasSize, const QRectF &bounds, const HeartLook &look);

// Pieces of the glossy look, shared with the splash's fire heart.
void shadeRim(QImage &layer, const QPainterPath &path, const QRectF &bounds, const HeartLook &look);
void paintGloss(QImage &layer, const QPainterPath &path, const QRectF &bounds, double strength);

// scale 2 renders it at twice the pixels, for screens of twice the density.
QImage renderHeartWindow(const TextureStyle &texture, int scale = 1);
// The program's icon, size x size pixels on a transparent ground.
QImage renderIcon(int size);

} // namespace velarine::assets
