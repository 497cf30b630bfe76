#include "accessible_elements.h"

#include "ui/widgets/group_panel.h"

#include <QWidget>

namespace velarine {

namespace {

using E = Element;

struct Description {
    const char *name;        // none: the widget's own caption or text
    const char *description;
};

// The push buttons and the timer panel keep their captions as names.
Description descriptionOf(Element element)
{
    switch (element) {
    case E::Command1: return {nullptr, "Deals the cards in a new order"};
    case E::Command3: return {nullptr, "Starts the countdown for this card"};
    case E::Label2: return {nullptr, "Minutes left"};
    case E::Label3: return {nullptr, "Seconds left"};
    case E::lblPlayerName: return {nullptr, "Whose turn it is"};
    case E::txtLove: return {"Card", "The card on the table"};
    case E::txtInstruct: return {"Instructions", "How to play"};
    case E::txtAbout: return {"About", "About this program"};
    case E::imgButton1: return {"Reveal the next card", "The heart button of the game cards"};
    case E::imgSuggest1: return {"Reveal the next suggestion card", "The heart button of the suggestion cards"};
    default: return {nullptr, nullptr}; // the backgrounds, heart windows and pressed pictures only decorate
    }
}

QString spokenCount(const QString &digits, const char *one, const char *many)
{
    bool isNumber = false;
    const int count = digits.toInt(&isNumber);
    if (!isNumber)
        return {};
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

} // namespace

void describeElement(Element element, QWidget &widget)
{
    const Description d = descriptionOf(element);
    if (d.name)
        widget.setAccessibleName(QString::fromLatin1(d.name));
    if (d.description)
        widget.setAccessibleDescription(QString::fromLatin1(d.description));
}

void describeText(Element element, QWidget &widget, const QString &text)
{
    switch (element) {
    case E::Label2: widget.setAccessibleName(spokenMinutes(text)); break;
    case E::Label3: widget.setAccessibleName(spokenSeconds(text)); break;
    case E::lblPlayerName: widget.setAccessibleName(QStringLiteral("Turn: ") + text); break;
    default: break; // a label or panel is read by its text
    }
}

void describeAlarm(GroupPanel &panel, bool on)
{
    panel.setAccessibleDescription(on ? QStringLiteral("Time is up") : QString());
}

QString spokenMinutes(const QString &digits)
{
    return spokenCount(digits, "minute", "minutes");
}

QString spokenSeconds(const QString &digits)
{
    return spokenCount(digits, "second", "seconds");
}

} // namespace velarine
