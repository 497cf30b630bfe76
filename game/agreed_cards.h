#pragma once

#include <QList>
#include <QSet>
#include <QtGlobal>

namespace velarine {

// A partner's answer for one card in a round of "Choose Cards Together".
enum class Answer {
    yes,   // "I'd like this"
    maybe, // "if you'd like it"
    no,    // "not for me"
};

// A card comes when neither partner said No and at least one said Yes:
// Maybe with Maybe does not come.
constexpr bool bothAllow(Answer first, Answer second)
{
    return first != Answer::no && second != Answer::no && (first == Answer::yes || second == Answer::yes);
}

// The cards both partners allow, by their number in the pool (from 1). Each
// partner's answers go card by card in the pool's order; a card that either
// list lacks is left out.
QSet<qint16> agreedCards(const QList<Answer> &first, const QList<Answer> &second);

} // namespace velarine
