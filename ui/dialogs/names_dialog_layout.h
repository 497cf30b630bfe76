#pragma once

#include <QRect>
#include <QSize>

namespace velarine {

// The names dialog's client area and controls, in pixels.
struct NamesDialogLayout {
    QSize client;
    QRect heading;     // who begins, its text centred
    QRect firstLabel;  // the first player's label
    QRect firstBox;    // the first player's name
    QRect secondLabel; // the second player's label
    QRect secondBox;   // the second player's name
    QRect okButton;    // "Ok"

    friend bool operator==(const NamesDialogLayout &, const NamesDialogLayout &) = default;
};

// The dialog as designed, for the English texts.
NamesDialogLayout designedNamesDialog();

// What the texts of a language need: the size of each label and the Ok
// button's width.
struct NamesDialogTexts {
    QSize heading;
    QSize firstLabel;
    QSize secondLabel;
    int okButton = 0;
};

// Each box as designed, or grown to fit its text, never smaller: a label
// before a name box, whose text ends at least 3 px before the box, grows to
// the left while the dialog's edge leaves room,
// then pushes the boxes and the button to the right; the button grows to
// the left up to the name boxes, then to the right; labels grow downwards;
// the dialog grows to hold all, its heading across its whole width. Nothing
// comes to overlap what it did not overlap as designed.
NamesDialogLayout fitNamesDialog(const NamesDialogTexts &texts);

// The same dialog read right to left: each box at its mirrored place, its
// left edge the dialog's width less its left edge and its width; the sizes
// stay.
NamesDialogLayout mirrored(const NamesDialogLayout &layout);

} // namespace velarine
