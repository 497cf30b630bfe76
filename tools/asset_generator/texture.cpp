#include "texture.h"

#include "noise.h"

#include <algorithm>
#include <cmath>

namespace velarine::assets {

namespace {

int channel(double value)
{
    return std::clamp(static_cast<int>(std::lround(value)), 0, 255);
}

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

QColor textureAt(const TextureStyle& style, int x, int y)
{
    const double drift = (fractalNoise(x / style.toneScale, y / style.toneScale, 3, style.seed) - 0.5) * 2;
    // Grain is clumped a little (the mottle) so it reads as a surface, not as TV static.
    const double mottle = valueNoise(x / 2.7, y / 2.7, style.seed + 11) - 0.5;
    const double grain = unitHash(x, y, style.seed + 12) + unitHash(x, y, style.seed + 13) - 1.0;
    const double brightness = 1.0 + style.tone * drift + style.grain * (0.8 * grain + 0.9 * mottle);

    double r = style.base.red() * brightness;
    double g = style.base.green() * brightness;
    double b = style.base.blue() * brightness;

    const double speck = unitHash(x, y, style.seed + 14);
    if (speck < style.speckRate) {
        // Vary each speck's strength so they do not look stamped.
        const double k = style.speckStrength * (0.4 + 0.6 * speck / style.speckRate);
        r += (style.speckTint.red() - r) * k;
        g += (style.speckTint.green() - g) * k;
        b += (style.speckTint.blue() - b) * k;
    }
    return QColor(channel(r), channel(g), channel(b));
}

QImage renderTexture(QSize size, const TextureStyle& style, QPoint origin, int scale)
{
    QImage image(size * scale, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = textureAt(style, origin.x() + x / scale, origin.y() + y / scale).rgb();
    }
    return image;
}

} // namespace velarine::assets
