#include "turn_label.h"

#include "ui/text/reading_direction.h"
#include "ui/text/text_room.h"

#include <QEvent>
#include <QGuiApplication>

namespace velarine {

TurnLabel::TurnLabel(const QFont &font, QWidget *parent) : QLabel(parent), m_font(font)
{
    setTextFormat(Qt::PlainText); // a name such as <b>x</b> shows as typed
    setWordWrap(false);
    setFont(font);
    // Read right to left the label keeps off its parent's right edge, which
    // a resize of the parent moves when the label itself does not.
    if (parent)
        parent->installEventFilter(this);
}

bool TurnLabel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize && parentWidget()->isRightToLeft()
        && m_fitted.isValid()) // once placed
        fitText();
    return QLabel::eventFilter(watched, event);
}

// A name reads in its own direction, whatever the window's: an Arabic name's
// closing mark (علي!) stays at its end in an English window. A name without
// letters of its own, and no name, take the window's.
void TurnLabel::setName(const QString &name)
{
    const QWidget *window = parentWidget();
    const Qt::LayoutDirection windowDirection = window ? window->layoutDirection() : QGuiApplication::layoutDirection();
    const Qt::LayoutDirection direction = ownDirection(name, windowDirection);
    if (direction == windowDirection)
        unsetLayoutDirection();
    else
        setLayoutDirection(direction);
    setText(name);
    fitText();
}

void TurnLabel::moveEvent(QMoveEvent *event)
{
    QLabel::moveEvent(event);
    fitText();
}

void TurnLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    fitText();
}

void TurnLabel::fitText()
{
    // A geometry other than the fitted one was set from outside: a new box.
    const QRect current = geometry();
    if (current.size() != m_fitted.size())
        m_box = current;
    else if (current.topLeft() != m_fitted.topLeft())
        m_box.moveTopLeft(current.topLeft());

    // Worked out as drawn left to right, then placed in the window's
    // direction: read right to left the label keeps off its parent's right
    // edge instead (the name's own direction plays no part in where it goes).
    const QWidget *parent = parentWidget();
    const Qt::LayoutDirection direction = parent ? parent->layoutDirection() : Qt::LeftToRight;
    const int room = parent ? parent->width() : 0;
    const QRect box = placedFor(direction, room, m_box); // a mirror's mirror is the place itself
    const int width = fittedWidth();
    int left = box.x() - (width - box.width()) / 2;
    if (left < 0)
        left = qMin(0, box.x());
    // Deeper too where a mark reaches below the box (the dots under ي, the
    // tail of a j): it grows downwards, towards the heart button's room.
    const int height = qMax(m_box.height(), labelSizeFor(*this, text()).height());
    m_fitted = placedFor(direction, room, QRect(left, m_box.y(), width, height));
    if (current != m_fitted)
        setGeometry(m_fitted);
}

namespace {
constexpr int padding = 3; // between a widened border and the text, on either side
} // namespace

// The box's width, or what the text needs in the designed font, or twice the
// box's width with the font made small enough for the text.
int TurnLabel::fittedWidth()
{
    setFont(m_font);
    const int widest = qMax(2 * m_box.width(), 2 * padding);
    const auto needed = [this] { return sizeHint().width() + 2 * padding; };
    QFont smaller = m_font;
    while (needed() > widest && smaller.pointSizeF() > 1) {
        smaller.setPointSizeF(smaller.pointSizeF() - 0.25);
        setFont(smaller);
    }
    return qBound(m_box.width(), needed(), widest);
}

} // namespace velarine
