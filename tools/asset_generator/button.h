#pragma once

#include "texture.h"

#include <QImage>

namespace velarine::assets {

// The round white heart button, raised or pressed in, on the given texture.
// scale 2 renders it at twice the pixels, for screens of twice the density.
QImage renderHeartButton(const TextureStyle &texture, bool pressed, int scale = 1);

} // namespace velarine::assets
