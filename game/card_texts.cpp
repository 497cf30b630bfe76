#include "card_texts.h"

#include <array>

namespace velarine {

namespace {

// Cards 6, 7 and 10 are the timed cards; their texts name the time.
constexpr std::array<const char16_t *, cardCount> cards{
    u"Sit face to face and hold hands. Tell your partner the five things you admire most about them.",
    u"Sit face to face and hold hands. Tell your partner which of their features you find most attractive, and why.",
    u"Both of you: sit face to face, a hand over each other's heart, eyes closed, and breathe slowly until your "
    u"breathing is one. Then lower your hands, open your eyes and keep breathing together a while.",
    u"Kiss your partner gently, starting at the forehead and moving slowly downwards, until they say stop.",
    u"Sit face to face and tell your partner the most attractive thing they have ever done for you.",
    u"Stand face to face and caress your partner gently with just your fingertips, lingering wherever they like "
    u"it most. (at least 3 minutes)",
    u"Kiss your partner's lips gently and tenderly for 30 seconds.",
    u"Stand holding each other close, and tell each other several times that you love each other.",
    u"While kissing your partner's ear, whisper what they do that excites you most.",
    u"Stand holding each other with your eyes closed, and sway slowly together to your partner's rhythm. "
    u"(at least 3 minutes)",
};

int cardSeconds(int card)
{
    switch (card) {
    case 6:
    case 10: return 3 * 60;
    case 7: return 30;
    default: return 0;
    }
}

} // namespace

QString cardText(int card)
{
    Q_ASSERT(card >= 1 && card <= cardCount);
    return QString::fromUtf16(cards[static_cast<std::size_t>(card - 1)]);
}

QList<GameCard> builtInGameCards()
{
    QList<GameCard> builtIn;
    for (int card = 1; card <= cardCount; ++card)
        builtIn << GameCard{cardText(card), cardSeconds(card)};
    return builtIn;
}

} // namespace velarine
