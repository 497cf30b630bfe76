#include "turn_display.h"

#include "elements.h"
#include "game_state.h"
#include "player_names.h"
#include "texts.h"

namespace velarine {

using E = Element;

void TurnDisplay::nameWhoseTurn()
{
    const int num = m_state.num;
    if (num < 1 || num > cardCount)
        return;
    const bool firstPlayer = num % 2 == 1;
    m_elements.setText(E::turnLabel, firstPlayer ? m_names.strPlayerName1 : m_names.strPlayerName2);
}

void TurnDisplay::onNamesEntered()
{
    m_elements.setText(E::turnLabel, m_names.strPlayerName1);
    m_elements.show(E::turnLabel);
}

// The first player's name is written even when empty; only a name shows the label.
void TurnDisplay::onDeal()
{
    m_elements.setText(E::turnLabel, m_names.strPlayerName1);
    if (!m_elements.text(E::turnLabel).isEmpty())
        m_elements.show(E::turnLabel);
}

// The label's text is the last trace of the names New Game forgets. Left in
// place, the return to the game cards would show it again once any first name
// is stored, even by an "Ok" refused for want of the second name.
void TurnDisplay::onNewGame()
{
    m_elements.setText(E::turnLabel, QString());
    m_elements.hide(E::turnLabel);
}

void TurnDisplay::onSuggestionCards()
{
    m_elements.hide(E::turnLabel);
}

// After New Game the label comes back only with names entered again.
void TurnDisplay::onGameCards()
{
    const bool labelEmpty = m_elements.text(E::turnLabel).isEmpty();
    if (labelEmpty && m_state.strNewGame == texts::yes() && m_state.num == 0)
        m_elements.hide(E::turnLabel);
    else if (!labelEmpty && !m_names.strPlayerName1.isEmpty())
        m_elements.show(E::turnLabel);
}

} // namespace velarine
