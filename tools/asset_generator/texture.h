#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstdint>

namespace velarine::assets {

// A fine speckled surface: a base colour, a faint broad tonal drift, per-pixel
// grain and sparse light specks.
struct TextureStyle {
    QColor base;
    double tone = 0.06;      // strength of the broad drift, as a fraction of brightness
    double toneScale = 170;  // size of the drift's blotches in pixels
    double grain = 0.14;     // strength of the per-pixel grain
    double speckRate = 0.02; // share of pixels that carry a light speck
    double speckStrength = 0.3;
    QColor speckTint; // what the specks lean towards
    std::uint32_t seed = 1;
};

TextureStyle blueTexture();
TextureStyle greyTexture();

// What makes up the texture at one pixel: the broad drift (-1 to 1), the
// clumped grain (about -1 to 1) and the speck's die (0 to 1; below the style's
// rate, a speck of that strength).
struct TexturePoint {
    double drift = 0;
    double grain = 0;
    double speck = 1;
};
TexturePoint texturePoint(const TextureStyle &style, int x, int y);
QColor textureColour(const TextureStyle &style, const TexturePoint &point);

// The texture is a pure function of the pixel position, so a picture rendered
// with origin = its position on the background matches the background there.
// At a scale of 2 (for screens of twice the density) every grain covers 2 x 2
// pixels: the same surface, so 2x pictures still match the 2x background.
QColor textureAt(const TextureStyle &style, int x, int y);
QImage renderTexture(QSize size, const TextureStyle &style, QPoint origin = {}, int scale = 1);

// A tile of the texture that repeats without a seam, for the ground of a
// window larger than the background picture. Inside `kept` it is the texture
// itself at the same coordinates, so a picture rendered with its origin there
// sits on the tile as on the background; across the rest, the texture that
// runs on past one side of `kept` blends into the texture that leads into the
// other, which closes the repeat. The picture runs on past `size` to whole
// JPEG blocks; the tile is its top-left `size`.
QImage renderGroundTile(QSize size, QRect kept, const TextureStyle &style, int scale = 1);

} // namespace velarine::assets
