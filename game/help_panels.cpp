#include "help_panels.h"

#include "elements.h"
#include "texts.h"

namespace velarine {

using E = Element;

void HelpPanels::DoClearHelp()
{
    m_elements.hide(E::lblSuggest);
    m_elements.setText(E::lblSuggest, texts::suggestionCardHeading());
    m_elements.hide(E::txtAbout);
    m_elements.hide(E::txtInstruct);
}

void HelpPanels::onMnuInstructClick() { open(E::txtInstruct, texts::instructionsHeading()); }
void HelpPanels::onMnuAboutClick() { open(E::txtAbout, texts::aboutHeading()); }

// The panel only covers the card panel: the card, the timer panel and a
// running countdown stay as they are beneath it.
void HelpPanels::open(Element panel, const QString &heading)
{
    DoClearHelp();
    m_elements.show(panel);
    m_elements.show(E::lblSuggest);
    m_elements.setText(E::lblSuggest, heading);
}

} // namespace velarine
