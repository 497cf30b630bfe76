#include "fitted_captions.h"

#include "element_widgets.h"

#include "game/texts.h"
#include "ui/text/text_room.h"
#include "ui/text/translation.h"
#include "ui/widgets/group_panel.h"

#include <QLabel>
#include <QPushButton>

namespace velarine {

namespace {

void widenTo(QWidget &widget, int width)
{
    if (width > widget.width())
        widget.resize(width, widget.height());
}

} // namespace

void fitCaptions(const ElementWidgets &elements)
{
    QPushButton &shuffle = *elements.button(Element::shuffleButton);
    widenTo(shuffle, buttonWidthFor(shuffle));

    // The panel keeps its designed margin to the right of the button.
    GroupPanel &panel = *elements.timerPanel();
    QPushButton &start = *elements.button(Element::startTimerButton);
    const int marginRight = panel.width() - (start.geometry().right() + 1);
    widenTo(start, buttonWidthFor(start));
    widenTo(panel, qMax(start.geometry().right() + 1 + marginRight, panel.minimumSizeHint().width()));

    // The English about heading is the one designed text wider than its box
    // (152 px in 150): its name wraps to a second line, as designed.
    if (translationLanguage().isEmpty())
        return;
    auto &heading = *qobject_cast<QLabel *>(elements[Element::heading]);
    for (const QString &caption :
         {texts::suggestionCardHeading(), texts::instructionsHeading(), texts::aboutHeading()}) {
        fitLabelHeight(heading, caption);
        widenTo(heading, labelSizeFor(heading, caption).width());
    }
}

} // namespace velarine
