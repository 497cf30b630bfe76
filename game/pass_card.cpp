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
// turn label stays. A card of the pool that this game has not had takes its
// place (under Warm Up one of the same level); with none left, the rest of
// the deal moves up a place and the game is one card shorter. The heart is
// not pressed, and a timed card's countdown ends without its alarm.
void CardGame::onPassCardChosen()
{
    GameState &s = m.state;
    if (!s.cardPassable())
        return;
    const int position = *s.deal.positionOnShow();
    m.elements.cancelPressOnHeart(); // its release would reveal the next card, the partner's
    m.countdown.stop();
    m.alarm.silence();
    m.helpPanels.closeHelpPanels();
    hideTimerPanel(m.elements);
    if (const std::optional<DealtCard> spare = spareCard()) {
        s.deal.replaceCardOnShow(*spare);
        revealCard(position);
        return;
    }
    s.deal.dropCardOnShow();
    if (s.deal.positionOnShow() == position) {
        revealCard(position);
        return;
    }
    // The passed card was the game's last: the game ends as after its last card.
    emptyCardPanel(m.elements, s);
    m.elements.hide(Element::cardPanel);
    endOfDeck();
}

// One of the pool's cards that the deal takes in place of the card on show,
// of the levels dealt from and of the cards both partners agreed on when it
// was dealt, each with the same chance; none when there is none.
std::optional<DealtCard> CardGame::spareCard()
{
    const GameState &s = m.state;
    const auto leftOut = [&](int level) { return level > 0 && !s.levelsDealt.value(level - 1, true); };
    QList<DealtCard> spares;
    for (int card = 1; card <= s.pool.size(); ++card) {
        const DealtCard spare{static_cast<qint16>(card), s.pool.card(card).level};
        const bool agreed = !s.cardsAgreedDealt || s.cardsAgreedDealt->contains(spare.number);
        if (agreed && !leftOut(spare.level) && s.deal.takes(spare))
            spares << spare;
    }
    if (spares.isEmpty())
        return std::nullopt;
    return spares[randomCardNumber(m.random, static_cast<int>(spares.size())) - 1];
}

} // namespace velarine
