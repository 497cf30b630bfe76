// A picture as a button for the keyboard: Space and Enter, the focus ring, and
// the focus kept on a spot whose pictures take turns.
#include "picture_box.h"

#include "focus_ring.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

#include <utility>

namespace velarine {

namespace {

// The keys that press a button; with Ctrl, Alt or Shift they mean something else.
bool isClickKey(const QKeyEvent &event)
{
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const int key = event.key();
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select;
}

} // namespace

void PictureBox::shareSpot(const QList<PictureBox *> &pictures)
{
    for (PictureBox *picture : pictures) {
        picture->m_spot = pictures;
        picture->m_spot.removeAll(picture);
    }
}

// Whether the keyboard player is on this button, also out of sight: it has
// the window's focus, or lent it to the menu bar for a menu's access key.
bool PictureBox::holdsPlayer() const
{
    const QWidget *focus = window()->focusWidget();
    return focus == this || (m_playerHere && qobject_cast<const QMenuBar *>(focus));
}

// Only a hide of its own: a window that closes hides the picture with it.
void PictureBox::hideEvent(QHideEvent *event)
{
    if (isHidden() && !m_spot.isEmpty()) {
        m_hidingWithFocus = hasFocus();
        m_focusWhenShown = window()->focusWidget() == this;
    }
    QLabel::hideEvent(event);
}

// Qt moves the focus on from a widget it hides, as Tab would; a keyboard
// player's next Space would then scroll the card panel or deal anew. The
// button keeps the focus instead while its pressed picture shows, and hands
// it to the button that takes its place.
bool PictureBox::focusNextPrevChild(bool next)
{
    if (!std::exchange(m_hidingWithFocus, false))
        return QLabel::focusNextPrevChild(next);
    if (PictureBox *heir = buttonOnShowBeside())
        heir->setFocus(Qt::OtherFocusReason);
    return true;
}

// The player was on a button of the spot that went out of sight: this one
// takes their place, also from the menu bar that a menu's access key gave
// the focus to. Back in sight after its pressed picture, a button takes the
// focus back if Qt gave it elsewhere meanwhile (a message closed in those
// 80 ms); the menu bar and an open menu give it back themselves.
void PictureBox::takeOverFocus()
{
    for (const PictureBox *other : std::as_const(m_spot)) {
        if (other->isHidden() && other->holdsPlayer()) {
            setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    const QWidget *focus = window()->focusWidget();
    const bool lent = QApplication::activePopupWidget() || qobject_cast<const QMenuBar *>(focus);
    if (std::exchange(m_focusWhenShown, false) && focus != this && !lent)
        setFocus(Qt::OtherFocusReason);
}

PictureBox *PictureBox::buttonOnShowBeside() const
{
    for (PictureBox *other : m_spot) {
        if (other->isKeyboardButton() && !other->isHidden())
            return other;
    }
    return nullptr;
}

void PictureBox::focusInEvent(QFocusEvent *event)
{
    m_playerHere = true;
    QLabel::focusInEvent(event);
    updateSpot();
}

// A message, a menu or the menu bar (after Alt) takes the focus for a while;
// the player has not moved on.
void PictureBox::focusOutEvent(QFocusEvent *event)
{
    m_keyDown = 0;
    m_hidingWithFocus = false;
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason) {
        m_playerHere = false;
        m_focusWhenShown = false;
    }
    QLabel::focusOutEvent(event);
    updateSpot();
}

void PictureBox::updateSpot()
{
    update();
    for (PictureBox *other : std::as_const(m_spot))
        other->update();
}

bool PictureBox::wearsRing() const
{
    if (m_ringAround.isEmpty())
        return false;
    if (isKeyboardButton())
        return hasFocus();
    for (const PictureBox *other : m_spot) {
        if (other->isKeyboardButton() && other->isHidden() && other->hasFocus())
            return true;
    }
    return false;
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (wearsRing())
        paintFocusRing(*this, m_ringAround);
}

// As with the mouse, the click comes with the release: a key held down clicks
// once, and a message the click opens never sees the key's repeats. A press
// while the pressed picture shows (this button hidden) counts for nothing, as
// a mouse click on the pressed picture does.
void PictureBox::keyPressEvent(QKeyEvent *event)
{
    if (!isClickKey(*event))
        return QLabel::keyPressEvent(event);
    if (!event->isAutoRepeat())
        m_keyDown = takesClicks() ? event->key() : 0;
    event->accept();
}

void PictureBox::keyReleaseEvent(QKeyEvent *event)
{
    if (!isClickKey(*event))
        return QLabel::keyReleaseEvent(event);
    event->accept();
    if (event->isAutoRepeat())
        return;
    const bool armed = std::exchange(m_keyDown, 0) == event->key();
    if (armed && takesClicks())
        click();
}

} // namespace velarine
