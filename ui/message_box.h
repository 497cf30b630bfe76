#pragma once

class QString;
class QWidget;

namespace velarine {

// A modal box with the program's title, one OK button and the text; returns
// when it is closed. A carriage return separates lines, so two in a row make
// an empty line.
void showModalMessage(QWidget *parent, const QString &text);

} // namespace velarine
