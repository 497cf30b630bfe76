#pragma once

namespace velarine {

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
// button's draw (draw.cpp) and New Game (new_game.cpp).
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
        TurnDisplay &turnDisplay;
        HelpPanels &helpPanels;
        SuggestionDeck &suggestionDeck;
    };

    explicit CardGame(const Parts &parts) : m(parts) {}

    void onShuffleClick();
    void onGameHeartClick();
    void onNewGameChosen();

private:
    void revealNextCard();
    void revealCard(int position);
    void endOfDeck();

    Parts m;
};

} // namespace velarine
