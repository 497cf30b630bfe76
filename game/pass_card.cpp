#include "card_game.h"

#include "alarm.h"
#include "card_panel.h"
#include "countdown.h"
#include "deck.h"
#include "elements.h"
#include "game_state.h"
#include "help_panels.h"
#include "timer_panel.h"

#include <algorithm>

namespace velarine {

// A pass asks nothing and records nothing the players can see: the card
// goes, and the same player gets another at its place in the deal, so the
// turn label stays. A card of the pool not dealt in this game takes its
// place; with none left, the rest of the deal moves up a place and the game
// is one card shorter. The heart is not pressed, and a timed card's
// countdown ends without its alarm.
void CardGame::onPassCardChosen()
{
    GameState &s = m.state;
    if (!s.cardPassable())
        return;
    const int position = s.positionOnShow();
    m.countdown.stop();
    m.alarm.silence();
    m.helpPanels.closeHelpPanels();
    hideTimerPanel(m.elements);
    s.passedCards << s.deal[position];
    if (const qint16 spare = spareCard()) {
        s.deal[position] = spare;
        revealCard(position);
        return;
    }
    // The passed card goes behind the deal's end: the deal still holds each card once.
    const auto first = s.deal.begin();
    std::rotate(first + position, first + position + 1, first + s.dealSize + 1);
    --s.dealSize;
    if (position <= s.dealSize) {
        revealCard(position);
        return;
    }
    // The passed card was the game's last: the game ends as after its last card.
    emptyCardPanel(m.elements, s);
    m.elements.hide(Element::cardPanel);
    s.nextPosition = GameState::deckFinished;
    endOfDeck();
}

// One of the pool's cards neither in this deal nor passed, each with the same
// chance; 0 when there is none.
qint16 CardGame::spareCard()
{
    const GameState &s = m.state;
    const auto dealt = [&](qint16 card) {
        const auto first = s.deal.begin() + 1;
        return std::find(first, first + s.dealSize, card) != first + s.dealSize || s.passedCards.contains(card);
    };
    const auto leftOut = [&](qint16 card) {
        const int level = s.pool.card(card).level;
        return level > 0 && !s.levelsDealt.value(level - 1, true);
    };
    QList<qint16> spares;
    for (int card = 1; card <= s.pool.size(); ++card) {
        if (!dealt(static_cast<qint16>(card)) && !leftOut(static_cast<qint16>(card)))
            spares << static_cast<qint16>(card);
    }
    if (spares.isEmpty())
        return 0;
    return spares[randomCardNumber(m.random, static_cast<int>(spares.size())) - 1];
}

} // namespace velarine
