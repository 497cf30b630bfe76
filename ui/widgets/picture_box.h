#pragma once

#include <QLabel>
#include <QList>

namespace velarine {

// A picture shown at its own pixel size that reports a click: a press and a
// release of the left button inside it. A double-click is one click: its
// second press is not a click of its own. The picture is decoded when the box
// is first shown, so one that starts hidden (the suggestion cards' pictures)
// costs neither start-up time nor memory until it is needed.
//
// Given a focus policy with Qt::TabFocus, it is a button for the keyboard
// too: Space or Enter pressed and released on it is a click, and a ring shows
// around its round button while it has the focus.
class PictureBox final : public QLabel {
    Q_OBJECT

public:
    PictureBox(const QString &resource, QWidget *parent);

    // A click that comes from elsewhere than the mouse, such as a screen
    // reader's "press"; a press of the mouse under way does not add another.
    void click();
    // Whether anyone listens to its clicks.
    bool reportsClicks() const;
    // Whether a click could reach it now: on show, and not behind a modal
    // window.
    bool takesClicks() const;

    // The round button in the picture, in its pixels: the focus ring goes
    // around it.
    void setFocusRing(const QRectF &button) { m_ringAround = button; }

    // Pictures that take turns on one spot, one on show at a time: buttons
    // that take the focus, and their pressed pictures, which never do. The
    // keyboard player keeps their place on the spot: a button hidden with
    // the focus keeps it until a button of the spot shows, which takes it
    // over, and a pressed picture on show meanwhile wears the ring.
    static void shareSpot(const QList<PictureBox *> &pictures);

signals:
    void clicked();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    bool isKeyboardButton() const { return focusPolicy() & Qt::TabFocus; }
    bool wearsRing() const;
    PictureBox *buttonOnShowBeside() const;
    void takeOverFocus();
    bool holdsPlayer() const;
    void updateSpot();

    QString m_resource; // until the picture is decoded
    QRectF m_ringAround;
    QList<PictureBox *> m_spot; // the others on the same spot
    bool m_pressed = false;
    int m_keyDown = 0;              // the key whose release clicks
    bool m_hidingWithFocus = false; // between its hide event and Qt's move of the focus
    bool m_focusWhenShown = false;  // hidden with the window's focus; a message may end meanwhile
    bool m_playerHere = false;      // the keyboard player is on it, also while the focus is lent
};

} // namespace velarine
