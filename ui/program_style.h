#pragma once

namespace velarine {

// Puts the program's style in place: the platform's own, with two changes
// where a window reads right to left (they change nothing in other languages):
// - access keys are not underlined. Qt shapes an underlined letter apart from
//   its word, so an Arabic word broke in two at its key ("ب طاقات" for
//   "بطاقات"); Alt and the key still choose the item, as everywhere.
// - a button's icon and text stand as in a left-to-right button, mirrored:
//   Qt's common style put a right-to-left button's text against its left
//   border, cut off, with the icon in the middle.
void installProgramStyle();

} // namespace velarine
