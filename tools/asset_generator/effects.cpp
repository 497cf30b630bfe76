/*
 * Builds soft shadows from per-pixel float coverage masks. A path is rasterised through a white
 * fill and read back as alpha (pathMask, then alphaMask), blurred by repeated box passes, and
 * turned into a coloured image by tinted, which the shadow painters draw at the canvas origin.
 * Every mask that is combined must share the canvas size, because values are mixed index by index.
 */
#include "effects.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace velarine::assets {

namespace {

// One box pass along rows (step 1) or columns (step width); outside counts as 0.
void boxPass(std::vector<float> &data, int count, int length, int stride, int step, int radius)
{
    // Each line is copied first: the sliding sum reads values ahead of the one being written, so
    // working in place would feed blurred values back in.
    std::vector<float> line(static_cast<size_t>(length));
    // The divisor is always the full window, so near the border the missing outside samples count
    // as zero and coverage fades toward the edge.
    const float scale = 1.0F / static_cast<float>(2 * radius + 1);
    for (int i = 0; i < count; ++i) {
        // For rows, line i starts at i*width and steps by 1; for columns, it starts at i and steps
        // by width.
        float *base = data.data() + static_cast<ptrdiff_t>(i) * stride;
        for (int k = 0; k < length; ++k)
            line[static_cast<size_t>(k)] = base[static_cast<ptrdiff_t>(k) * step];
        auto sample = [&](int k) { return k < 0 || k >= length ? 0.0F : line[static_cast<size_t>(k)]; };
        float sum = 0;
        // Primes the sum with the window centred on k = 0.
        for (int k = -radius; k <= radius; ++k)
            sum += sample(k);
        for (int k = 0; k < length; ++k) {
            base[static_cast<ptrdiff_t>(k) * step] = sum * scale;
            // Slides the window one step: with radius 1 the window [-1, 1] becomes [0, 2] by
            // adding sample(2) and dropping sample(-1).
            sum += sample(k + radius + 1) - sample(k - radius);
        }
    }
}

} // namespace

Mask pathMask(QSize size, const QPainterPath &path)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(path, Qt::white);
    }
    return alphaMask(image);
}

Mask alphaMask(const QImage &source)
{
    // The conversion lets each scanline be read as QRgb values; only the alpha is kept.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QSize size = image.size();
    Mask mask{size.width(), size.height(), {}};
    // The element count is multiplied in size_t.
    mask.values.resize(static_cast<size_t>(size.width()) * static_cast<size_t>(size.height()));
    for (int y = 0; y < size.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < size.width(); ++x)
            mask.values[static_cast<size_t>(y * size.width() + x)] = static_cast<float>(qAlpha(line[x])) / 255.0F;
    }
    return mask;
}

Mask blurred(const Mask &mask, int radius)
{
    Mask out = mask;
    // A radius of zero or less returns an unchanged copy.
    if (radius <= 0)
        return out;
    // Each box of radius r has variance r(r+1)/3, so three of them give a
    // standard deviation of about r.
    for (int pass = 0; pass < 3; ++pass) {
        // First blurs rows (count = height, length = width), then columns, and repeats this three
        // times.
        boxPass(out.values, out.height, out.width, out.width, 1, radius);
        boxPass(out.values, out.width, out.height, 1, out.width, radius);
    }
    return out;
}

QImage tinted(const Mask &mask, QColor color, double opacity)
{
    // Non-premultiplied, so the colour channels stay full while only the alpha follows the mask;
    // the loop writes every pixel, so no fill is needed.
    QImage image(mask.width, mask.height, QImage::Format_ARGB32);
    const double a = color.alphaF() * opacity;
    for (int y = 0; y < mask.height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < mask.width; ++x) {
            // For coverage 0.5, colour alpha 150 and opacity 1, this gives 0.5 * 0.588 * 255,
            // which rounds to 75.
            const int alpha = std::clamp(static_cast<int>(std::lround(mask.at(x, y) * a * 255)), 0, 255);
            line[x] = qRgba(color.red(), color.green(), color.blue(), alpha);
        }
    }
    return image;
}

void paintDropShadow(QPainter &painter, QSize canvas, const QPainterPath &path, QPointF offset, int blurRadius,
                     QColor color)
{
    // The offset moves the path before it is rasterised, and the mask spans the whole canvas, so
    // the image is drawn at (0, 0).
    const Mask shadow = blurred(pathMask(canvas, path.translated(offset)), blurRadius);
    painter.drawImage(0, 0, tinted(shadow, color));
}

void paintInnerShadow(QPainter &painter, QSize canvas, const QPainterPath &path, QPointF offset, int blurRadius,
                      QColor color)
{
    const Mask inside = pathMask(canvas, path);
    const Mask lit = blurred(pathMask(canvas, path.translated(offset)), blurRadius);
    Mask shade = inside;
    for (size_t i = 0; i < shade.values.size(); ++i)
        shade.values[i] = inside.values[i] * (1.0F - lit.values[i]);
    painter.drawImage(0, 0, tinted(shade, color));
}

} // namespace velarine::assets
