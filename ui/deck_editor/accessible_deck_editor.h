#pragma once

#include <QLabel>

namespace velarine {

// The line under the deck editor's text that says what the check found. A
// screen reader reads it as text, as it reads the card panel, and not by its
// name alone.
class CheckLine final : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;
};

// Makes the deck editor known to assistive technology as a window of its
// own, holding its check line as text. Qt gives a window of a plain QWidget
// the role of a filler inside another, and a label only a name. Call before
// the first editor is made: an object's first interface is kept.
void installAccessibleDeckEditor();

} // namespace velarine
