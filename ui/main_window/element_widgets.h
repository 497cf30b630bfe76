#pragma once

#include "game/elements.h"

#include <array>

class QPushButton;
class QWidget;

namespace velarine {

class GroupPanel;
class PictureBox;

// The main window's elements as widgets, found by their names.
struct ElementWidgets {
    std::array<QWidget *, elementCount> widgets{};

    QWidget *operator[](Element element) const { return widgets[static_cast<std::size_t>(element)]; }
    GroupPanel *timerPanel() const;
    PictureBox *picture(Element element) const;
    QPushButton *button(Element element) const;
};

// Creates every element on the client area with its place, look and
// visibility at start, stacked in the designed order.
ElementWidgets createElements(QWidget *clientArea);

} // namespace velarine
