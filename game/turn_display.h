#pragma once

class QString;

namespace velarine {

class Elements;
struct GameState;
struct PlayerNames;

// The turn label that names whose card is on the table. Whether it is on
// show doubles as whether names are in use. Every change to it is made here,
// in the model and on the window alike.
class TurnDisplay {
public:
    TurnDisplay(Elements &elements, GameState &state, const PlayerNames &names)
        : m_elements(elements), m_state(state), m_names(names)
    { }

    // Odd deck positions are the first player's, even ones the second's. The
    // draw calls it with the position about to be revealed.
    void nameWhoseTurn();

    void onNamesEntered(); // "Ok" with both names given
    void onDeal();         // a shuffle that deals a new deck
    void onNewGame();
    void onSuggestionCards();
    void onGameCards();

    bool namesInUse() const;

private:
    void setName(const QString &name);
    void setShown(bool shown);

    Elements &m_elements;
    GameState &m_state;
    const PlayerNames &m_names;
};

} // namespace velarine
