#pragma once

#include "deck_lines.h"
#include "fake_elements.h"

#include "game/deck_format.h"
#include "game/main_window_handlers.h"
#include "game/player_names.h"
#include "game/random_source.h"

#include <QList>

#include <random>

namespace velarine::testing {

// Plays back a scripted sequence of random numbers, then a fixed-seed stream.
class ScriptedRandom final : public RandomSource {
public:
    double next() override
    {
        ++draws;
        if (!script.isEmpty())
            return script.takeFirst();
        return static_cast<double>(m_fallback() >> 11) * 0x1.0p-53;
    }
    void reseedFromTimeOfDay() override { ++reseeds; }

    QList<double> script;
    int draws = 0;
    int reseeds = 0;

private:
    std::mt19937_64 m_fallback{20261213};
};

// Random numbers that deal exactly this order of the cards dealt from (the
// built-in ten, or poolSize) without a rejected draw.
inline QList<double> scriptForDeck(const QList<int> &order, int poolSize = cardCount)
{
    QList<double> script;
    for (int card : order)
        script << (card - 1 + 0.5) / poolSize;
    return script;
}

// The main window's game on in-memory elements, loaded as at start-up.
struct GameTable {
    GameTable()
    {
        elements.onTick = [this](Timer timer) { handlers.onTick(timer); };
        handlers.onLoad();
    }

    FakeElements elements;
    ScriptedRandom random;
    PlayerNames names;
    MainWindowHandlers handlers{elements, random, names};
    GameState &state = handlers.state;
};

// The cards of a deck file: its game cards are dealt from the next shuffle.
inline DeckFile deckFile(const QByteArray &file)
{
    const DeckParse parsed = parseDeck(file);
    if (const auto *problem = std::get_if<DeckProblem>(&parsed))
        qFatal("not a deck, line %d: %s", problem->line, qPrintable(problem->what));
    return std::get<DeckFile>(parsed);
}

// Lines "Own card 1" to "Own card n", for a deck file.
inline QByteArray ownCards(int count) { return numberedLines("Own card", count); }

// The number of the pool's first card with this text, or 0: which card the
// players see, for a pool whose texts differ.
inline int cardWithText(const CardPool &pool, const QString &text)
{
    for (int card = 1; card <= pool.size(); ++card) {
        if (pool[card] == text)
            return card;
    }
    return 0;
}

// The timed cards by what they ask for.
inline constexpr int thirtySeconds = 7;
inline constexpr int threeMinutes = 6;
inline constexpr int otherThreeMinutes = 10;

// Shuffles a deck that starts with these cards and reveals the first of them.
inline void dealAndDraw(GameTable &table, const QList<int> &firstCards)
{
    QList<int> order = firstCards;
    for (int card = 1; card <= cardCount; ++card) {
        if (!order.contains(card))
            order << card;
    }
    table.random.script = scriptForDeck(order);
    table.handlers.onShuffleClick();
    table.handlers.onGameHeartClick();
}

} // namespace velarine::testing
