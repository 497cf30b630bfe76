#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QSize>

#include <vector>

class QPainter;

// Soft shadows and edge shading that QPainter cannot do on its own.
namespace velarine::assets {

// Coverage of a shape per pixel, 0 (outside) .. 1 (inside).
struct Mask {
    int width = 0;
    int height = 0;
    std::vector<float> values;

    float at(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return 0;
        return values[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
};

// Anti-aliased coverage of path on a canvas of the given size.
Mask pathMask(QSize size, const QPainterPath &path);

// The alpha channel of an image as a mask.
Mask alphaMask(const QImage &image);

// Three box passes: close to a Gaussian blur with a standard deviation of about radius.
Mask blurred(const Mask &mask, int radius);

// The colour, with the mask (times opacity) as its alpha; ready for drawImage.
QImage tinted(const Mask &mask, QColor color, double opacity = 1.0);

// Blurred, offset silhouette of path drawn under whatever is painted next.
void paintDropShadow(QPainter &painter, QSize canvas, const QPainterPath &path, QPointF offset, int blurRadius,
                     QColor color);

// Shadow cast inside path by its own edge, as if the shape were a hollow lit
// from the side opposite offset; used for pressed-in surfaces.
void paintInnerShadow(QPainter &painter, QSize canvas, const QPainterPath &path, QPointF offset, int blurRadius,
                      QColor color);

} // namespace velarine::assets
