#pragma once

#include "game/name_entry.h"

#include <QDialog>

class QLineEdit;

namespace velarine {

class TurnDisplay;
class Windows;
struct PlayerNames;

// The player-names dialog: a box for each player's name and "Ok". Modal for
// the whole program and without an owner window; it is built afresh at every
// opening, so both boxes start empty, and destroyed by whatever closes it.
// The names it stores outlive it. Enter and Escape do nothing: "Ok" is
// neither the default nor the cancel button.
class PlayerNamesDialog final : public QDialog, private NameDialog {
    Q_OBJECT

public:
    // The turn display belongs to the main window, which never closes while
    // this dialog is open: shutdown closes the dialog first.
    PlayerNamesDialog(PlayerNames &names, TurnDisplay &turnDisplay, Windows &windows);

    // The load step: centres the dialog, frame included, on the screen of the
    // window it was opened from.
    void load();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void centreOnScreen(QSize outer);

    QString text(NameBox box) const override;
    void putFocusIn(NameBox box) override;
    void showMessage(const QString &text) override;
    void closeDialog() override;

    QLineEdit *box(NameBox which) const { return which == NameBox::firstPlayer ? m_firstNameBox : m_secondNameBox; }

    Windows &m_windows;
    QLineEdit *m_firstNameBox;
    QLineEdit *m_secondNameBox;
    NameEntry m_nameEntry;
    bool m_framed = false; // centred on its own frame
};

} // namespace velarine
