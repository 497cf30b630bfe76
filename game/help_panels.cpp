#include "help_panels.h"

#include "elements.h"
#include "game_state.h"
#include "texts.h"

namespace velarine {

using E = Element;

void HelpPanels::closeHelpPanels()
{
    m_elements.hide(E::heading);
    m_elements.setText(E::heading, texts::suggestionCardHeading());
    m_elements.hide(E::aboutPanel);
    m_elements.hide(E::instructionsPanel);
    m_state.helpPanelOpen = false;
}

void HelpPanels::hidePanels()
{
    m_elements.hide(E::instructionsPanel);
    m_elements.hide(E::aboutPanel);
    m_state.helpPanelOpen = false;
}

void HelpPanels::onInstructionsChosen() { open(E::instructionsPanel, texts::instructionsHeading()); }
void HelpPanels::onAboutChosen() { open(E::aboutPanel, texts::aboutHeading()); }

// The panel only covers the card panel: the card, the timer panel and a
// running countdown stay as they are beneath it.
void HelpPanels::open(Element panel, const QString &heading)
{
    closeHelpPanels();
    m_elements.show(panel);
    m_elements.show(E::heading);
    m_elements.setText(E::heading, heading);
    m_state.helpPanelOpen = true;
}

} // namespace velarine
