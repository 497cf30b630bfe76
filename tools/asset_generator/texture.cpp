#include "texture.h"

#include "noise.h"

#include <algorithm>
#include <cmath>

namespace velarine::assets {

namespace {

int channel(double value) { return std::clamp(static_cast<int>(std::lround(value)), 0, 255); }

} // namespace

TextureStyle blueTexture()
{
    TextureStyle s;
    s.base = QColor(24, 54, 132);
    s.speckTint = QColor(120, 160, 235);
    s.seed = 0x0b1eU;
    return s;
}

TextureStyle greyTexture()
{
    TextureStyle s;
    s.base = QColor(62, 64, 68);
    s.speckTint = QColor(150, 152, 158);
    s.seed = 0x06e7U;
    return s;
}

TexturePoint texturePoint(const TextureStyle &style, int x, int y)
{
    TexturePoint p;
    p.drift = (fractalNoise(x / style.toneScale, y / style.toneScale, 3, style.seed) - 0.5) * 2;
    // Grain is clumped a little (the mottle) so it reads as a surface, not as TV static.
    const double mottle = valueNoise(x / 2.7, y / 2.7, style.seed + 11) - 0.5;
    const double grain = unitHash(x, y, style.seed + 12) + unitHash(x, y, style.seed + 13) - 1.0;
    p.grain = 0.8 * grain + 0.9 * mottle;
    p.speck = unitHash(x, y, style.seed + 14);
    return p;
}

QColor textureColour(const TextureStyle &style, const TexturePoint &p)
{
    const double brightness = 1.0 + style.tone * p.drift + style.grain * p.grain;

    double r = style.base.red() * brightness;
    double g = style.base.green() * brightness;
    double b = style.base.blue() * brightness;

    if (p.speck < style.speckRate) {
        // Vary each speck's strength so they do not look stamped.
        const double k = style.speckStrength * (0.4 + 0.6 * p.speck / style.speckRate);
        r += (style.speckTint.red() - r) * k;
        g += (style.speckTint.green() - g) * k;
        b += (style.speckTint.blue() - b) * k;
    }
    return QColor(channel(r), channel(g), channel(b));
}

QColor textureAt(const TextureStyle &style, int x, int y) { return textureColour(style, texturePoint(style, x, y)); }

QImage renderTexture(QSize size, const TextureStyle &style, QPoint origin, int scale)
{
    QImage image(size * scale, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = textureAt(style, origin.x() + x / scale, origin.y() + y / scale).rgb();
    }
    return image;
}

namespace {

// One texture among those that meet in the ground tile's seam band, and its share.
struct Source {
    int x;
    int y;
    double weight;
};

// From 1 at the band's start to 0 at its end, smoothly.
double fadeOut(double along, double band)
{
    const double t = std::clamp(along / band, 0.0, 1.0);
    return 1 - t * t * (3 - 2 * t);
}

// Along one axis: the texture at u itself, and past the kept span's end the
// texture one period back, which continues the span's start; each with its
// share at u.
int sourcesAlong(int u, int keptStart, int keptEnd, int period, int out[2], double share[2])
{
    const int unwrapped = u < keptStart ? u + period : u;
    if (unwrapped < keptEnd) {
        out[0] = u;
        share[0] = 1;
        return 1;
    }
    const double w = fadeOut(unwrapped - keptEnd, keptStart + period - keptEnd);
    out[0] = unwrapped;
    share[0] = w;
    out[1] = unwrapped - period;
    share[1] = 1 - w;
    return 2;
}

// The blend of independent textures keeps the grain's strength (weights
// normalised by their root sum of squares, not their sum, which would smooth
// the band); the drift, broad and smooth, blends plainly; a speck comes whole
// from one source, drawn by the shares.
TexturePoint blend(const TextureStyle &style, const Source *sources, int count, int u, int v)
{
    if (count == 1)
        return texturePoint(style, sources[0].x, sources[0].y);
    TexturePoint mixed{0, 0, 1};
    double squares = 0;
    double die = unitHash(u, v, style.seed + 15);
    bool speckChosen = false;
    for (int i = 0; i < count; ++i) {
        const TexturePoint p = texturePoint(style, sources[i].x, sources[i].y);
        mixed.drift += sources[i].weight * p.drift;
        mixed.grain += sources[i].weight * p.grain;
        squares += sources[i].weight * sources[i].weight;
        if (!speckChosen && (die < sources[i].weight || i == count - 1)) {
            mixed.speck = p.speck;
            speckChosen = true;
        }
        die -= sources[i].weight;
    }
    mixed.grain /= std::sqrt(squares);
    return mixed;
}

} // namespace

QImage renderGroundTile(QSize size, QRect kept, const TextureStyle &style, int scale)
{
    // The picture runs on past the tile's end, repeating its start, to whole
    // blocks of 16 x 16 pixels, the JPEG format's largest: the tile's last
    // pixels are then stored amid the ground that follows them, not at the
    // picture's edge or in a block cut short, which are stored less truly and
    // would show as a line where the tile meets its next copy.
    const auto runOn = [](int pixels) { return (pixels + 1 + 15) / 16 * 16; };
    QImage image(runOn(size.width() * scale), runOn(size.height() * scale), QImage::Format_RGB32);
    for (int v = 0; v * scale < image.height(); ++v) {
        int ys[2];
        double yShares[2];
        const int rows = sourcesAlong(v % size.height(), kept.top(), kept.bottom() + 1, size.height(), ys, yShares);
        for (int u = 0; u * scale < image.width(); ++u) {
            int xs[2];
            double xShares[2];
            const int columns =
                sourcesAlong(u % size.width(), kept.left(), kept.right() + 1, size.width(), xs, xShares);
            Source sources[4];
            int count = 0;
            for (int j = 0; j < rows; ++j)
                for (int i = 0; i < columns; ++i)
                    sources[count++] = {xs[i], ys[j], xShares[i] * yShares[j]};
            const QRgb colour =
                textureColour(style, blend(style, sources, count, u % size.width(), v % size.height())).rgb();
            for (int dy = 0; dy < scale; ++dy) {
                auto *line = reinterpret_cast<QRgb *>(image.scanLine(v * scale + dy));
                for (int dx = 0; dx < scale; ++dx)
                    line[u * scale + dx] = colour;
            }
        }
    }
    return image;
}

} // namespace velarine::assets
