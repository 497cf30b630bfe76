#pragma once

#include <QRect>

namespace velarine {

// Where a box drawn for a left-to-right reader (its left edge counted from
// the left of a container `containerWidth` wide) stands for a reader in the
// given direction: as drawn left to right; right to left at its mirrored
// place, its left edge the container's width less its drawn left edge and
// its width, as Qt's own layouts place widgets. Its size, top and contents
// (a picture stays as drawn) are left as they are.
inline QRect placedFor(Qt::LayoutDirection direction, int containerWidth, QRect drawn)
{
    if (direction == Qt::RightToLeft)
        drawn.moveLeft(containerWidth - drawn.left() - drawn.width());
    return drawn;
}

} // namespace velarine
