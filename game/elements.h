#pragma once

#include <QString>

namespace velarine {

// Every element of the main window that a handler shows, hides, fills or asks about.
enum class Element {
    Command1,      // "&Shuffle Cards"
    Frame1,        // the timer panel, captioned "Timer", that holds the next three
    Label2,        // the timer's minutes
    Label3,        // the timer's seconds, always two digits
    Command3,      // "Start Timer"
    lblPlayerName, // the turn label: whose card is on the table
    lblSuggest,    // the heading over the heart window: "Suggestion Card" or a help panel's name
    txtLove,       // the card panel, in the heart window
    txtInstruct,   // the instructions panel, over the card panel
    txtAbout,      // the about panel, over the card panel
    imgButton1,    // the heart button of the game cards
    imgButton2,    // its pressed picture, during the press animation
    imgSuggest1,   // the heart button of the suggestion cards
    imgSuggest2,   // its pressed picture
    imgHeartBack,  // the heart window of the game cards
    imgHeartRead2, // the heart window of the suggestion cards
    Image1,        // the blue background of the game cards
    Image2,        // the grey background of the suggestion cards
};
inline constexpr int elementCount = static_cast<int>(Element::Image2) + 1;

enum class Timer {
    timButton1, // the press animation's first step: the pressed picture after 80 ms
    timButton2, // its second step: the heart at rest again 80 ms later
    Timer1,     // the countdown's one-second tick
    Timer2,     // the alarm's 100 ms delay: red panel and sound
    Timer3,     // the end of the alarm's red second
};
inline constexpr int timerCount = static_cast<int>(Timer::Timer3) + 1;

// The elements on show when the window opens; the timer panel's three
// elements are shown inside their hidden Frame1.
constexpr bool shownAtStart(Element element)
{
    switch (element) {
    case Element::Command1:
    case Element::Label2:
    case Element::Label3:
    case Element::Command3:
    case Element::imgButton1:
    case Element::imgHeartBack:
    case Element::Image1:
        return true;
    default:
        return false;
    }
}

// The names under which tools, tests and accessibility find them.
constexpr const char *elementName(Element element)
{
    constexpr const char *names[elementCount] = {
        "Command1", "Frame1", "Label2", "Label3", "Command3",
        "lblPlayerName", "lblSuggest",
        "txtLove", "txtInstruct", "txtAbout",
        "imgButton1", "imgButton2", "imgSuggest1", "imgSuggest2",
        "imgHeartBack", "imgHeartRead2",
        "Image1", "Image2",
    };
    return names[static_cast<int>(element)];
}

constexpr int timerInterval(Timer timer)
{
    constexpr int intervalsMs[timerCount] = {80, 80, 1000, 100, 1000};
    return intervalsMs[static_cast<int>(timer)];
}

constexpr const char *timerName(Timer timer)
{
    constexpr const char *names[timerCount] = {"timButton1", "timButton2", "Timer1", "Timer2", "Timer3"};
    return names[static_cast<int>(timer)];
}

// The sounds the rules call for, named by their event; the window knows the
// file behind each.
enum class Sound {
    timeUp, // the end of a timed card's countdown: "time.wav"
};

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb &, const Rgb &) = default;
};
inline constexpr Rgb navy{0, 0, 128};
inline constexpr Rgb red{255, 0, 0};

// The narrow set of operations that the handlers need from the main window.
// The program implements it with Qt widgets; the tests with plain structs and
// a virtual clock. All calls happen on the GUI thread.
class Elements {
public:
    virtual ~Elements() = default;

    virtual void setVisible(Element element, bool visible) = 0;
    // The element's own visibility: true for an element shown inside a hidden group panel.
    virtual bool isVisible(Element element) const = 0;

    // The caption of a label or push button, or the text of a text panel.
    virtual void setText(Element element, const QString &text) = 0;
    virtual QString text(Element element) const = 0;

    virtual void setTimerPanelColour(Rgb colour) = 0;

    // Switching on a timer that already runs leaves it running, phase unchanged.
    virtual void setTimerOn(Timer timer, bool on) = 0;

    virtual void setCaption(const QString &caption) = 0;
    virtual void setChoosePlayerAvailable(bool available) = 0;

    // A modal box with one OK button; returns when it is closed. Lines are separated by '\r'.
    virtual void showMessage(const QString &text) = 0;

    // Starts the sound and returns at once; stays silent if it cannot be played.
    virtual void playSound(Sound sound) = 0;

    void show(Element element) { setVisible(element, true); }
    void hide(Element element) { setVisible(element, false); }
};

} // namespace velarine
