// The deck file parser from bytes to cards or a refusal. A deck it takes
// keeps every limit of the format and, written back out or as its text in
// UTF-8, reads back the same; a refusal names a line of the file in a short
// sentence that can be shown as it is.
#include "promise.h"

#include "game/deck_format.h"

#include <algorithm>

using namespace velarine;
using velarine::fuzzing::promise;

namespace {

using namespace deckLimits;

// Tab is the only control character let through. isValidUtf16 also refuses a lone surrogate, which
// a check of each character's category alone would let pass.
bool showable(QStringView text)
{
    for (QChar c : text) {
        if (c.category() == QChar::Other_Control && c != QLatin1Char('\t'))
            return false;
    }
    return text.isValidUtf16();
}

void checkCardText(const QString &text)
{
    promise(!text.isEmpty() && text == text.trimmed(), "a card's text is not blank, nor has blanks around it");
    promise(!text.startsWith(QLatin1Char('#')), "a comment is no card");
    promise(showable(text), "a card holds text that can be shown: no control character other than the tab");
    // The length is counted in code points through toUcs4, so 500 characters outside the Basic
    // Multilingual Plane pass even though they take 1000 UTF-16 units.
    promise(text.toUcs4().size() <= cardCharacters, "a card has at most 500 characters");
}

void checkLimits(const DeckFile &deck)
{
    const qsizetype games = deck.gameCards.size();
    const qsizetype suggestions = deck.suggestionCards.size();
    promise(games + suggestions > 0, "a deck holds cards");
    // Each kind is checked on its own: a deck of 12 game cards and no suggestion cards passes,
    // while one of 5 game cards fails whatever else it holds.
    promise(games == 0 || (games >= fewestGameCards && games <= mostCardsOfAKind), "none or 10 to 1000 game cards");
    promise(suggestions == 0 || (suggestions >= fewestSuggestionCards && suggestions <= mostCardsOfAKind),
            "none or 2 to 1000 suggestion cards");
    for (const GameCard &card : deck.gameCards) {
        checkCardText(card.text);
        promise(card.seconds == 0 || (card.seconds >= shortestTime && card.seconds <= longestTime),
                "a timed card's time is 0:05 to 59:59");
        // Level 0 stands for no level, and levels count from 1, so a card may name any level up to
        // the deck's count of levels.
        promise(card.level >= 0 && card.level <= deck.levels.size(), "a card's level is one of the deck's, or none");
    }
    promise(deck.levels.size() <= mostLevels, "a deck has at most 8 levels");
    for (qsizetype level = 0; level < deck.levels.size(); ++level) {
        const QString &name = deck.levels[level];
        promise(!name.isEmpty() && name == name.simplified(), "a level's name is not blank, and its blanks are single");
        promise(showable(name) && name.toUcs4().size() <= levelNameCharacters, "a level's name is short and showable");
        // Level names are indexed from 0, but cards count levels from 1, so the name at index i is
        // matched against cards whose level is i + 1.
        promise(std::any_of(deck.gameCards.begin(), deck.gameCards.end(),
                            [&](const GameCard &card) { return card.level == level + 1; }),
                "every level holds a card");
        // Each name is compared only with those before it, without regard to case, so at most 28
        // comparisons are made for 8 levels.
        for (qsizetype earlier = 0; earlier < level; ++earlier)
            promise(deck.levels[earlier].compare(name, Qt::CaseInsensitive) != 0, "no level is named twice");
    }
    for (const QString &card : deck.suggestionCards)
        checkCardText(card);
}

// The refusal goes into a message box and onto the terminal after "line N: ".
void checkProblem(const DeckProblem &problem, QByteArrayView bytes)
{
    // A file holding one LF has lines up to 2, since the last line needs no LF of its own; a line
    // of 0 passes too.
    promise(problem.line >= 0 && problem.line <= bytes.count('\n') + 1, "the line is one of the file's");
    promise(!problem.what.isEmpty() && problem.what.at(0).isLower() && !problem.what.endsWith(QLatin1Char('.')),
            "a refusal starts in lower case and has no full stop");
    promise(showable(problem.what), "a refusal can be shown as it is: no control character, valid text");
    // The size is counted in UTF-16 units of the refusal, not in bytes of the file.
    promise(problem.what.size() <= 200, "a refusal is short, however long the line it quotes");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    const DeckParse parsed = parseDeck(bytes);
    if (const auto *problem = std::get_if<DeckProblem>(&parsed)) {
        checkProblem(*problem, bytes);
        return 0;
    }
    // The size is checked only after the deck is taken, so any larger file has to have been
    // refused.
    promise(size <= std::size_t(fileBytes), "a deck file is at most 1 MiB");
    checkLimits(std::get<DeckFile>(parsed));
    // The whole parse result is compared, so the written deck must also be taken, not only give
    // the same cards.
    promise(parseDeck(writeDeck(std::get<DeckFile>(parsed))) == parsed, "a deck written out reads back the same");
    promise(parseDeck(utf8DeckText(bytes)) == parsed,
            "a deck's text in UTF-8, as the deck editor gets it, reads the same");
    return 0;
}
