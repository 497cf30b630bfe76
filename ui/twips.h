#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtGlobal>

namespace velarine {

// Every window lays itself out in twips; at 96 dpi, 15 twips make one pixel.
inline constexpr double twipsPerPixel = 15.0;

constexpr double toTwips(int pixels) { return pixels * twipsPerPixel; }
inline int toPixels(double twips) { return qRound(twips / twipsPerPixel); }

// Where a window of the given outer size lies centred on a screen: a real
// division in twips, rounded to pixels only when applied. A screen smaller
// than the window gives negative coordinates, applied as they are.
inline QPoint centredOn(const QRect &screen, QSize window)
{
    const double left = (toTwips(screen.width()) - toTwips(window.width())) / 2;
    const double top = (toTwips(screen.height()) - toTwips(window.height())) / 2;
    return screen.topLeft() + QPoint(toPixels(left), toPixels(top));
}

} // namespace velarine
