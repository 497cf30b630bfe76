#pragma once

#include <QRect>
#include <QSize>
#include <Qt>

class QFont;
class QLabel;
class QPushButton;
class QString;
class QStringView;

namespace velarine {

// The room a line of text takes when it is painted from the top-left corner
// of a box: its advance and its line's ascent, grown to every mark that
// reaches past them (an accent over a capital, the dots under an Arabic ي,
// the tail of a j), in whichever fonts stand in for letters the font lacks.
// Left and top are negative where marks reach before the line's start or
// above its top.
QRect lineRoom(const QString &text, const QFont &font);

// The size a label must have to show a text on one line, whole, where it
// paints it: its frame, margins and indent included, at the top margin it
// has. Marks above the line need more top margin first (marksAbove).
QSize labelSizeFor(const QLabel &label, const QString &text);

// How far a text's marks rise above the top of its line: the top margin
// that a label drawing it from its top needs.
int marksAbove(const QString &text, const QFont &font);

// Gives a label without a frame the top margin that the marks above its
// text need and the height that then shows the text whole, never smaller
// than it was; its top edge stays. (A frame's width is a contents margin too:
// a framed label would move its frame.)
void fitLabelHeight(QLabel &label, const QString &text);

// The width a push button needs for its caption in its style, with two
// pixels to spare at either side, never less than its present width.
int buttonWidthFor(const QPushButton &button);

// The direction a paragraph reads in by its own letters: that of its first
// letter with a direction (an Arabic or Hebrew one reads right to left, a
// Latin one left to right); the one given for a text without any (digits,
// punctuation, nothing).
Qt::LayoutDirection ownDirection(QStringView text, Qt::LayoutDirection otherwise);

} // namespace velarine
