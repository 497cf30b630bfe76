#include "focus_ring.h"

#include <QPainter>
#include <QWidget>

namespace velarine {

// A soft glow with a bright line in it, just outside the button's rim: warm
// and light, so it shows on the dark blue and the dark grey textures alike.
// Painted at the screen's own density, it stays crisp at any scale.
void paintFocusRing(QWidget &widget, const QRectF &button)
{
    const QRectF ring = button.adjusted(-4, -4, 4, 4);
    QPainter painter(&widget);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 214, 110, 110), 5));
    painter.drawEllipse(ring);
    painter.setPen(QPen(QColor(255, 236, 176), 1.75));
    painter.drawEllipse(ring);
}

} // namespace velarine
