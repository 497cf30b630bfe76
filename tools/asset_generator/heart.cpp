/*
 * Builds and paints the glossy heart. heartPath samples a parametric curve and stretches it to a
 * box. paintGlossyHeart paints the drop shadow, fills the body with a radial gradient on its own
 * canvas-sized layer, then shadeRim darkens the edge and adds a lower band of reflected light,
 * paintGloss lays on the highlights, and an outline closes the layer before it is composited.
 * shadeRim works on the filled pixels, so the fill must come first. renderHeartWindow and
 * renderIcon only set up a HeartLook and bounds and then call paintGlossyHeart.
 */
#include "heart.h"

#include "effects.h"
#include "layout.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace velarine::assets {

namespace {

// The classic parametric heart; y grows downwards.
QPointF heartCurve(double t)
{
    const double s = std::sin(t);
    // x spans exactly -16 to 16, since 16*sin³ reaches ±16 at t = π/2 and 3π/2; heartPath relies
    // on that range.
    return {16 * s * s * s, -(13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t))};
}

QColor scaled(QColor c, double alpha)
{
    // Alpha is clamped to 0..1 because callers pass products such as 0.95 * strength.
    c.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return c;
}

// A soft white reflection, brightest at its top edge, laid over a lobe.
void paintLobeReflection(QPainter &painter, QPointF centre, QSizeF size, double angle, double alpha)
{
    // save and restore keep the translation and rotation from leaking to the caller's later
    // drawing.
    painter.save();
    painter.translate(centre);
    painter.rotate(angle);
    const QRectF ellipse(-size.width() / 2, -size.height() / 2, size.width(), size.height());
    // Along the rotated ellipse's own vertical axis: opaque at its top and clear at its bottom.
    QLinearGradient fade(0, ellipse.top(), 0, ellipse.bottom());
    fade.setColorAt(0.0, scaled(Qt::white, alpha));
    fade.setColorAt(0.55, scaled(Qt::white, alpha * 0.35));
    fade.setColorAt(1.0, scaled(Qt::white, 0.0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fade);
    painter.drawEllipse(ellipse);
    painter.restore();
}

void paintSpecular(QPainter &painter, QPointF centre, double radius, double alpha)
{
    QRadialGradient spot(centre, radius);
    spot.setColorAt(0.0, scaled(Qt::white, alpha));
    spot.setColorAt(0.4, scaled(Qt::white, alpha * 0.6));
    spot.setColorAt(1.0, scaled(Qt::white, 0.0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(spot);
    painter.drawEllipse(centre, radius, radius);
}

} // namespace

QPainterPath heartPath(const QRectF &bounds)
{
    // 720 samples, one every half degree; sample 180 lands exactly on t = π/2.
    constexpr int kSteps = 720;
    std::vector<QPointF> points;
    points.reserve(kSteps);
    for (int i = 0; i < kSteps; ++i)
        points.push_back(heartCurve(2 * std::numbers::pi * i / kSteps));

    // The y range is measured from the samples, so the heart's top and bottom touch the box edges
    // exactly.
    const auto [minY, maxY] =
        std::minmax_element(points.begin(), points.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); });
    const double top = minY->y();
    const double height = maxY->y() - top;

    QPainterPath path;
    for (size_t i = 0; i < points.size(); ++i) {
        // x maps by its fixed range: -16 goes to bounds.left() and 16 to the right edge.
        const QPointF p(bounds.left() + (points[i].x() + 16) / 32 * bounds.width(),
                        bounds.top() + (points[i].y() - top) / height * bounds.height());
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

void shadeRim(QImage &layer, const QPainterPath &path, const QRectF &bounds, const HeartLook &look)
{
    const QSize size = layer.size();
    // The rim depth is 4.5 % of the width, at least 1 px: for a 370 px wide heart, 16.65 rounds to
    // 17.
    const int depth = std::max(1, static_cast<int>(std::lround(bounds.width() * 0.045)));
    // Blurred coverage is about 0.5 on the outline and climbs to 1 deeper inside.
    const Mask soft = blurred(pathMask(size, path), depth);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(layer.scanLine(y));
        // How far down the heart this row is: the reflected light from below gathers there.
        const double lower = std::clamp((y - bounds.center().y()) / (bounds.height() / 2), 0.0, 1.0);
        for (int x = 0; x < size.width(); ++x) {
            const QRgb px = line[x];
            const int a = qAlpha(px);
            if (a == 0)
                continue;
            // 0 on the edge, 1 once well inside.
            const double inside = std::clamp((soft.at(x, y) - 0.5) * 2.0, 0.0, 1.0);
            const double edge = 1.0 - inside;
            // At the very edge, with the default rimShade, each channel moves 55 % of the way
            // toward the rim colour.
            const double dark = look.rimShade * std::pow(edge, 1.6);
            // A Gaussian band peaking where inside is 0.3 and about 0.22 wide, reaching at most
            // 0.35 * gloss at the bottom.
            const double band = std::exp(-std::pow((inside - 0.3) / 0.22, 2)) * lower * 0.35 * look.gloss;
            const double af = a / 255.0;
            auto mixChannel = [&](int value, int rim, int light) {
                // Target colours are multiplied by the pixel's alpha so the result stays
                // premultiplied; the clamp keeps every channel no higher than the alpha.
                double v = value + (rim * af - value) * dark; // premultiplied
                v += (light * af - v) * band;
                return std::clamp(static_cast<int>(std::lround(v)), 0, a);
            };
            line[x] = qRgba(mixChannel(qRed(px), look.rim.red(), look.light.red()),
                            mixChannel(qGreen(px), look.rim.green(), look.light.green()),
                            mixChannel(qBlue(px), look.rim.blue(), look.light.blue()), a);
        }
    }
}

void paintGloss(QImage &layer, const QPainterPath &path, const QRectF &bounds, double strength)
{
    const double w = bounds.width();
    const double h = bounds.height();
    // Maps fractions of the box to canvas points: (0, 0) is the top left and (1, 1) the bottom
    // right.
    auto at = [&](double u, double v) { return QPointF(bounds.left() + u * w, bounds.top() + v * h); };

    // The lobe reflections are blurred a little: hard-edged they look pasted on.
    QImage reflections(layer.size(), QImage::Format_ARGB32_Premultiplied);
    reflections.fill(Qt::transparent);
    {
        QPainter p(&reflections);
        p.setRenderHint(QPainter::Antialiasing);
        // The larger, brighter reflection sits on the left lobe, nearer the light; the right one
        // is smaller and half as strong.
        paintLobeReflection(p, at(0.285, 0.205), QSizeF(0.32 * w, 0.2 * h), -34, 0.8 * strength);
        paintLobeReflection(p, at(0.73, 0.19), QSizeF(0.26 * w, 0.14 * h), 32, 0.4 * strength);
    }
    Mask soft = pathMask(layer.size(), path);
    // The blur radius is 0.5 % of the width, at least 1 px.
    const Mask glow = blurred(alphaMask(reflections), std::max(1, static_cast<int>(std::lround(w * 0.005))));
    // Multiplying by the heart's coverage keeps the blurred reflections from spilling past the
    // outline.
    for (size_t i = 0; i < soft.values.size(); ++i)
        soft.values[i] *= glow.values[i];

    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawImage(0, 0, tinted(soft, Qt::white));
    // The clip confines the lit edge and the specular spot to the heart.
    p.setClipPath(path);
    // A thin lit edge along the upper left, where the curve faces the light.
    QLinearGradient edge(at(0.1, 0.05), at(0.45, 0.5));
    edge.setColorAt(0.0, scaled(Qt::white, 0.4 * strength));
    edge.setColorAt(1.0, scaled(Qt::white, 0.0));
    // The outline moves right and down by about one stroke width, so along the top left the line
    // falls inside the heart, while at the bottom right it falls mostly outside and is clipped
    // away.
    p.strokePath(path.translated(w * 0.006, h * 0.007), QPen(QBrush(edge), w * 0.007));
    paintSpecular(p, at(0.24, 0.16), 0.055 * w, 0.95 * strength);
}

void paintGlossyHeart(QPainter &painter, QSize canvasSize, const QRectF &bounds, const HeartLook &look)
{
    const QPainterPath path = heartPath(bounds);
    // A zero opacity, as renderIcon sets, skips the shadow completely.
    if (look.shadowOpacity > 0)
        paintDropShadow(painter, canvasSize, path, look.shadowOffset, look.shadowBlur,
                        scaled(Qt::black, look.shadowOpacity));

    // The body goes on its own layer so the rim shading only touches the heart.
    QImage body(canvasSize, QImage::Format_ARGB32_Premultiplied);
    body.fill(Qt::transparent);
    {
        QPainter p(&body);
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF light(bounds.left() + 0.34 * bounds.width(), bounds.top() + 0.28 * bounds.height());
        // The gradient centre and focus both sit at the light point, and it reaches 78 % of the
        // width, ending in the rim colour.
        QRadialGradient fill(light, bounds.width() * 0.78, light);
        fill.setColorAt(0.0, look.light);
        fill.setColorAt(0.3, look.mid);
        fill.setColorAt(0.75, look.dark);
        fill.setColorAt(1.0, look.rim);
        p.fillPath(path, fill);
    }
    // Order matters: the rim shading works on the filled body, and the gloss and outline then lie
    // on top of it unshaded.
    shadeRim(body, path, bounds, look);
    paintGloss(body, path, bounds, look.gloss);
    {
        QPainter p(&body);
        p.setRenderHint(QPainter::Antialiasing);
        // An outline width of zero or less leaves the heart without an outline.
        if (look.outlineWidth > 0)
            p.strokePath(path, QPen(scaled(look.rim, 0.8), look.outlineWidth));
    }
    // The layer has the canvas's size, so it is drawn at the origin.
    painter.drawImage(0, 0, body);
}

QImage renderHeartWindow(const TextureStyle &texture, int scale)
{
    QImage image = renderTexture(layout::kHeartWindowSize, texture, layout::kHeartWindowPos, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Design pixels within the 386 by 390 picture; the assert checks the text panel at the design
    // size, before the bounds are scaled.
    const QRectF bounds(9, 8, 370, 354);
    Q_ASSERT(heartPath(bounds).contains(QRectF(layout::kHeartWindowTextPanel)));
    HeartLook look;
    look.outlineWidth = 1.5 * scale;
    look.shadowOffset = QPointF(2, 6) * scale;
    look.shadowBlur = 6 * scale;
    paintGlossyHeart(painter, image.size(), QRectF(bounds.topLeft() * scale, bounds.size() * scale), look);
    return image;
}

QImage renderIcon(int size)
{
    // Drawn eight times larger and scaled down, so the highlights survive at
    // small sizes. The drawing is laid out on a 32-unit grid.
    constexpr int kScale = 8;
    // Size 32 gives a 256 px canvas and a unit of 8 px; size 16 gives 128 px and a unit of 4 px.
    const QSize big(size * kScale, size * kScale);
    const double unit = big.width() / double(layout::kIconSize.width());
    QImage image(big, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        HeartLook look;
        look.shadowOpacity = 0;
        // A 32 px icon needs a strong outline; larger ones a finer one.
        look.outlineWidth = 1.1 * kScale * std::sqrt(size / double(layout::kIconSize.width()));
        look.rimShade = 0.45;
        paintGlossyHeart(painter, big, QRectF(1 * unit, 2.5 * unit, 30 * unit, 27.2 * unit), look);
    }
    // The result is smoothly reduced to size by size and converted to straight, non-premultiplied
    // alpha.
    return image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

} // namespace velarine::assets
