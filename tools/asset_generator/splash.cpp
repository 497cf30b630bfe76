/*
 * Paints the title artwork in layers, sized in the 400 x 320 design pixels and multiplied by
 * scale. renderSplash lays down a violet speckled ground, a soft central light, a burning heart, a
 * bevelled frame band and the gold title, in that order, so the frame covers anything reaching the
 * edges and the title lies over everything. The backdrop and frame scale the painter, and the
 * title scales its text path.
 */
#include "splash.h"

#include "effects.h"
#include "heart.h"
#include "layout.h"
#include "noise.h"
#include "texture.h"

#include <QFontDatabase>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>

namespace velarine::assets {

namespace {

constexpr int kFrameWidth = 12;
// Loaded in titleFont; if the file cannot be loaded, the title falls back to Liberation Serif
// Italic with a warning.
constexpr auto kTitleFontFile = "/usr/share/fonts/opentype/urw-base35/Z003-MediumItalic.otf";

struct FireStop {
    double at;
    QColor color;
};

// From embers through red and orange to a pale yellow core.
QColor fireColor(double heat)
{
    static const std::array<FireStop, 7> stops{{{0.0, QColor(70, 0, 2)},
                                                {0.25, QColor(160, 12, 6)},
                                                {0.45, QColor(222, 42, 10)},
                                                {0.62, QColor(250, 104, 18)},
                                                {0.78, QColor(255, 168, 40)},
                                                {0.9, QColor(255, 222, 110)},
                                                {1.0, QColor(255, 248, 205)}}};
    // Out-of-range heat is clamped, so anything above 1 gives the palest stop. Between two stops
    // each channel is interpolated linearly: heat 0.5 lies between 0.45 and 0.62, t = 0.05 / 0.17
    // ≈ 0.29, giving (230, 60, 12).
    heat = std::clamp(heat, 0.0, 1.0);
    for (size_t i = 1; i < stops.size(); ++i) {
        if (heat <= stops[i].at) {
            const FireStop &a = stops[i - 1];
            const FireStop &b = stops[i];
            const double t = (heat - a.at) / (b.at - a.at);
            auto lerp = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
            return QColor(lerp(a.color.red(), b.color.red()), lerp(a.color.green(), b.color.green()),
                          lerp(a.color.blue(), b.color.blue()));
        }
    }
    return stops.back().color;
}

// Heat at a pixel of the heart: hottest low in the middle, with rising tongues
// of flame (noise stretched upwards and swayed sideways by a second noise).
double fireHeat(double x, double y, const QRectF &bounds)
{
    const double u = (x - bounds.left()) / bounds.width();
    const double v = (y - bounds.top()) / bounds.height();
    // core is 1 at u = 0.5, v = 0.62 and reaches 0 at 0.6 of the width sideways or 0.69 of the
    // height up or down.
    const double core = 1.0 - std::hypot((u - 0.5) * 1.15, (v - 0.62) * 1.0) * 1.45;
    const double sway = (fractalNoise(x / 38.0, y / 38.0, 2, 71) - 0.5) * 30;
    const double tongues = fractalNoise((x + sway) / 7.0, y / 26.0 + 3.7, 4, 72);
    const double flicker = unitHash(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)), 73) - 0.5;
    // At the core with average tongues this gives 0.85 + 0.2 = 1.05, which fireColor clamps to its
    // palest colour. The flicker shifts each pixel by at most 0.02.
    return core * 0.85 + (tongues - 0.5) * 1.1 + 0.2 + flicker * 0.04;
}

