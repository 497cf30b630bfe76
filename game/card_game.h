#pragma once

#include "deal.h"

#include <optional>

namespace velarine {

class Alarm;
class ChoosePlayerSwitch;
class Countdown;
class Elements;
class HelpPanels;
class PressAnimation;
class RandomSource;
class SuggestionDeck;
class TurnDisplay;
struct GameState;
struct PlayerNames;

// The handlers of the game cards: the shuffle (shuffle.cpp), the heart
// button's draw (draw.cpp), New Game (new_game.cpp) and the pass of a card
// (pass_card.cpp).
// The deal from the levels chosen, once the pool of the deal is in place (levels.cpp).
void fillDealFromLevels(GameState &state, RandomSource &random);

class CardGame {
public:
    struct Parts {
        Elements &elements;
        GameState &state;
        RandomSource &random;
        PlayerNames &names;
        ChoosePlayerSwitch &choosePlayer;
        PressAnimation &pressAnimation;
        Countdown &countdown;
        Alarm &alarm;
        TurnDisplay &turnDisplay;
        HelpPanels &helpPanels;
        SuggestionDeck &suggestionDeck;
    };

    explicit CardGame(const Parts &parts) : m(parts) { }

    void onShuffleClick();
    void onGameHeartClick();
    void onNewGameChosen();
    // "Pass This Card": the card on show goes, unexplained, and the same
    // player gets another. Does nothing while no game card is on show.
    void onPassCardChosen();
    // The next deal's levels: cards of a level left unchosen are not dealt.
    void onLevelChosen(int level, bool chosen);
    void onWarmUpChosen(bool on);

private:
    void revealCard(int position);
    void endOfDeck();
    std::optional<DealtCard> spareCard();
    bool dealsFromCardsChosen();

    Parts m;
};

} // namespace velarine
