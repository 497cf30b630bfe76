#pragma once

#include <QString>

namespace velarine {

// Every element of the main window that the rules show, hide or fill, named
// for its role. The objectName each carries, under which tools, tests and
// the screen reader find it, is in the table of object_names.h.
enum class Element {
    shuffleButton,          // "&Shuffle Cards"
    timerPanel,             // captioned "Timer"; holds the next three
    minutesLabel,           // the countdown's minutes
    secondsLabel,           // the countdown's seconds, always two digits
    startTimerButton,       // "Start Timer"
    turnLabel,              // whose card is on the table
    heading,                // over the heart window: "Suggestion Card" or a help panel's name
    cardPanel,              // the card's text, in the heart window
    instructionsPanel,      // over the card panel
    aboutPanel,             // over the card panel
    gameHeart,              // the heart button of the game cards
    gameHeartPressed,       // its pressed picture, during the press animation
    suggestionHeart,        // the heart button of the suggestion cards
    suggestionHeartPressed, // its pressed picture
    gameHeartWindow,        // the heart window of the game cards
    suggestionHeartWindow,  // the heart window of the suggestion cards
    gameBackground,         // blue
    suggestionBackground,   // grey
};
inline constexpr int elementCount = static_cast<int>(Element::suggestionBackground) + 1;

enum class Timer {
    pressStep,     // the press animation's first step: the pressed picture after 80 ms
    releaseStep,   // its second step: the heart at rest again 80 ms later
    countdownTick, // once a second while a countdown runs
    alarmDelay,    // 100 ms from the countdown's end to the red panel and the sound
    alarmEnd,      // the end of the alarm's red second
};
inline constexpr int timerCount = static_cast<int>(Timer::alarmEnd) + 1;

// The elements on show when the window opens; the timer panel's three
// elements are shown inside their hidden panel.
constexpr bool shownAtStart(Element element)
{
    switch (element) {
    case Element::shuffleButton:
    case Element::minutesLabel:
    case Element::secondsLabel:
    case Element::startTimerButton:
    case Element::gameHeart:
    case Element::gameHeartWindow:
    case Element::gameBackground: return true;
    default: return false;
    }
}

constexpr int timerInterval(Timer timer)
{
    constexpr int intervalsMs[timerCount] = {80, 80, 1000, 100, 1000};
    return intervalsMs[static_cast<int>(timer)];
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

// The narrow set of operations that the rules need from the main window:
// write-only, since the rules decide by the model (game_state.h) and never by
// what the window shows. The program implements it with Qt widgets; the tests
// with plain structs and a virtual clock. All calls happen on the GUI thread.
class Elements {
public:
    virtual ~Elements() = default;

    virtual void setVisible(Element element, bool visible) = 0;
    // The caption of a label or push button, or the text of a text panel.
    virtual void setText(Element element, const QString &text) = 0;
    virtual void setTimerPanelColour(Rgb colour) = 0;

    // Switching on a timer that already runs leaves it running, phase unchanged.
    virtual void setTimerOn(Timer timer, bool on) = 0;

    virtual void setCaption(const QString &caption) = 0;
    virtual void setChoosePlayerAvailable(bool available) = 0;
    // "Pass This Card": available while a game card of a deal is on show.
    virtual void setPassCardAvailable(bool available) = 0;
    // "Forget Our Choices": available while the cards chosen together stand.
    virtual void setForgetChoicesAvailable(bool available) = 0;
    // The Levels submenu: one item per level, each chosen; none hides it.
    virtual void setLevels(const QStringList &names) = 0;

    // A modal box with one OK button; returns when it is closed. Lines are separated by '\r'.
    virtual void showMessage(const QString &text) = 0;

    // Starts the sound and returns at once; stays silent if it cannot be played.
    virtual void playSound(Sound sound) = 0;
    // Stops the sound where it still plays.
    virtual void stopSound(Sound sound) = 0;

    // A press of the mouse on the game heart that is under way comes to
    // nothing: its release is no click.
    virtual void cancelPressOnHeart() = 0;

    void show(Element element) { setVisible(element, true); }
    void hide(Element element) { setVisible(element, false); }
};

} // namespace velarine
