#include "names_dialog_layout.h"

#include "ui/text/reading_direction.h"
#include "ui/twips.h"

#include <algorithm>
#include <tuple>

namespace velarine {

namespace {

QRect pixels(double left, double top, double width, double height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

constexpr int gap = 6;     // between a grown button and a name box, and below the lowest control
constexpr int textGap = 3; // at least between a label's text and its name box

} // namespace

NamesDialogLayout designedNamesDialog()
{
    return {
        .client = QSize(toPixels(4485), toPixels(1695)),
        .heading = pixels(45, 150, 4365, 225),
        .firstLabel = pixels(315, 660, 690, 270),
        .firstBox = pixels(990, 600, 2010, 315),
        .secondLabel = pixels(315, 1230, 675, 270),
        .secondBox = pixels(975, 1170, 2010, 300),
        .okButton = pixels(3585, 1275, 795, 330),
    };
}

NamesDialogLayout fitNamesDialog(const NamesDialogTexts &texts)
{
    NamesDialogLayout fitted = designedNamesDialog();
    const int edge = fitted.heading.left(); // the dialog's margin at the left, as the heading keeps it

    // The labels keep their right edges by the name boxes while the dialog's
    // edge leaves room; what is wider still moves the boxes to the right. A
    // label's text ends a little before its box, as designed.
    const auto widthFor = [](const QRect &label, QSize needed, const QRect &box) {
        return needed.width() + (label.right() + 1) - (box.left() - textGap);
    };
    const int firstWidth = widthFor(fitted.firstLabel, texts.firstLabel, fitted.firstBox);
    const int secondWidth = widthFor(fitted.secondLabel, texts.secondLabel, fitted.secondBox);
    int push = 0;
    for (const auto &[label, width] : {std::pair{&fitted.firstLabel, firstWidth}, {&fitted.secondLabel, secondWidth}})
        push = std::max(push, width - (label->right() + 1 - edge));
    for (const auto &[label, width, height] : {std::tuple{&fitted.firstLabel, firstWidth, texts.firstLabel.height()},
                                               {&fitted.secondLabel, secondWidth, texts.secondLabel.height()}}) {
        const int right = label->right() + 1 + push;
        const int grown = std::max(label->width(), width);
        *label = QRect(right - grown, label->top(), grown, std::max(label->height(), height));
    }
    fitted.firstBox.translate(push, 0);
    fitted.secondBox.translate(push, 0);
    fitted.okButton.translate(push, 0);

    // The button keeps its right edge while there is room before the boxes.
    const int okWidth = std::max(fitted.okButton.width(), texts.okButton);
    const int roomFrom = std::max(fitted.firstBox.right(), fitted.secondBox.right()) + 1 + gap;
    const int okLeft = std::min(fitted.okButton.left(), std::max(fitted.okButton.right() + 1 - okWidth, roomFrom));
    fitted.okButton = QRect(okLeft, fitted.okButton.top(), okWidth, fitted.okButton.height());

    // The dialog's margins as designed, the heading across the width between them.
    const NamesDialogLayout designed = designedNamesDialog();
    const int okMargin = designed.client.width() - (designed.okButton.right() + 1);
    const int headingMargins = designed.client.width() - designed.heading.width();
    const int width = std::max({designed.client.width() + push, fitted.okButton.right() + 1 + okMargin,
                                texts.heading.width() + headingMargins});
    fitted.heading.setWidth(width - headingMargins);
    fitted.heading.setHeight(std::max(fitted.heading.height(), texts.heading.height()));

    int lowest = 0;
    for (const QRect &control :
         {fitted.heading, fitted.firstLabel, fitted.firstBox, fitted.secondLabel, fitted.secondBox, fitted.okButton})
        lowest = std::max(lowest, control.bottom() + 1);
    fitted.client = QSize(width, std::max(designed.client.height(), lowest + gap));
    return fitted;
}

NamesDialogLayout mirrored(const NamesDialogLayout &layout)
{
    const auto mirror = [width = layout.client.width()](const QRect &box) {
        return placedFor(Qt::RightToLeft, width, box);
    };
    return {
        .client = layout.client,
        .heading = mirror(layout.heading),
        .firstLabel = mirror(layout.firstLabel),
        .firstBox = mirror(layout.firstBox),
        .secondLabel = mirror(layout.secondLabel),
        .secondBox = mirror(layout.secondBox),
        .okButton = mirror(layout.okButton),
    };
}

} // namespace velarine
