/*
 * Looks up the first card with a given text by its 1-based number, or returns 0.
 */
#include "card_pool.h"

namespace velarine {

int CardPool::cardWithText(const QString &text) const
{
    for (qsizetype i = 0; i < m_cards.size(); ++i) {
        if (m_cards[i].text == text)
            return static_cast<int>(i + 1);
    }
    return 0;
}

} // namespace velarine
