#pragma once

namespace velarine {

class Elements;

// "&Choose Player Names" has two switches and can be chosen only while both
// are on: the game switch is off while a deck is being played, the card-set
// switch while the suggestion cards are showing.
class ChoosePlayerSwitch {
public:
    explicit ChoosePlayerSwitch(Elements &elements) : m_elements(elements) { }

    void setGameSwitch(bool on);
    void setCardSetSwitch(bool on);

private:
    void apply();

    Elements &m_elements;
    bool m_gameSwitch = true;
    bool m_cardSetSwitch = true;
};

} // namespace velarine
