#pragma once

#include "game/agreed_cards.h"

#include <QFrame>

#include <functional>

class QButtonGroup;
class QLabel;
class QRadioButton;

namespace velarine {

// One card in a partner's list of choices: its whole text, wrapped, and
// Yes, Maybe and No, at Yes to begin with. The row itself takes the focus
// (Tab and the arrow keys go from card to card) and Y, M or N (or the
// translation's own letters) chooses; a screen reader hears the card's text
// as its name and the choice as its description.
class CardChoiceRow final : public QFrame {
    Q_OBJECT

public:
    CardChoiceRow(const QString &text, QWidget *parent);

    Answer answer() const; // the checked button's
    void setAnswer(Answer answer);
    const QString &text() const { return m_text; }

    // Asked by the arrow keys for the card before (-1) or after (+1) this one.
    std::function<void(CardChoiceRow *from, int step)> moveFocus;

    // The word on the button of an answer, and what it means, as the window shows them.
    static QString word(Answer answer);
    static QString meaning(Answer answer);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QString m_text;
    QButtonGroup *m_buttons;
};

// Makes the rows known to assistive technology as items of a list. Call
// before the first row is made: an object's first interface is kept.
void installAccessibleCardChoices();

} // namespace velarine
