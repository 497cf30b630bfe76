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

// The numbers of the pool's cards that a deal may take: of the chosen levels
// (or of none), and, once the partners have chosen together, agreed by both.
QList<qint16> cardsToDeal(const CardPool &pool, const QList<bool> &chosen, const std::optional<QSet<qint16>> &agreed)
{
    QList<qint16> cards;
    for (int card = 1; card <= pool.size(); ++card) {
        const auto number = static_cast<qint16>(card);
        if (inChosenLevel(pool.card(card), chosen) && (!agreed || agreed->contains(number)))
            cards << number;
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

// Without cards chosen together: ten different cards of the chosen levels
// and of no level, or a message of how few there are and no deal. With every
// card to be dealt from (no levels, or all chosen), the deal is the rejection
// shuffle of the whole pool, draw for draw. With cards chosen together: those
// of them in the chosen levels, ten or as many as there are, and a message
// and no deal when there is none.
bool CardGame::dealsFromCardsChosen()
{
    GameState &s = m.state;
    const CardPool &pool = s.nextPool ? *s.nextPool : s.pool;
    if (!s.cardsAgreed) {
        const QList<qint16> cards = cardsToDeal(pool, s.levelsChosen, std::nullopt);
        if (cards.size() < cardCount) {
            m.elements.showMessage(texts::tooFewCardsInLevels(cards.size()));
            return false;
        }
        return true;
    }
    if (!cardsToDeal(pool, s.levelsChosen, s.cardsAgreed).isEmpty())
        return true;
    const bool noneInAnyLevel = cardsToDeal(pool, {}, s.cardsAgreed).isEmpty();
    m.elements.showMessage(noneInAnyLevel ? texts::noCardForBoth() : texts::noCardForBothInLevels());
    return false;
}

// Called once the pool for this deal is in place: a game of ten cards, or of
// as many as there are to deal from when the partners agreed on fewer.
void fillDealFromLevels(GameState &s, RandomSource &random)
{
    const QList<qint16> cards = cardsToDeal(s.pool, s.levelsChosen, s.cardsAgreed);
    Deck order{};
    fillDeck(order, random, static_cast<int>(cards.size()));
    QList<DealtCard> dealt;
    for (int position = 1; position <= std::min(cardCount, int(cards.size())); ++position) {
        const qint16 card = cards[order[position] - 1];
        dealt << DealtCard{card, s.pool.card(card).level};
    }
    if (s.warmUp) {
        // Stable: each level's cards keep their shuffled order among themselves.
        std::stable_sort(dealt.begin(), dealt.end(),
                         [](const DealtCard &a, const DealtCard &b) { return a.level < b.level; });
    }
    s.levelsDealt = s.levelsChosen;
    s.cardsAgreedDealt = s.cardsAgreed;
    s.deal.deal(dealt, s.warmUp);
}

} // namespace velarine
