#pragma once

#include "texture.h"

#include <QImage>

namespace velarine::assets {

// The round white heart button, raised or pressed in, on the given texture.
QImage renderHeartButton(const TextureStyle& texture, bool pressed);

} // namespace velarine::assets
