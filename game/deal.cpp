/*
 * Holds one deal of game cards: their order, how many positions are revealed, and the numbers
 * passed away. deal starts afresh and revealNext steps forward. A pass swaps in a spare or drops
 * the card on show, and records its number so that holds keeps it out.
 */
#include "deal.h"

#include <algorithm>

namespace velarine {

namespace {

bool inLevelOrder(const QList<DealtCard> &cards)
{
    return std::is_sorted(cards.begin(), cards.end(),
                          [](const DealtCard &a, const DealtCard &b) { return a.level < b.level; });
}

bool eachOnce(const QList<DealtCard> &cards)
{
    for (qsizetype i = 0; i < cards.size(); ++i)
        for (qsizetype j = i + 1; j < cards.size(); ++j)
            if (cards[i].number == cards[j].number)
                return false;
    return true;
}

} // namespace

void Deal::deal(const QList<DealtCard> &cards, bool warmUp)
{
    Q_ASSERT(cards.size() <= cardCount && eachOnce(cards) && (!warmUp || inLevelOrder(cards)));
    m_cards = cards;
    m_passed.clear();
    m_revealed = 0;
    m_dealt = true;
    m_warmUp = warmUp;
    m_closingShown = false;
}

void Deal::putAway()
{
    // The cards and passed numbers stay; only the dealt flag and the reveal count reset, so
    // positionOnShow is empty afterwards.
    m_dealt = false;
    m_revealed = 0;
}

std::optional<int> Deal::positionOnShow() const
{
    if (!m_dealt || m_revealed == 0)
        return std::nullopt;
    return m_revealed;
}

int Deal::revealNext()
{
    Q_ASSERT(m_dealt && m_revealed < size());
    return ++m_revealed;
}

bool Deal::holds(qint16 number) const
{
    return m_passed.contains(number)
           || std::any_of(m_cards.begin(), m_cards.end(), [&](const DealtCard &card) { return card.number == number; });
}

bool Deal::takes(const DealtCard &spare) const
{
    if (!positionOnShow() || holds(spare.number))
        return false;
    // In a warm-up deal, a spare must come from the same level as the card on show, which keeps
    // the level order.
    return !m_warmUp || spare.level == cardOnShow().level;
}

void Deal::replaceCardOnShow(const DealtCard &spare)
{
    Q_ASSERT(takes(spare));
    m_passed << cardOnShow().number;
    m_cards[m_revealed - 1] = spare;
}

void Deal::dropCardOnShow()
{
    Q_ASSERT(positionOnShow());
    m_passed << cardOnShow().number;
    m_cards.removeAt(m_revealed - 1);
    // The card that moved up is on show at the same position; with none
    // behind it the game has no card left to reveal.
    m_revealed = std::min(m_revealed, size());
}

int Deal::drawCounter() const
{
    // Before any reveal the counter is 0. After revealing 3 of 10 it is 4, and once all 10 are
    // revealed it is finishedCounter. An empty dealt deal counts as finished.
    if (!m_dealt || (m_revealed == 0 && size() > 0))
        return 0;
    return m_revealed == size() ? finishedCounter : m_revealed + 1;
}

Deck Deal::order() const
{
    Deck deck{};
    for (int position = 1; position <= size(); ++position)
        deck[position] = cardAt(position);
    return deck;
}

} // namespace velarine
