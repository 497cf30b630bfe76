#include "accessible_elements.h"

#include "game/texts.h"
#include "ui/widgets/group_panel.h"

#include <QCoreApplication>
#include <QWidget>

namespace velarine {

namespace {

using E = Element;

struct Description {
    const char *name; // none: the widget's own caption or text
    const char *description;
};

constexpr char context[] = "Accessibility";

// What a screen reader says of each element; the push buttons and the timer
// panel keep their captions as names.
Description descriptionOf(Element element)
{
    switch (element) {
    case E::shuffleButton: return {nullptr, QT_TRANSLATE_NOOP("Accessibility", "Deals the cards in a new order")};
    case E::startTimerButton:
        return {nullptr, QT_TRANSLATE_NOOP("Accessibility", "Starts the countdown for this card")};
    case E::minutesLabel: return {nullptr, QT_TRANSLATE_NOOP("Accessibility", "Minutes left")};
    case E::secondsLabel: return {nullptr, QT_TRANSLATE_NOOP("Accessibility", "Seconds left")};
    case E::turnLabel: return {nullptr, QT_TRANSLATE_NOOP("Accessibility", "Whose turn it is")};
    //: The name of the panel that shows the revealed card.
    case E::cardPanel:
        return {QT_TRANSLATE_NOOP("Accessibility", "Card"),
                QT_TRANSLATE_NOOP("Accessibility", "The card on the table")};
    //: The name of the instructions panel.
    case E::instructionsPanel:
        return {QT_TRANSLATE_NOOP("Accessibility", "Instructions"), QT_TRANSLATE_NOOP("Accessibility", "How to play")};
    //: The name of the panel about the program.
    case E::aboutPanel:
        return {QT_TRANSLATE_NOOP("Accessibility", "About"), QT_TRANSLATE_NOOP("Accessibility", "About this program")};
    case E::gameHeart:
        return {QT_TRANSLATE_NOOP("Accessibility", "Reveal the next card"),
                QT_TRANSLATE_NOOP("Accessibility", "The heart button of the game cards")};
    case E::suggestionHeart:
        return {QT_TRANSLATE_NOOP("Accessibility", "Reveal the next suggestion card"),
                QT_TRANSLATE_NOOP("Accessibility", "The heart button of the suggestion cards")};
    default: return {nullptr, nullptr}; // the backgrounds, heart windows and pressed pictures only decorate
    }
}

// The digits of a timer label as a count in words.
QString spokenCount(const QString &digits, const char *one, const char *many)
{
    bool isNumber = false;
    const int count = digits.toInt(&isNumber);
    if (!isNumber)
        return {};
    return texts::counted(context, count, one, many);
}

} // namespace

void describeElement(Element element, QWidget &widget)
{
    const Description d = descriptionOf(element);
    if (d.name)
        widget.setAccessibleName(QCoreApplication::translate(context, d.name));
    if (d.description)
        widget.setAccessibleDescription(QCoreApplication::translate(context, d.description));
}

void describeText(Element element, QWidget &widget, const QString &text)
{
    switch (element) {
    case E::minutesLabel: widget.setAccessibleName(spokenMinutes(text)); break;
    case E::secondsLabel: widget.setAccessibleName(spokenSeconds(text)); break;
    //: Spoken before the name of the player whose turn it is.
    case E::turnLabel: widget.setAccessibleName(QCoreApplication::translate("Accessibility", "Turn: ") + text); break;
    default: break; // a label or panel is read by its text
    }
}

void describeAlarm(GroupPanel &panel, bool on)
{
    //: Said of the timer panel while it flashes red.
    panel.setAccessibleDescription(on ? QCoreApplication::translate("Accessibility", "Time is up") : QString());
}

QString spokenMinutes(const QString &digits)
{
    //: The minutes left on the timer, as spoken; "%n minutes" is the same text for any other count.
    return spokenCount(digits, QT_TRANSLATE_N_NOOP("Accessibility", "%n minute"),
                       QT_TRANSLATE_N_NOOP("Accessibility", "%n minutes"));
}

QString spokenSeconds(const QString &digits)
{
    //: The seconds left on the timer, as spoken; "%n seconds" is the same text for any other count.
    return spokenCount(digits, QT_TRANSLATE_N_NOOP("Accessibility", "%n second"),
                       QT_TRANSLATE_N_NOOP("Accessibility", "%n seconds"));
}

} // namespace velarine