// bounds in the 400 x 320 picture's pixels; the canvas may be `scale` times larger.
void paintFireHeart(QImage &canvas, const QRectF &designBounds, int scale)
{
    // The path is built in canvas pixels, while designBounds is kept for fireHeat, so the flames
    // fall at the same design positions at either scale.
    const QRectF bounds(designBounds.topLeft() * scale, designBounds.size() * scale);
    const QPainterPath path = heartPath(bounds);
    const QSize size = canvas.size();
    QPainter painter(&canvas);
    // A blurred, orange-tinted copy of the heart's shape goes down first as a glow. Its blur grows
    // with scale so the glow keeps its design size.
    painter.drawImage(0, 0, tinted(blurred(pathMask(size, path), 11 * scale), QColor(255, 110, 30), 0.85));

    const Mask mask = pathMask(size, path);
    QImage body(size, QImage::Format_ARGB32_Premultiplied);
    body.fill(Qt::transparent);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(body.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const double a = mask.at(x, y);
            // Uncovered pixels stay transparent and skip the noise work. Partly covered edge
            // pixels keep the mask's coverage as their alpha.
            if (a <= 0)
                continue;
            const QColor c = fireColor(fireHeat(double(x) / scale, double(y) / scale, designBounds));
            // The body is premultiplied ARGB, so the colour is premultiplied by its coverage
            // before it is stored.
            line[x] = qPremultiply(qRgba(c.red(), c.green(), c.blue(), static_cast<int>(std::lround(a * 255))));
        }
    }

    HeartLook look;
    look.light = QColor(255, 220, 130);
    look.rim = QColor(90, 6, 0);
    look.rimShade = 0.6;
    look.gloss = 0.55;
    shadeRim(body, path, bounds, look);
    paintGloss(body, path, bounds, look.gloss);
    {
        QPainter p(&body);
        p.setRenderHint(QPainter::Antialiasing);
        p.strokePath(path, QPen(QColor(80, 4, 0, 200), 1.3 * scale));
    }
    painter.drawImage(0, 0, body);
}

TextureStyle violetTexture()
{
    TextureStyle s;
    s.base = QColor(68, 56, 158);
    s.tone = 0.16;
    s.toneScale = 70;
    s.grain = 0.09;
    s.speckTint = QColor(170, 160, 240);
    s.seed = 0x5b1aU;
    return s;
}

TextureStyle frameTexture()
{
    TextureStyle s;
    s.base = QColor(36, 28, 78);
    s.tone = 0.06;
    s.toneScale = 40;
    s.grain = 0.12;
    s.speckRate = 0.01;
    s.speckTint = QColor(110, 100, 170);
    s.seed = 0xf4a3U;
    return s;
}

// A light glow behind the heart and darker corners, so the eye goes to the middle.
void paintBackdropLight(QPainter &p, const QRectF &area)
{
    // The glow is centred 20 design pixels below the middle, nearer the heart. It fades from
    // violet light to transparent by 0.6 of the radius, then darkens towards the corners.
    QRadialGradient glow(area.center() + QPointF(0, 20), area.width() * 0.55);
    glow.setColorAt(0.0, QColor(150, 130, 255, 70));
    glow.setColorAt(0.6, QColor(150, 130, 255, 0));
    glow.setColorAt(0.85, QColor(10, 5, 40, 40));
    glow.setColorAt(1.0, QColor(10, 5, 40, 110));
    p.fillRect(area, glow);
}

// Four trapezoids round a rectangle: lit top and left, shaded bottom and right.
void paintBevel(QPainter &p, const QRectF &outer, double width, QColor topLeft, QColor bottomRight)
{
    const QRectF inner = outer.adjusted(width, width, -width, -width);
    p.setPen(Qt::NoPen);
    p.setBrush(topLeft);
    p.drawPolygon(QPolygonF{outer.topLeft(), outer.topRight(), inner.topRight(), inner.topLeft()});
    p.drawPolygon(QPolygonF{outer.topLeft(), inner.topLeft(), inner.bottomLeft(), outer.bottomLeft()});
    p.setBrush(bottomRight);
    p.drawPolygon(QPolygonF{outer.bottomLeft(), inner.bottomLeft(), inner.bottomRight(), outer.bottomRight()});
    p.drawPolygon(QPolygonF{outer.topRight(), outer.bottomRight(), inner.bottomRight(), inner.topRight()});
}

