#pragma once

namespace velarine {

class Elements;
struct GameState;
struct PlayerNames;

// The label lblPlayerName that names whose card is on the table. Its
// visibility doubles as the flag that names are in use. Every change to it
// is made here.
class TurnDisplay {
public:
    TurnDisplay(Elements &elements, const GameState &state, const PlayerNames &names)
        : m_elements(elements), m_state(state), m_names(names)
    {
    }

    // Odd deck positions are the first player's, even ones the second's. The
    // draw calls it with num still at the position about to be revealed.
    void nameWhoseTurn();

    void onNamesEntered();  // "Ok" with both names given
    void onDeal();          // a shuffle that deals a new deck
    void onNewGame();
    void onSuggestionCards();
    void onGameCards();

private:
    Elements &m_elements;
    const GameState &m_state;
    const PlayerNames &m_names;
};

} // namespace velarine
