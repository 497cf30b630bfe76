#include "deck_text.h"

#include "card_texts.h"
#include "deck_format.h"
#include "suggestion_texts.h"

#include <QCoreApplication>

namespace velarine {

namespace {

// The deck's limits, as the help and the template state them.
QString withDeckFacts(const QString &text)
{
    using namespace deckLimits;
    return text.arg(fewestGameCards).arg(mostCardsOfAKind).arg(fewestSuggestionCards).arg(mostCardsOfAKind);
}

} // namespace

QByteArray builtInDeckText()
{
    //: The comment at the head of velarine --deck-template: every line starts with "# ".
    //: A deck holds %1 to %2 game cards and %3 to %4 suggestion cards.
    return withDeckFacts(QCoreApplication::translate(
                             "CommandLine",
                             "# The cards of Velarine, as a deck file: change them, add your own, save\n"
                             "# the file as, say, ours.velarine and open it with Velarine, or drop it on\n"
                             "# its window. One card a line; lines that start with # are comments. A game\n"
                             "# card that ends in a time, such as {3:00} or {0:30}, is timed. A deck holds\n"
                             "# %1 to %2 game cards, or none, and %3 to %4 suggestion cards, or none.\n"))
               .toUtf8()
           + '\n' + writeDeck({builtInGameCards(), builtInSuggestions()});
}

QByteArray deckInUseText(const DeckFile &inUse, const QByteArray &lastRead)
{
    if (!lastRead.isEmpty()) {
        const DeckParse parsed = parseDeck(lastRead);
        if (const auto *deck = std::get_if<DeckFile>(&parsed); deck && *deck == inUse)
            return utf8DeckText(lastRead);
    }
    if (inUse == DeckFile{builtInGameCards(), builtInSuggestions()})
        return builtInDeckText();
    return writeDeck(inUse);
}

} // namespace velarine
