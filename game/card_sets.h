#pragma once

#include <QStringList>

namespace velarine {

class ChoosePlayerSwitch;
class Countdown;
class Elements;
class HelpPanels;
class PressAnimation;
class SuggestionDeck;
class TurnDisplay;
struct GameState;

// The two card sets of the main window, game cards and suggestion cards. The
// game card on show is remembered when the Card Set menu opens and put back
// on the return, so a game goes on where it was left.
class CardSets {
public:
    struct Parts {
        Elements &elements;
        GameState &state;
        ChoosePlayerSwitch &choosePlayer;
        Countdown &countdown;
        TurnDisplay &turnDisplay;
        HelpPanels &helpPanels;
        PressAnimation &pressAnimation;
        SuggestionDeck &suggestionDeck;
    };

    explicit CardSets(const Parts &parts) : m(parts) { }

    void onCardSetMenuOpen();       // the Card Set menu drops down, by mouse or keyboard
    void onSuggestionCardsChosen(); // "&Suggestion Cards"
    void onGameCardsChosen();       // "&Game Cards"
    void onSuggestionHeartClick();

    // An own deck's suggestion cards, in use from the next click of the suggestion heart.
    void useSuggestionCards(const QStringList &texts);

private:
    Parts m;
};

} // namespace velarine
