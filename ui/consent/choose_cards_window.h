#pragma once

#include "game/agreed_cards.h"
#include "game/game_card.h"

#include <QDialog>
#include <QList>
#include <QSet>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace velarine {

class CardChoiceRow;
struct PlayerNames;

// "Choose Cards Together…": one window that walks the partners through a
// round, each step with its default button: a privacy screen, the first
// partner's choices, a hand-over screen, the second partner's choices, and
// the result, which tells only how many cards are for both. Escape at any
// step ends the round with nothing changed.
//
// Nothing of a partner's answers outlives that partner's step in a widget:
// each partner's list is built anew, and the first partner's is destroyed
// before the hand-over shows. The answers themselves are kept in memory
// until the second partner is done, then only the cards both allow.
class ChooseCardsWindow final : public QDialog {
    Q_OBJECT

public:
    // The game cards of the deck in use, under their levels' names when it
    // has levels; the partners as the names dialog took them (empty: the
    // names dialog's own words for them).
    ChooseCardsWindow(const DeckFile &deck, const PlayerNames &names, QWidget *parent = nullptr);

    enum class Step {
        privacy,
        firstChoices,
        handOver,
        secondChoices,
        result
    };
    Step step() const { return m_step; }

    // Once the window was accepted: the cards both allow, numbered from 1 in
    // the deck's order.
    const QSet<qint16> &agreed() const { return m_agreed; }

    // The rows of the list on show, in their order; none on the other steps.
    QList<CardChoiceRow *> rows() const;

private:
    void showInfoStep(Step step, const QString &message);
    void showChoices(Step step, const QString &partner);
    void choicesDone();
    void showResult();
    void showPage(QWidget *page, QPushButton *defaultButton, Step step);
    QWidget *buildChoicesPage(const QString &partner, QPushButton *&done);

    QList<GameCard> m_cards;
    QStringList m_levels;
    QString m_first;
    QString m_second;
    QStackedWidget *m_stack;
    QWidget *m_page = nullptr; // the step on show; a list of choices is destroyed when its step ends
    Step m_step = Step::privacy;
    QList<Answer> m_firstAnswers; // until the second partner is done
    QSet<qint16> m_agreed;
};

} // namespace velarine
