#include "suggestion_texts.h"

#include <array>

namespace velarine {

namespace {

constexpr std::array<const char16_t *, suggestionCount> cards{
    u"Leave a short love note where your partner will find it today.",
    u"Send a message in the middle of the day, just to say you are thinking of them.",
    u"Cook your partner's favourite meal tonight, without being asked.",
    u"Take a walk together after dinner and leave your phones at home.",
    u"Hold hands whenever you walk side by side today.",
    u"Greet each other at the door with a long hug, as if you had been apart for weeks.",
    u"Ask your partner about the best moment of their day, and really listen.",
    u"Plan a surprise date for this weekend and keep it a secret until then.",
    u"Every evening this week, tell your partner one thing about them you are grateful for.",
    u"Bring breakfast to bed on a morning when nobody has to rush.",
    u"Put on a song you both love and dance together in the kitchen.",
    u"Look through old photos together and tell each other what you remember.",
    u"Quietly take over one of your partner's chores today.",
    u"Write down three things you love about your partner and slip the note into their pocket.",
    u"Switch off every screen for one evening and simply talk.",
    u"Give your partner a slow shoulder massage, with no hurry to finish.",
    u"Watch the sunset or the stars together, wrapped in one blanket.",
    u"Relive your first date: the same place, or as close to it as you can get.",
    u"Learn something new together: a recipe, a dance step or a few words of a new language.",
    u"Kiss each other goodbye every morning, even on the busiest days.",
    u"Thank your partner for the small things they do today, every single one.",
    u"Have a picnic together, even if it is on the living-room floor.",
    u"Read to each other from a book you both enjoy before you fall asleep.",
    u"Ask your partner about a dream they have never told you about.",
    u"Bring home a small surprise: a flower, a treat or a card.",
    u"Run a warm bath for your partner and give them half an hour all to themselves.",
    u"Sit face to face for ten minutes and share your hopes for the coming year.",
    u"Say something kind about your partner in front of friends or family.",
    u"Go to bed at the same time tonight and talk in the dark.",
    u"Plan a day trip to a place neither of you has been before.",
    u"Make a list of things you want to do as a couple, and choose one for this month.",
    u"Fall asleep in each other's arms tonight.",
    u"The next time you disagree, be the first to say sorry, and mean it.",
    u"Write your partner a letter about the day you knew you loved them.",
    u"Rub your partner's feet at the end of a long day.",
    u"Take a photo of the two of you today and start an album of your happy moments.",
};

} // namespace

QString suggestionText(int card)
{
    Q_ASSERT(card >= 0 && card < suggestionCount);
    return QString::fromUtf16(cards[static_cast<std::size_t>(card)]);
}

QStringList builtInSuggestions()
{
    QStringList builtIn;
    for (int card = 0; card < suggestionCount; ++card)
        builtIn << suggestionText(card);
    return builtIn;
}

} // namespace velarine
