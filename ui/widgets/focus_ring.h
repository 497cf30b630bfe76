#pragma once

class QRectF;
class QWidget;

namespace velarine {

// Paints the keyboard focus ring around a round button that the widget
// shows; button is the button's bounding square in the widget's pixels.
void paintFocusRing(QWidget &widget, const QRectF &button);

} // namespace velarine
