#include "turn_display.h"

#include "elements.h"
#include "game_state.h"
#include "player_names.h"

namespace velarine {

bool TurnDisplay::namesInUse() const { return m_state.turnLabel.shown; }

// The player whose card comes next while a game is under way: the first
// player's at odd positions. The first card's name is there from the deal.
void TurnDisplay::nameWhoseTurn()
{
    if (!m_state.deal.underWay())
        return;
    const int position = m_state.deal.revealedCount() + 1;
    setName(position % 2 == 1 ? m_names.first : m_names.second);
}

void TurnDisplay::onNamesEntered()
{
    setName(m_names.first);
    setShown(true);
}

// The first player's name is written even when empty; only a name shows the label.
void TurnDisplay::onDeal()
{
    setName(m_names.first);
    if (!m_state.turnLabel.name.isEmpty())
        setShown(true);
}

// The label's name is the last trace of the names New Game forgets. Left in
// place, the return to the game cards would show it again once any first name
// is stored, even by an "Ok" refused for want of the second name.
void TurnDisplay::onNewGame()
{
    setName(QString());
    setShown(false);
}

void TurnDisplay::onSuggestionCards() { setShown(false); }

// After New Game the label comes back only with names entered again.
void TurnDisplay::onGameCards()
{
    const bool labelEmpty = m_state.turnLabel.name.isEmpty();
    if (labelEmpty && m_state.newGameChosen && !m_state.deal.begun())
        setShown(false);
    else if (!labelEmpty && !m_names.first.isEmpty())
        setShown(true);
}

void TurnDisplay::setName(const QString &name)
{
    m_state.turnLabel.name = name;
    m_elements.setText(Element::turnLabel, name);
}

void TurnDisplay::setShown(bool shown)
{
    m_state.turnLabel.shown = shown;
    m_elements.setVisible(Element::turnLabel, shown);
}

} // namespace velarine
