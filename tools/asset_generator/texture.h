#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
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
    QColor speckTint;        // what the specks lean towards
    std::uint32_t seed = 1;
};

TextureStyle blueTexture();
TextureStyle greyTexture();

// The texture is a pure function of the pixel position, so a picture rendered
// with origin = its position on the background matches the background there.
// At a scale of 2 (for screens of twice the density) every grain covers 2 x 2
// pixels: the same surface, so 2x pictures still match the 2x background.
QColor textureAt(const TextureStyle& style, int x, int y);
QImage renderTexture(QSize size, const TextureStyle& style, QPoint origin = {}, int scale = 1);

} // namespace velarine::assets
