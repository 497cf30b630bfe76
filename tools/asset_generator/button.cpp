/*
 * Renders the round heart button by drawing it at four times the design size on a transparent
 * overlay, then scaling that overlay smoothly onto a texture tile. renderHeartButton paints either
 * the raised or the pressed bezel, strokes the outer rim, then adds the heart. Every helper shares
 * one default Geometry, given in enlarged overlay pixels. The two states differ in shadow size, in
 * which way the diagonal gradients run, in an inner shadow on the pressed face, and in the heart's
 * size, offset and darkness.
 */
#include "button.h"

#include "effects.h"
#include "heart.h"
#include "layout.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace velarine::assets {

namespace {

// Drawn at four times the size and scaled down: the bevel and the small heart
// need finer gradients and edges than 100 px give directly.
constexpr double kScale = 4;

// Design pixels times kScale: the centre becomes (196, 192) on the 400 px overlay, the outer
// radius 160 and the face 140, leaving a 20 px rim band between them.
struct Geometry {
    QPointF centre = QPointF(49, 48) * kScale;
    double radius = 40 * kScale;
    double faceRadius = 35 * kScale;
};

QPainterPath circle(QPointF centre, double radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// Light from the top left: a gradient along the diagonal, flipped when pressed.
QLinearGradient diagonal(const Geometry &g, double radius, QColor topLeft, QColor bottomRight)
{
    // 0.7 is close to 1/sqrt(2), so the endpoints sit near the circle on its diagonal: for radius
    // 160, d = 112 and the gradient runs from (84, 80) to (308, 304).
    const QPointF d(radius * 0.7, radius * 0.7);
    QLinearGradient gradient(g.centre - d, g.centre + d);
    gradient.setColorAt(0, topLeft);
    gradient.setColorAt(1, bottomRight);
    return gradient;
}

void paintRaised(QPainter &p, QSize canvas, const Geometry &g)
{
    // The path is already moved by (6, 10) overlay pixels, so the offset argument stays zero; the
    // blur is 12.
    paintDropShadow(p, canvas, circle(g.centre + QPointF(1.5, 2.5) * kScale, g.radius), QPointF(),
                    static_cast<int>(3 * kScale), QColor(0, 0, 0, 150));
    // White at the top left and grey at the bottom right read as a convex bevel; paintPressed
    // swaps the colours so the rim reads as concave.
    p.fillPath(circle(g.centre, g.radius), diagonal(g, g.radius, QColor(255, 255, 255), QColor(150, 156, 168)));

    // The focus sits 49 px left and 56 px above the centre. The far edge of the face lies about
    // 214 px from it, beyond the 189 px gradient radius, so that edge takes the last colour.
    const QPointF focus = g.centre - QPointF(0.35, 0.4) * g.faceRadius;
    QRadialGradient face(focus, g.faceRadius * 1.35, focus);
    face.setColorAt(0.0, QColor(255, 255, 255));
    face.setColorAt(0.5, QColor(242, 243, 246));
    face.setColorAt(1.0, QColor(212, 215, 222));
    p.fillPath(circle(g.centre, g.faceRadius), face);
    // A faint step where the face meets the rim, catching the light at the bottom right.
    p.strokePath(
        circle(g.centre, g.faceRadius),
        QPen(QBrush(diagonal(g, g.faceRadius, QColor(150, 156, 168, 150), QColor(255, 255, 255, 200))), 0.8 * kScale));
}

void paintPressed(QPainter &p, QSize canvas, const Geometry &g)
{
    // Only a tight shadow: the button now sits down in its socket.
    paintDropShadow(p, canvas, circle(g.centre + QPointF(0.4, 0.6) * kScale, g.radius), QPointF(),
                    static_cast<int>(1.2 * kScale), QColor(0, 0, 0, 120));
    // The rim gradient is reversed from paintRaised: dark at the top left, light at the bottom
    // right.
    p.fillPath(circle(g.centre, g.radius), diagonal(g, g.radius, QColor(132, 138, 150), QColor(255, 255, 255)));
    p.fillPath(circle(g.centre, g.faceRadius), diagonal(g, g.faceRadius, QColor(196, 200, 208), QColor(232, 234, 238)));
    // The lit copy of the face moves (10, 14) px toward the bottom right, leaving shade along the
    // face's top-left edge.
    paintInnerShadow(p, canvas, circle(g.centre, g.faceRadius), QPointF(2.5, 3.5) * kScale,
                     static_cast<int>(2.5 * kScale), QColor(0, 0, 0, 120));
}

// Scales only the colour channels; fromRgbF leaves the result opaque.
QColor darker(QColor c, double factor)
{
    return QColor::fromRgbF(static_cast<float>(c.redF() * factor), static_cast<float>(c.greenF() * factor),
                            static_cast<float>(c.blueF() * factor));
}

void paintHeart(QPainter &p, QSize canvas, const Geometry &g, bool pressed)
{
    // Starts from the HeartLook defaults and scales its sizes by kScale, since the heart is drawn
    // on the enlarged overlay. Raised, the heart is 160 by 144 px.
    HeartLook look;
    QSizeF size = QSizeF(40, 36) * kScale;
    QPointF centre = g.centre;
    look.outlineWidth = 0.9 * kScale;
    look.shadowOffset = QPointF(1, 1.6) * kScale;
    look.shadowBlur = static_cast<int>(1.5 * kScale);
    look.shadowOpacity = 0.35;
    if (pressed) {
        // Pushed away from the light and a little into the shade.
        size *= 0.95;
        // Pressed, the heart is 152 by 136.8 px, centred at (200.8, 198).
        centre += QPointF(1.2, 1.5) * kScale;
        look.light = darker(look.light, 0.85);
        look.mid = darker(look.mid, 0.85);
        look.dark = darker(look.dark, 0.85);
        look.gloss = 0.6;
        look.shadowOffset = QPointF(0.5, 0.8) * kScale;
        look.shadowOpacity = 0.25;
    }
    // Centres the box on centre. Raised, this gives a top-left corner of (116, 120).
    const QRectF bounds(centre - QPointF(size.width() / 2, size.height() / 2), size);
    paintGlossyHeart(p, canvas, bounds, look);
}

} // namespace

QImage renderHeartButton(const TextureStyle &texture, bool pressed, int scale)
{
    // 100 by 100 design pixels become a 400 by 400 overlay.
    const QSize big = layout::kButtonSize * kScale;
    QImage overlay(big, QImage::Format_ARGB32_Premultiplied);
    overlay.fill(Qt::transparent);
    {
        // The painter lives in this block so it has finished before the overlay is read for
        // scaling below.
        QPainter p(&overlay);
        p.setRenderHint(QPainter::Antialiasing);
        const Geometry g;
        if (pressed)
            paintPressed(p, big, g);
        else
            paintRaised(p, big, g);
        // The outer outline is stroked after either bezel and before the heart, so the heart is
        // never crossed by it.
        p.strokePath(circle(g.centre, g.radius), QPen(QColor(80, 86, 98, 170), 0.9 * kScale));
        paintHeart(p, big, g, pressed);
    }

    // The texture is taken at kButtonPos, so the tile's edges match the background there.
    QImage image = renderTexture(layout::kButtonSize, texture, layout::kButtonPos, scale);
    QPainter painter(&image);
    // The overlay is always scaled to the texture image's size whatever scale is: 400 px becomes
    // 100 px at scale 1 and 200 px at scale 2.
    painter.drawImage(0, 0, overlay.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return image;
}

} // namespace velarine::assets
