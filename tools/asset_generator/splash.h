#pragma once

#include <QImage>

namespace velarine::assets {

// Title artwork: the name, a burning heart and the version, in a bevelled frame.
// scale 2 renders it at twice the pixels, for screens of twice the density.
QImage renderSplash(int scale = 1);

} // namespace velarine::assets