void paintFrame(QImage &image, int scale)
{
    const QRectF outer(QPointF(0, 0), layout::kSplashSize);
    const QRectF inner = outer.adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth);
    // Rendered over the whole splash size, so once it is clipped to the ring the band is one
    // continuous surface.
    const QImage band = renderTexture(layout::kSplashSize, frameTexture(), {}, scale);

    QPainter p(&image);
    // Hard edges: anti-aliasing would leave seams where the trapezoids meet.
    p.setRenderHint(QPainter::Antialiasing, false);
    // After this, drawing the scale-times-larger band into the design rectangle maps it one to one
    // onto image pixels.
    p.scale(scale, scale);
    QPainterPath ring;
    ring.addRect(outer);
    ring.addRect(inner);
    // A QPainterPath fills with the odd-even rule by default, so the two nested rectangles enclose
    // only the band between them.
    p.setClipPath(ring);
    p.drawImage(outer, band);
    p.setClipping(false);
    // Raised outer edge, then the picture sunk in at the inner edge.
    paintBevel(p, outer, 4, QColor(255, 255, 255, 70), QColor(0, 0, 0, 120));
    // The colours are reversed, on a rectangle 3 pixels larger than inner, so the picture looks
    // sunk below the band.
    paintBevel(p, inner.adjusted(-3, -3, 3, 3), 3, QColor(0, 0, 0, 130), QColor(255, 255, 255, 55));
    p.setBrush(Qt::NoBrush);
    p.setPen(QColor(8, 4, 24));
    p.drawRect(outer.adjusted(0, 0, -1, -1));
    p.setPen(QColor(10, 6, 30, 200));
    p.drawRect(inner.adjusted(-1, -1, 0, 0));
}

QFont titleFont()
{
    QString family;
    // addApplicationFont returns -1 when the file cannot be loaded, which leaves family empty.
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(kTitleFontFile));
    if (id >= 0)
        family = QFontDatabase::applicationFontFamilies(id).value(0);
    QFont font;
    if (family.isEmpty()) {
        qWarning("velarine-make-assets: %s is missing; the title falls back to Liberation Serif Italic",
                 kTitleFontFile);
        font = QFont(QStringLiteral("Liberation Serif"));
        font.setItalic(true);
    } else {
        font = QFont(family);
    }
    font.setPixelSize(74);
    return font;
}

void paintTitle(QImage &image, const QString &text, double baseline, int scale)
{
    QPainterPath path;
    path.addText(0, 0, titleFont(), text);
    const QRectF box = path.boundingRect();
    // addText puts the baseline at y = 0. This shifts the text so its bounding box is centred
    // across the width with the baseline at the given height, and the next line scales it all to
    // canvas pixels.
    path.translate((layout::kSplashSize.width() - box.width()) / 2 - box.left(), baseline);
    path = QTransform::fromScale(scale, scale).map(path);

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintDropShadow(p, image.size(), path, QPointF(2, 3) * scale, 3 * scale, QColor(10, 0, 30, 190));
    QLinearGradient gold(0, (baseline + box.top()) * scale, 0, (baseline + box.bottom()) * scale);
    gold.setColorAt(0.0, QColor(255, 250, 225));
    gold.setColorAt(0.55, QColor(255, 214, 120));
    gold.setColorAt(1.0, QColor(226, 140, 40));
    // The outline is stroked before the fill, so the gold covers the outline's inner half and only
    // its outer half shows.
    p.strokePath(path, QPen(QColor(60, 14, 20, 220), 2.2 * scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(path, gold);
}

} // namespace

QImage renderSplash(int scale)
{
    QImage image = renderTexture(layout::kSplashSize, violetTexture(), {}, scale);
    {
        QPainter p(&image);
        p.scale(scale, scale);
        paintBackdropLight(p, QRectF(QPointF(0, 0), layout::kSplashSize));
    }
    // The heart is 204 pixels wide and starts at x = 98, so it is centred on the design's x = 200.
    paintFireHeart(image, QRectF(98, 96, 204, 186), scale);
    paintFrame(image, scale);
    paintTitle(image, QStringLiteral("Velarine"), 80, scale);
    // The version line is drawn by the program, in the player's language.
    return image;
}

} // namespace velarine::assets
