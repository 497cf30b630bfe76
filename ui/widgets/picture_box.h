#pragma once

#include "kept_while_painted.h"

#include <QLabel>

namespace velarine {

// A picture shown at its own pixel size that reports a click: a press and a
// release of the left button inside it. A double-click is one click: its
// second press is not a click of its own. The picture is decoded when a paint
// needs it and let go once the window sits still (KeptWhilePainted), so one
// that starts hidden (the suggestion cards' pictures) costs neither start-up
// time nor memory until it is needed, and a window left on the screen holds
// none of its pictures.
//
// Given a focus policy with Qt::TabFocus, it is a button for the keyboard
// too: Space or Enter pressed and released on it is a click, and a ring shows
// around its round button while it has the focus.
//
// A button may have a pressed picture: a box of its own on the same spot,
// stacked over it, shown for a moment after a click. Meanwhile the button
// stays on show beneath it with the keyboard focus and the screen reader, but
// takes no click, and the pressed picture wears the button's ring.
class PictureBox final : public QLabel {
    Q_OBJECT

public:
    PictureBox(const QString &resource, QWidget *parent);

    // A click that comes from elsewhere than the mouse, such as a screen
    // reader's "press"; a press of the mouse under way does not add another.
    void click();
    // A press of the mouse under way comes to nothing: its release is no click.
    void cancelPress() { m_pressed = false; }
    // Whether anyone listens to its clicks.
    bool reportsClicks() const;
    // Whether a click could reach it now: on show, not covered by its
    // pressed picture, and not behind a modal window.
    bool takesClicks() const;

    // A window background stands back where the window's ground is drawn
    // instead (GroundArea): it then paints nothing.
    void setPictureShown(bool shown);
    bool isPictureShown() const { return m_pictureShown; }
    // Whether its picture is decoded and kept now.
    bool holdsPicture() const { return m_picture.holds(); }

    // The round button in the picture, in its pixels: the focus ring goes
    // around it.
    void setFocusRing(const QRectF &button) { m_ringAround = button; }

    // The picture that stands in for this button while it is pressed in.
    void setPressedPicture(PictureBox *pressed);
    bool isPressedIn() const { return m_pressedPicture && !m_pressedPicture->isHidden(); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool wearsRing() const;

    QString m_resource;
    KeptWhilePainted m_picture{this};
    bool m_pictureShown = true;
    QRectF m_ringAround;
    PictureBox *m_pressedPicture = nullptr; // on a button that has one
    PictureBox *m_button = nullptr;         // on a pressed picture: the button it stands in for
    bool m_pressed = false;
    int m_keyDown = 0; // the click key pressed first, whose release clicks
};

// A picture from the program's resources, in the form the boxes keep it:
// for a screen with more device pixels than logical ones, the one drawn at
// twice the pixels ("name@2x.jpg") where there is one.
QPixmap decodedPicture(const QString &resource, qreal devicePixelRatio);

} // namespace velarine
