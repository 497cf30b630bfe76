#pragma once

#include "game/elements.h"

class QWidget;

namespace velarine {

class GroupPanel;

// What assistive technology tells of the main window's elements, in plain
// words, and how it follows what a sighted player sees change. Each change of
// a name or description is also announced to it.

// Names and describes an element as it is created. Pictures left without a
// name only decorate.
void describeElement(Element element, QWidget &widget);

// After an element's text has changed: the digits are read as a time, the
// turn label as whose turn it is.
void describeText(Element element, QWidget &widget, const QString &text);

// While the timer panel flashes red, the time is up.
void describeAlarm(GroupPanel &panel, bool on);

// The digits as words: "3" as "3 minutes", "01" seconds as "1 second"; empty
// for no number.
QString spokenMinutes(const QString &digits);
QString spokenSeconds(const QString &digits);

} // namespace velarine
