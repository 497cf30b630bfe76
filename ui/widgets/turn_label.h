#pragma once

#include <QLabel>

namespace velarine {

// A label that shows its whole text on one line. A text wider than the box
// the label was given widens it evenly on both sides, so it stays centred
// where it was placed (though never past its parent's left edge, or its right
// edge where the parent reads right to left), up to twice
// the box's width; a text wider still is set in a smaller font. A name whose
// marks reach below the box (the dots under ي, the tail of a j) makes it
// deeper, downwards. A name is never cut. Whoever places the label (its creation, the layout pass)
// places that box, and the widening follows it.
class TurnLabel final : public QLabel {
    Q_OBJECT

public:
    TurnLabel(const QFont &font, QWidget *parent);

    void setName(const QString &name);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitText();
    int fittedWidth();

    QFont m_font;   // the designed font, for every text that fits with it
    QRect m_box;    // where the label was placed
    QRect m_fitted; // where fitText() put it
};

} // namespace velarine
