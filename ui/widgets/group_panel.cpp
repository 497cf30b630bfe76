#include "group_panel.h"

#include "ui/text/text_room.h"

#include <QAccessible>
#include <QPainter>
#include <QStyle>

namespace velarine {

namespace {
constexpr int captionInset = 6;   // from the panel's side to the break in the border
constexpr int captionPadding = 2; // between the break's ends and the caption
constexpr int borderWidth = 2;    // the etched line and its light shadow
} // namespace

GroupPanel::GroupPanel(const QString &caption, QColor background, QColor captionColour, QWidget *parent)
    : QWidget(parent), m_caption(caption), m_background(background), m_captionColour(captionColour)
{ }

void GroupPanel::setCaption(const QString &caption)
{
    m_caption = caption;
    update();
    // Assistive technology reads the caption as the panel's name.
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void GroupPanel::setBackground(QColor background)
{
    m_background = background;
    update();
}

QSize GroupPanel::minimumSizeHint() const
{
    if (m_caption.isEmpty())
        return {};
    const QRect caption = lineRoom(m_caption, font());
    return QSize(2 * (captionInset + captionPadding) + caption.width() + borderWidth, caption.height());
}

void GroupPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background);

    // The etched line runs through the middle of the caption's height and is
    // broken where the caption stands: at the left, or at the right where the
    // language reads right to left.
    const QFontMetrics metrics(font());
    const int lineY = metrics.height() / 2;
    const QRect border = rect().adjusted(0, lineY, -borderWidth, -borderWidth);
    const int captionWidth = m_caption.isEmpty() ? 0 : metrics.horizontalAdvance(m_caption) + 2 * captionPadding;
    const QRect caption =
        QStyle::visualRect(layoutDirection(), rect(), QRect(captionInset, 0, captionWidth, metrics.height()));
    const auto etch = [&](QColor colour, int offset) {
        painter.setPen(colour);
        const QRect r = border.translated(offset, offset);
        painter.drawLine(r.left(), r.top(), caption.left(), r.top());
        painter.drawLine(caption.left() + captionWidth, r.top(), r.right(), r.top());
        painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
        painter.drawLine(r.right(), r.bottom(), r.left(), r.bottom());
        painter.drawLine(r.left(), r.bottom(), r.left(), r.top());
    };
    etch(m_background.lighter(220), 1);
    etch(m_background.darker(200), 0);

    painter.setPen(m_captionColour);
    painter.drawText(caption.adjusted(captionPadding, 0, captionPadding, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     m_caption);
}

} // namespace velarine
