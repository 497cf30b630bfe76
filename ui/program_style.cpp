#include "program_style.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionButton>

namespace velarine {

namespace {

bool readsRightToLeft(const QStyleOption *option, const QWidget *widget)
{
    if (option)
        return option->direction == Qt::RightToLeft;
    return widget ? widget->isRightToLeft() : QApplication::isRightToLeft();
}

class ProgramStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_UnderlineShortcut && readsRightToLeft(option, widget))
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
        if (element == CE_PushButtonLabel && button && button->direction == Qt::RightToLeft && !button->icon.isNull()
            && !button->text.isEmpty() && !(button->features & QStyleOptionButton::HasMenu)) {
            drawRightToLeftButtonLabel(*button, painter);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

private:
    // Qt's common style (Fusion draws a button's label through it) asks for a
    // right-to-left button's text at the right of the room beside the icon,
    // but draws it through QStyle::visualAlignment, which turns right into
    // left in a right-to-left button. Here the two are one block, centred, the
    // icon after the text in reading order.
    void drawRightToLeftButtonLabel(const QStyleOptionButton &button, QPainter *painter) const
    {
        QIcon::Mode mode = (button.state & State_Enabled) ? QIcon::Normal : QIcon::Disabled;
        if (mode == QIcon::Normal && (button.state & State_HasFocus))
            mode = QIcon::Active;
        const QIcon::State state = (button.state & State_On) ? QIcon::On : QIcon::Off;
        const QPixmap pixmap = button.icon.pixmap(button.iconSize, painter->device()->devicePixelRatio(), mode, state);
        const QSize iconSize = pixmap.deviceIndependentSize().toSize();

        int textFlags = Qt::AlignCenter | Qt::TextShowMnemonic;
        if (!proxy()->styleHint(SH_UnderlineShortcut, &button, nullptr))
            textFlags |= Qt::TextHideMnemonic;
        constexpr int iconSpacing = 4; // as QPushButton::sizeHint() counts it
        const QRect room = button.rect;
        const int textWidth = button.fontMetrics.boundingRect(room, textFlags, button.text).width();
        const int left = room.x() + (room.width() - (textWidth + iconSpacing + iconSize.width())) / 2;
        const QRect textRect(left, room.y(), textWidth, room.height());
        const QRect iconRect(
            QPoint(textRect.right() + 1 + iconSpacing, room.y() + (room.height() - iconSize.height()) / 2), iconSize);
        proxy()->drawItemPixmap(painter, iconRect, Qt::AlignCenter, pixmap);
        proxy()->drawItemText(painter, textRect, textFlags, button.palette, button.state & State_Enabled, button.text,
                              QPalette::ButtonText);
    }
};

} // namespace

void installProgramStyle()
{
    QApplication::setStyle(new ProgramStyle); // over the platform's default style; the application owns it
}

} // namespace velarine
