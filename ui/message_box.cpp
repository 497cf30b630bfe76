#include "message_box.h"

#include "game/texts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionButton>

namespace velarine {

namespace {

// Qt's common style (Fusion draws a button's label through it) asks for a
// right-to-left button's text at the right of the room beside the icon, but
// draws it through QStyle::visualAlignment, which turns right into left in a
// right-to-left button: the text lands at the button's left edge, its end
// cut off, and the icon stays in the middle. This style places the two as a
// left-to-right button does, mirrored: one block, centred, the icon after
// the text in reading order.
class RightToLeftButtonLabelStyle : public QProxyStyle {
public:
    explicit RightToLeftButtonLabelStyle(QStyle *base) : QProxyStyle(base) {}

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
        if (element != CE_PushButtonLabel || !button || button->direction != Qt::RightToLeft || button->icon.isNull()
            || button->text.isEmpty() || (button->features & QStyleOptionButton::HasMenu)) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        QIcon::Mode mode = (button->state & State_Enabled) ? QIcon::Normal : QIcon::Disabled;
        if (mode == QIcon::Normal && (button->state & State_HasFocus))
            mode = QIcon::Active;
        const QIcon::State state = (button->state & State_On) ? QIcon::On : QIcon::Off;
        const QPixmap pixmap = button->icon.pixmap(button->iconSize, painter->device()->devicePixelRatio(), mode, state);
        const QSize iconSize = pixmap.deviceIndependentSize().toSize();

        int textFlags = Qt::AlignCenter | Qt::TextShowMnemonic;
        if (!proxy()->styleHint(SH_UnderlineShortcut, button, widget))
            textFlags |= Qt::TextHideMnemonic;
        constexpr int iconSpacing = 4; // as QPushButton::sizeHint() counts it
        const QRect room = button->rect;
        const int textWidth = button->fontMetrics.boundingRect(room, textFlags, button->text).width();
        const int left = room.x() + (room.width() - (textWidth + iconSpacing + iconSize.width())) / 2;
        const QRect textRect(left, room.y(), textWidth, room.height());
        const QRect iconRect(QPoint(textRect.right() + 1 + iconSpacing, room.y() + (room.height() - iconSize.height()) / 2),
                             iconSize);
        proxy()->drawItemPixmap(painter, iconRect, Qt::AlignCenter, pixmap);
        proxy()->drawItemText(painter, textRect, textFlags, button->palette, button->state & State_Enabled,
                              button->text, QPalette::ButtonText);
    }
};

} // namespace

void showModalMessage(QWidget *parent, const QString &text)
{
    QString lines = text;
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n')); // as plain text, every line shows, empty ones too
    QMessageBox box(QMessageBox::NoIcon, texts::appTitle(), lines, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    if (box.layoutDirection() == Qt::RightToLeft) {
        // A style of the same kind as the program's, so the button looks as
        // in any other language; the box owns it.
        QStyle *base = QStyleFactory::create(QApplication::style()->name());
        auto *buttonStyle = new RightToLeftButtonLabelStyle(base);
        buttonStyle->setParent(&box);
        box.button(QMessageBox::Ok)->setStyle(buttonStyle);
    }
    box.exec();
}

} // namespace velarine
