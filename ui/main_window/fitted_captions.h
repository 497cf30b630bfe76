#pragma once

namespace velarine {

struct ElementWidgets;

// Widens the boxes of the main window's captions to fit their texts in the
// translation's language, each from its designed place, never narrower than
// designed: "Shuffle Cards", and "Start Timer" with the timer panel around it
// and its caption, grow to the right, where the design leaves room; the
// heading over the heart window grows to the right and down to hold the
// widest of its captions on one line. In English every box stays as designed.
// All as drawn for a left-to-right reader: read right to left, the window
// mirrors the grown boxes, which then grow to the left.
void fitCaptions(const ElementWidgets &elements);

} // namespace velarine
