/*
 * Collects the 1-based numbers of the cards that both partners' answers allow.
 */
#include "agreed_cards.h"

#include <algorithm>

namespace velarine {

QSet<qint16> agreedCards(const QList<Answer> &first, const QList<Answer> &second)
{
    QSet<qint16> agreed;
    // Lists of 10 and 8 answers compare only 8 cards, so cards 9 and 10 never come.
    const qsizetype cards = std::min(first.size(), second.size());
    for (qsizetype i = 0; i < cards; ++i) {
        if (bothAllow(first[i], second[i]))
            agreed.insert(static_cast<qint16>(i + 1));
    }
    return agreed;
}

} // namespace velarine
