#pragma once

#include <QSet>
#include <QtGlobal>

namespace velarine {

class Elements;
struct GameState;

// The cards a round of "Choose Cards Together" left for both partners: from
// the next shuffle on, games are dealt from them alone. They live in the
// model for this run and nowhere else, and only as the cards agreed: no
// partner's answer is kept.
class CardChoices {
public:
    CardChoices(Elements &elements, GameState &state) : m_elements(elements), m_state(state) { }

    // The round's end: the cards both allow, by number in the pool of the
    // next deal. A game under way keeps its cards.
    void onChosen(const QSet<qint16> &agreed);
    // "Forget Our Choices": the whole deck again from the next shuffle.
    void onForgetChosen();
    // A new deck's game cards: the choices were for other cards. The next
    // shuffle of the game cards says so, once.
    void onNewDeck();

private:
    void forget();

    Elements &m_elements;
    GameState &m_state;
};

} // namespace velarine
