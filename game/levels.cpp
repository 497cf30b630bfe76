#include "card_game.h"

#include "deck.h"
#include "elements.h"
#include "game_state.h"
#include "random_source.h"
#include "texts.h"

#include <algorithm>

namespace velarine {

namespace {

bool inChosenLevel(const GameCard &card, const QList<bool> &chosen)
{
    return card.level == 0 || chosen.value(card.level - 1, true);
}

// The numbers of the pool's cards that a deal may take.
QList<qint16> cardsToDeal(const CardPool &pool, const QList<bool> &chosen)
{
    QList<qint16> cards;
    for (int card = 1; card <= pool.size(); ++card) {
        if (inChosenLevel(pool.card(card), chosen))
            cards << static_cast<qint16>(card);
    }
    return cards;
}

} // namespace

void CardGame::onLevelChosen(int level, bool chosen)
{
    if (level >= 1 && level <= m.state.levelsChosen.size())
        m.state.levelsChosen[level - 1] = chosen;
}

void CardGame::onWarmUpChosen(bool on) { m.state.warmUp = on; }

// Deals ten different cards of the chosen levels and of no level, or says how
// few there are and deals nothing. With every card to be dealt from (no
// levels, or all chosen), the deal is the rejection shuffle of the whole pool,
// draw for draw.
bool CardGame::dealsFromLevelsChosen()
{
    GameState &s = m.state;
    const CardPool &pool = s.nextPool ? *s.nextPool : s.pool;
    const QList<qint16> cards = cardsToDeal(pool, s.levelsChosen);
    if (cards.size() < cardCount) {
        m.elements.showMessage(texts::tooFewCardsInLevels(cards.size()));
        return false;
    }
    return true;
}

// Called once the pool for this deal is in place.
void fillDealFromLevels(GameState &s, RandomSource &random)
{
    const QList<qint16> cards = cardsToDeal(s.pool, s.levelsChosen);
    Deck order{};
    fillDeck(order, random, static_cast<int>(cards.size()));
    QList<DealtCard> dealt;
    for (int position = 1; position <= cardCount; ++position) {
        const qint16 card = cards[order[position] - 1];
        dealt << DealtCard{card, s.pool.card(card).level};
    }
    if (s.warmUp) {
        // Stable: each level's cards keep their shuffled order among themselves.
        std::stable_sort(dealt.begin(), dealt.end(),
                         [](const DealtCard &a, const DealtCard &b) { return a.level < b.level; });
    }
    s.levelsDealt = s.levelsChosen;
    s.deal.deal(dealt, s.warmUp);
}

} // namespace velarine
