#pragma once

#include <QLabel>

namespace velarine {

// A picture shown at its own pixel size that reports a click: a press and a
// release of the left button inside it. A double-click is one click: its
// second press is not a click of its own. The picture is decoded when the box
// is first shown, so one that starts hidden (the suggestion cards' pictures)
// costs neither start-up time nor memory until it is needed.
class PictureBox final : public QLabel {
    Q_OBJECT

public:
    PictureBox(const QString &resource, QWidget *parent);

    // A click that comes from elsewhere than the mouse, such as a screen
    // reader's "press"; a press of the mouse under way does not add another.
    void click();
    // Whether anyone listens to its clicks.
    bool reportsClicks() const;

signals:
    void clicked();

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QString m_resource; // until the picture is decoded
    bool m_pressed = false;
};

} // namespace velarine
