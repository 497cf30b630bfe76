/*
 * Each switch setter stores its flag and reapplies the menu item's availability, so the item
 * follows both flags at once.
 */
#include "choose_player_switch.h"

#include "elements.h"

namespace velarine {

void ChoosePlayerSwitch::setGameSwitch(bool on)
{
    m_gameSwitch = on;
    apply();
}

void ChoosePlayerSwitch::setCardSetSwitch(bool on)
{
    m_cardSetSwitch = on;
    apply();
}

void ChoosePlayerSwitch::apply() { m_elements.setChoosePlayerAvailable(m_gameSwitch && m_cardSetSwitch); }

} // namespace velarine
