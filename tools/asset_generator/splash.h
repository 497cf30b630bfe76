#pragma once

#include <QImage>

namespace velarine::assets {

// Title artwork: the name, a burning heart and the version, in a bevelled frame.
QImage renderSplash();

} // namespace velarine::assets
