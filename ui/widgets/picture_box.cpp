#include "picture_box.h"

#include "focus_ring.h"

#include <QApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPixmap>

#include <utility>

namespace velarine {

namespace {

// On a screen with more device pixels than logical ones, the picture drawn at
// twice the pixels ("name@2x.jpg") stays crisp where the plain one would be
// blown up; it covers the same logical size. Decoded only on such screens.
QPixmap pictureFor(const QString &resource, qreal devicePixelRatio)
{
    if (devicePixelRatio > 1) {
        QString sharper = resource;
        sharper.insert(sharper.lastIndexOf(QLatin1Char('.')), QLatin1String("@2x"));
        QPixmap picture(sharper);
        if (!picture.isNull()) {
            picture.setDevicePixelRatio(2);
            return picture;
        }
    }
    return QPixmap(resource);
}

// The keys that press a button; with Ctrl, Alt or Shift they mean something else.
bool isClickKey(const QKeyEvent &event)
{
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const int key = event.key();
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select;
}

} // namespace

// The size comes from the file's header alone; the sharper picture covers the same.
PictureBox::PictureBox(const QString &resource, QWidget *parent) : QLabel(parent), m_resource(resource)
{
    if (const QSize size = QImageReader(resource).size(); size.isValid())
        setFixedSize(size);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PictureBox::shareSpot(const QList<PictureBox *> &pictures)
{
    for (PictureBox *picture : pictures) {
        picture->m_spot = pictures;
        picture->m_spot.removeAll(picture);
    }
}

// Before the first paint; by then the screen, and so its density, is known.
void PictureBox::showEvent(QShowEvent *event)
{
    if (!m_resource.isEmpty()) {
        setPixmap(pictureFor(m_resource, devicePixelRatioF()));
        m_resource.clear();
    }
    m_hidingWithFocus = false;
    QLabel::showEvent(event);
    if (isKeyboardButton())
        takeOverFocus();
}

// Only a hide of its own: a window that closes hides the picture with it.
void PictureBox::hideEvent(QHideEvent *event)
{
    if (isHidden()) {
        m_hidingWithFocus = hasFocus() && !m_spot.isEmpty();
        m_focusWhenShown = isKeyboardButton() && !m_spot.isEmpty() && window()->focusWidget() == this;
    }
    QLabel::hideEvent(event);
}

// Qt moves the focus on from a widget it hides, as Tab would; a keyboard
// player would then find the Shuffle button under their next Space. The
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

// Also when the focus went elsewhere meanwhile without the player moving it:
// a message closed while the pressed picture showed lets Qt give the focus to
// the next control on show.
void PictureBox::takeOverFocus()
{
    bool playerWasHere = std::exchange(m_focusWhenShown, false);
    for (PictureBox *other : std::as_const(m_spot))
        playerWasHere |= std::exchange(other->m_focusWhenShown, false);
    if (playerWasHere && window()->focusWidget() != this)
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
    QLabel::focusInEvent(event);
    updateSpot();
}

// A message or a menu takes the focus for a while; the player has not moved on.
void PictureBox::focusOutEvent(QFocusEvent *event)
{
    m_keyDown = 0;
    m_hidingWithFocus = false;
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        m_focusWhenShown = false;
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
    if (wearsRing()) {
        paintFocusRing(*this, m_ringAround);
    }
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

// Qt delivers the second press of a double-click here, and by default passes
// it on as a press; a quick double-click on the heart would then reveal two
// cards and skip the partner's turn.
void PictureBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_pressed = false;
    event->accept();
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

void PictureBox::click()
{
    m_pressed = false;
    emit clicked();
}

bool PictureBox::reportsClicks() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&PictureBox::clicked));
}

// As for the mouse: a picture out of sight, or behind a modal window, takes
// no click.
bool PictureBox::takesClicks() const
{
    if (!isVisible() || !isEnabled())
        return false;
    const QWidget *modal = QApplication::activeModalWidget();
    return !modal || modal == window();
}

} // namespace velarine
