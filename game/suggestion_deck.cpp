#include "suggestion_deck.h"

#include "random_source.h"

#include <algorithm>
#include <numeric>

namespace velarine {

namespace {

// floor(u * bound) for a fresh u: one of 0 to bound - 1, each with the same chance.
qsizetype randomBelow(RandomSource &random, qsizetype bound)
{
    const auto index = static_cast<qsizetype>(random.next() * static_cast<double>(bound));
    return std::clamp<qsizetype>(index, 0, bound - 1); // a source that broke its [0, 1) promise
}

} // namespace

SuggestionDeck::SuggestionDeck(RandomSource &random, int size) : m_random(random), m_order(size), m_position(size)
{
    Q_ASSERT(size > 0);
    std::iota(m_order.begin(), m_order.end(), 0);
}

// Fisher-Yates makes every order equally likely. An order that would begin
// with the card just shown swaps its first card with one of the others, chosen
// evenly: every order that does not begin with that card stays equally likely.
void SuggestionDeck::shuffle()
{
    for (qsizetype i = m_order.size() - 1; i > 0; --i)
        std::swap(m_order[i], m_order[randomBelow(m_random, i + 1)]);
    if (m_order.size() > 1 && m_order.first() == m_lastShown)
        std::swap(m_order.first(), m_order[1 + randomBelow(m_random, m_order.size() - 1)]);
    m_position = 0;
}

void SuggestionDeck::replace(int size, int cardOnShow)
{
    Q_ASSERT(size > 0);
    m_order.resize(size);
    std::iota(m_order.begin(), m_order.end(), 0);
    m_position = size;
    m_lastShown = cardOnShow;
}

int SuggestionDeck::next()
{
    if (m_position >= m_order.size())
        shuffle();
    m_lastShown = m_order[m_position++];
    return m_lastShown;
}

} // namespace velarine
