// A picture as a button for the keyboard: Space and Enter, and the focus ring,
// worn by the pressed picture while that stands in for the button.
#include "picture_box.h"

#include "focus_ring.h"

#include <QKeyEvent>
#include <QPainter>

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

void PictureBox::setPressedPicture(PictureBox *pressed)
{
    m_pressedPicture = pressed;
    pressed->m_button = this;
}

void PictureBox::focusInEvent(QFocusEvent *event)
{
    QLabel::focusInEvent(event);
    update();
    if (m_pressedPicture)
        m_pressedPicture->update();
}

// A key pressed before the focus left is let go elsewhere.
void PictureBox::focusOutEvent(QFocusEvent *event)
{
    m_keyDown = 0;
    QLabel::focusOutEvent(event);
    update();
    if (m_pressedPicture)
        m_pressedPicture->update();
}

bool PictureBox::wearsRing() const
{
    if (m_ringAround.isEmpty())
        return false;
    return m_button ? m_button->hasFocus() : hasFocus();
}

// By then the screen, and so its density, is known.
void PictureBox::paintEvent(QPaintEvent *)
{
    if (m_pictureShown && !m_resource.isEmpty())
        QPainter(this).drawPixmap(
            0, 0, m_picture.forPaint([this] { return decodedPicture(m_resource, devicePixelRatioF()); }));
    if (wearsRing())
        paintFocusRing(*this, m_ringAround);
}

// As with the mouse, the click comes with the release: a key held down clicks
// once, and a message the click opens never sees the key's repeats. Only the
// key pressed first counts, so a second one pressed meanwhile adds no card.
// A press while the pressed picture shows counts for nothing, as a mouse
// click on the pressed picture does.
void PictureBox::keyPressEvent(QKeyEvent *event)
{
    if (!isClickKey(*event))
        return QLabel::keyPressEvent(event);
    if (!event->isAutoRepeat() && m_keyDown == 0 && takesClicks())
        m_keyDown = event->key();
    event->accept();
}

void PictureBox::keyReleaseEvent(QKeyEvent *event)
{
    if (!isClickKey(*event))
        return QLabel::keyReleaseEvent(event);
    event->accept();
    if (event->isAutoRepeat() || event->key() != m_keyDown)
        return;
    m_keyDown = 0;
    if (takesClicks())
        click();
}

} // namespace velarine
