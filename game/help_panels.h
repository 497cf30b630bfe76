#pragma once

#include <QString>

namespace velarine {

class Elements;
enum class Element;

// The instructions and about panels: they lie over the card panel, at most
// one at a time, named by the heading lblSuggest above them.
class HelpPanels {
public:
    explicit HelpPanels(Elements &elements) : m_elements(elements) {}

    // Closes both panels and hides the heading, its caption back at rest.
    void closeHelpPanels();

    void onInstructionsChosen(); // "&Instructions"
    void onAboutChosen();    // "&About"

private:
    void open(Element panel, const QString &heading);

    Elements &m_elements;
};

} // namespace velarine
