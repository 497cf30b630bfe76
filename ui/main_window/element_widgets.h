#pragma once

#include "game/elements.h"

#include <QSize>
#include <QString>

#include <array>

class QPushButton;
class QWidget;

namespace velarine {

class GroupPanel;
class PictureBox;

// The main window's elements as widgets, found by their names.
struct ElementWidgets {
    std::array<QWidget *, elementCount> widgets{};
    // The size each element was given: as designed, or grown to fit its
    // caption. The turn label keeps this box however wide a name makes it.
    std::array<QSize, elementCount> boxes{};

    QWidget *operator[](Element element) const { return widgets[static_cast<std::size_t>(element)]; }
    GroupPanel *timerPanel() const;
    PictureBox *picture(Element element) const;
    QPushButton *button(Element element) const;
};

// Creates every element on the client area with its look and visibility at
// start, stacked in the designed order, each at its place as designed for a
// left-to-right reader (the window places them for its own direction).
ElementWidgets createElements(QWidget *clientArea);

// The tile that carries a background's texture on beyond its picture: the
// top-left `period` of a picture.
struct GroundTile {
    QString picture;
    QSize period;
};
GroundTile groundTileOf(Element background);

} // namespace velarine
