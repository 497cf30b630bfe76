/*
 * Keeps the built-in suggestion card texts as English source strings in a fixed array of
 * suggestionCount entries, each marked with QT_TRANSLATE_NOOP under the "SuggestionCards" context
 * so that Qt's translation tools extract them while the array itself holds only the untranslated
 * English. Nothing is translated when the array is built: suggestionText looks a card's text up in
 * the installed translation at the moment it is called, using the same context. builtInSuggestions
 * gathers every card through suggestionText, so both functions give the same text for a card under
 * the same translation.
 */
#include "suggestion_texts.h"

#include <QCoreApplication>

#include <array>

namespace velarine {

namespace {

// In the program's English; the translation gives each language's own.
constexpr std::array<const char *, suggestionCount> cards{
    QT_TRANSLATE_NOOP("SuggestionCards", "Leave a short love note where your partner will find it today."),
    QT_TRANSLATE_NOOP("SuggestionCards",
                      "Send a message in the middle of the day, just to say you are thinking of them."),
    QT_TRANSLATE_NOOP("SuggestionCards", "Cook your partner's favourite meal tonight, without being asked."),
    QT_TRANSLATE_NOOP("SuggestionCards", "Take a walk together after dinner and leave your phones at home."),
    QT_TRANSLATE_NOOP("SuggestionCards", "Hold hands whenever you walk side by side today."),
    QT_TRANSLATE_NOOP("SuggestionCards",
                      "Greet each other at the door with a long hug, as if you had been apart for weeks."),
    QT_TRANSLATE_NOOP("SuggestionCards", "Ask your partner about the best moment of their day, and really listen."),
    QT_TRANSLATE_NOOP("SuggestionCards", "Plan a surprise date for this weekend and keep it a secret until then."),
    QT_TRANSLATE_NOOP("SuggestionCards",
                      "Every evening this week, tell your partner one thing about them you are grateful for."),
    QT_TRANSLATE_NOOP("SuggestionCards", "Bring breakfast to bed on a morning when nobody has to rush."),
    QT_TRANSLATE_NOOP("SuggestionCards", "Put on a song you both love and dance together in the kitchen."),
    QT_TRANSLATE_NOOP("SuggestionCards", "Look through old photos together and tell each other what you remember."),
    QT_TRANSLATE_NOOP("SuggestionCards", "Quietly take over one of your partner's chores today."),
    QT_TRANSLATE_NOOP("SuggestionCards",
                      "Write down three things you love about your partner and slip the note into their pocket."),
    QT_TRANSLATE_NOOP("SuggestionCards", "Switch off every screen for one evening and simply talk."),
    QT_TRANSLATE_NOOP("SuggestionCards", "Give your partner a slow shoulder massage, with no hurry to finish."),
    QT_TRANSLATE_NOOP("SuggestionCards", "Watch the sunset or the stars together, wrapped in one blanket."),
    QT_TRANSLATE_NOOP("SuggestionCards", "Relive your first date: the same place, or as close to it as you can get."),
    QT_TRANSLATE_NOOP("SuggestionCards",
                      "Learn something new together: a recipe, a dance step or a few words of a new language."),
    QT_TRANSLATE_NOOP("SuggestionCards", "Kiss each other goodbye every morning, even on the busiest days."),
    QT_TRANSLATE_NOOP("SuggestionCards", "Thank your partner for the small things they do today, every single one."),
    QT_TRANSLATE_NOOP("SuggestionCards", "Have a picnic together, even if it is on the living-room floor."),
    QT_TRANSLATE_NOOP("SuggestionCards", "Read to each other from a book you both enjoy before you fall asleep."),
    QT_TRANSLATE_NOOP("SuggestionCards", "Ask your partner about a dream they have never told you about."),
    QT_TRANSLATE_NOOP("SuggestionCards", "Bring home a small surprise: a flower, a treat or a card."),
    QT_TRANSLATE_NOOP("SuggestionCards",
                      "Run a warm bath for your partner and give them half an hour all to themselves."),
    QT_TRANSLATE_NOOP("SuggestionCards", "Sit face to face for ten minutes and share your hopes for the coming year."),
    QT_TRANSLATE_NOOP("SuggestionCards", "Say something kind about your partner in front of friends or family."),
    QT_TRANSLATE_NOOP("SuggestionCards", "Go to bed at the same time tonight and talk in the dark."),
    QT_TRANSLATE_NOOP("SuggestionCards", "Plan a day trip to a place neither of you has been before."),
    QT_TRANSLATE_NOOP("SuggestionCards",
                      "Make a list of things you want to do as a couple, and choose one for this month."),
    QT_TRANSLATE_NOOP("SuggestionCards", "Fall asleep in each other's arms tonight."),
    QT_TRANSLATE_NOOP("SuggestionCards", "The next time you disagree, be the first to say sorry, and mean it."),
    QT_TRANSLATE_NOOP("SuggestionCards", "Write your partner a letter about the day you knew you loved them."),
    QT_TRANSLATE_NOOP("SuggestionCards", "Rub your partner's feet at the end of a long day."),
    QT_TRANSLATE_NOOP("SuggestionCards",
                      "Take a photo of the two of you today and start an album of your happy moments."),
};

} // namespace

// A card number is the array index itself, counted from 0: card 0 is the first text in the array
// and card suggestionCount - 1 the last.
QString suggestionText(int card)
{
    Q_ASSERT(card >= 0 && card < suggestionCount);
    // The context passed here must match the one given to QT_TRANSLATE_NOOP in the array.
    // Otherwise no translation is found, and Qt then hands back the English source text unchanged.
    // The lookup happens on every call, so a translation installed after start-up takes effect at
    // the next call.
    return QCoreApplication::translate("SuggestionCards", cards[static_cast<std::size_t>(card)]);
}

// The list is built fresh on each call, so it holds the texts of the translation installed at that
// moment; a later call after a change of language gives the new language's texts.
QStringList builtInSuggestions()
{
    QStringList builtIn;
    // Walking the cards in array order keeps each card's number as its index in the list: for
    // example, builtIn[0] is suggestionText(0).
    for (int card = 0; card < suggestionCount; ++card)
        builtIn << suggestionText(card);
    return builtIn;
}

} // namespace velarine
