#include "card_texts.h"

#include <QCoreApplication>

#include <array>

namespace velarine {

namespace {

// The cards in the program's English; the translation gives each language's
// own. A timed card's time is never part of its text: it comes from the
// table below, so that no translation can disagree with the countdown.
constexpr std::array<const char *, cardCount> cards{
    QT_TRANSLATE_NOOP("GameCards", "Sit face to face and hold hands. Tell your partner the five things you admire most "
                                   "about them."),
    QT_TRANSLATE_NOOP("GameCards",
                      "Sit face to face and hold hands. Tell your partner which of their features you find "
                      "most attractive, and why."),
    QT_TRANSLATE_NOOP("GameCards", "Both of you: sit face to face, a hand over each other's heart, eyes closed, and "
                                   "breathe slowly until your breathing is one. Then lower your hands, open your eyes "
                                   "and keep breathing together a while."),
    QT_TRANSLATE_NOOP("GameCards", "Kiss your partner gently, starting at the forehead and moving slowly downwards, "
                                   "until they say stop."),
    QT_TRANSLATE_NOOP("GameCards", "Sit face to face and tell your partner the most attractive thing they have ever "
                                   "done for you."),
    QT_TRANSLATE_NOOP("GameCards", "Stand face to face and caress your partner gently with just your fingertips, "
                                   "lingering wherever they like it most."),
    //: %n is the card's time in seconds, from the timed-card table (30).
    QT_TRANSLATE_N_NOOP("GameCards", "Kiss your partner's lips gently and tenderly for %n seconds."),
    QT_TRANSLATE_NOOP("GameCards", "Stand holding each other close, and tell each other several times that you love "
                                   "each other."),
    QT_TRANSLATE_NOOP("GameCards", "While kissing your partner's ear, whisper what they do that excites you most."),
    QT_TRANSLATE_NOOP("GameCards", "Stand holding each other with your eyes closed, and sway slowly together to your "
                                   "partner's rhythm."),
};

//: Follows the text of a card timed in whole minutes, after a space; %n is its time in minutes (3).
constexpr const char *leastTime = QT_TRANSLATE_N_NOOP("GameCards", "(at least %n minutes)");

// The timed cards: cards 6 and 10 for three minutes, card 7 for thirty
// seconds. A card of whole minutes says its least time after its text; the
// others name their seconds within it.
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
    const char *text = cards[static_cast<std::size_t>(card - 1)];
    const int seconds = cardSeconds(card);
    if (seconds == 0)
        return QCoreApplication::translate("GameCards", text);
    if (seconds % 60 != 0)
        return QCoreApplication::translate("GameCards", text, nullptr, seconds);
    return QCoreApplication::translate("GameCards", text) + QLatin1Char(' ')
           + QCoreApplication::translate("GameCards", leastTime, nullptr, seconds / 60);
}

QList<GameCard> builtInGameCards()
{
    QList<GameCard> builtIn;
    for (int card = 1; card <= cardCount; ++card)
        builtIn << GameCard{cardText(card), cardSeconds(card)};
    return builtIn;
}

} // namespace velarine
