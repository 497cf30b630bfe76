#pragma once

#include <QString>

namespace velarine {

class TurnDisplay;
struct PlayerNames;

// The two text boxes of the player-names dialog.
enum class NameBox {
    firstPlayer,
    secondPlayer
}; // their objectNames are in object_names.h

// The player-names dialog as its "Ok" button sees it.
class NameDialog {
public:
    virtual ~NameDialog() = default;

    virtual QString text(NameBox box) const = 0;
    virtual void putFocusIn(NameBox box) = 0;
    // A modal box with one OK button; returns when it is closed.
    virtual void showMessage(const QString &text) = 0;
    virtual void closeDialog() = 0;
};

// "Ok" in the player-names dialog: stores both boxes, asks for each missing
// name, and with both given names player 1 in the turn label and closes.
class NameEntry {
public:
    NameEntry(NameDialog &dialog, PlayerNames &names, TurnDisplay &turnDisplay)
        : m_dialog(dialog), m_names(names), m_turnDisplay(turnDisplay)
    { }

    void onOkClick();

private:
    NameDialog &m_dialog;
    PlayerNames &m_names;
    TurnDisplay &m_turnDisplay;
};

// A name holds at most this many characters as a person counts them: an
// emoji or a letter with its accents is one.
inline constexpr int nameLimit = 20;

struct NameEdit {
    QString text;
    int cursor = 0;
    friend bool operator==(const NameEdit &, const NameEdit &) = default;
};

// What a name box keeps of an edit that left `text` with the cursor at
// `cursor`. Line breaks and other control characters become blanks, so a
// pasted list of names stays readable on the one-line turn label. Beyond the
// limit, the characters just before the cursor (what was just typed or
// pasted) give way, whole characters only: a box that is full takes nothing
// more, and a long paste keeps its beginning.
NameEdit fitName(const QString &text, int cursor);

} // namespace velarine
