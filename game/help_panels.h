#pragma once

#include <QString>

namespace velarine {

class Elements;
enum class Element;
struct GameState;

// The instructions and about panels: they lie over the card panel, at most
// one at a time, named by the heading above them.
class HelpPanels {
public:
    HelpPanels(Elements &elements, GameState &state) : m_elements(elements), m_state(state) { }

    // Closes both panels and hides the heading, its caption back at rest.
    void closeHelpPanels();
    // Closes both panels and leaves the heading as it is (the suggestion heart).
    void hidePanels();

    void onInstructionsChosen(); // "&Instructions"
    void onAboutChosen();        // "&About"

private:
    void open(Element panel, const QString &heading);

    Elements &m_elements;
    GameState &m_state;
};

} // namespace velarine
