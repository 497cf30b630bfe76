#include "game_table.h"

#include "game/card_texts.h"
#include "game/suggestion_deck.h"
#include "game/suggestion_texts.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <map>

using namespace velarine;
using namespace velarine::testing;

namespace {

QList<int> drawRound(SuggestionDeck &deck, int size)
{
    QList<int> round;
    for (int i = 0; i < size; ++i)
        round << deck.next();
    return round;
}

bool isEveryCardOnce(QList<int> round, int size)
{
    std::sort(round.begin(), round.end());
    for (int card = 0; card < size; ++card) {
        if (round.value(card, -1) != card)
            return false;
    }
    return round.size() == size;
}

} // namespace

class TestSuggestionDeck : public QObject {
    Q_OBJECT

private slots:
    void theCardsAreManyDistinctAndShort()
    {
        QVERIFY(suggestionCount >= 30);
        QSet<QString> texts;
        for (int card = 0; card < suggestionCount; ++card) {
            const QString text = suggestionText(card);
            QVERIFY2(text.size() >= 20 && text.size() <= 100, qPrintable(text));
            QCOMPARE(text, text.simplified()); // one paragraph, no stray blanks or line breaks
            QVERIFY2(text.endsWith(QLatin1Char('.')), qPrintable(text));
            texts.insert(text);
        }
        QCOMPARE(texts.size(), suggestionCount);
        for (int card = 1; card <= cardCount; ++card)
            QVERIFY2(!texts.contains(cardText(card)), "a game card is told by its text alone");
    }

    void everyCardComesOnceBeforeAnyComesAgain()
    {
        ScriptedRandom random;
        SuggestionDeck deck(random, suggestionCount);
        int previous = -1;
        for (int roundNumber = 0; roundNumber < 20; ++roundNumber) {
            const QList<int> round = drawRound(deck, suggestionCount);
            QVERIFY2(isEveryCardOnce(round, suggestionCount), qPrintable(QStringLiteral("round %1").arg(roundNumber)));
            QVERIFY2(round.first() != previous, "the last card of a round never opens the next");
            previous = round.last();
        }
        QCOMPARE(random.reseeds, 0);
    }

    void theFirstCardNeedsNoShuffle()
    {
        ScriptedRandom random;
        SuggestionDeck deck(random, 3);
        random.script = {0.0, 0.0};
        QCOMPARE(deck.next(), 1); // dealt on the spot: 0 1 2 -> 2 1 0 -> 1 2 0
        QCOMPARE(random.draws, 2);
    }

    void aShuffleDealsANewRoundAtOnce()
    {
        ScriptedRandom random;
        SuggestionDeck deck(random, suggestionCount);
        drawRound(deck, 7);
        const int lastShown = deck.next();
        deck.shuffle();
        const QList<int> round = drawRound(deck, suggestionCount);
        QVERIFY(isEveryCardOnce(round, suggestionCount));
        QVERIFY(round.first() != lastShown);
    }

    // Fisher-Yates with a scripted source: 0 1 2 becomes 2 0 1; that order
    // would open with the card just shown, so the first card trades places
    // with one of the others, picked by the next number.
    void anOrderThatWouldRepeatTheLastCardMovesItAway()
    {
        ScriptedRandom random;
        SuggestionDeck deck(random, 3);
        random.script = {0.9, 0.9}; // first round: 0 1 2 unchanged
        QCOMPARE(drawRound(deck, 3), (QList<int>{0, 1, 2}));
        random.script = {0.0, 0.0}; // 0 1 2 -> 2 1 0 -> 1 2 0: no clash with 2
        QCOMPARE(drawRound(deck, 3), (QList<int>{1, 2, 0}));
        random.script = {0.0, 0.9, 0.2}; // 1 2 0 -> 0 2 1 opens with 0: trades with position 1
        QCOMPARE(drawRound(deck, 3), (QList<int>{2, 0, 1}));
        QCOMPARE(random.draws, 7);
    }

    // Every order is equally likely, bar those that would repeat the card
    // just shown; a plain count over many fixed-seed deals shows it.
    void everyAllowedOrderIsEquallyLikely_data()
    {
        QTest::addColumn<bool>("afterACard");
        QTest::newRow("first deal") << false;
        QTest::newRow("after a card was shown") << true;
    }

    void everyAllowedOrderIsEquallyLikely()
    {
        QFETCH(bool, afterACard);
        constexpr int size = 4;
        constexpr int deals = 48'000;
        ScriptedRandom random;
        std::map<QList<int>, int> seen;
        for (int i = 0; i < deals; ++i) {
            SuggestionDeck deck(random, size);
            int shown = -1;
            if (afterACard) { // pin the card shown to 0: deal until it comes first
                do {
                    deck.shuffle();
                    shown = deck.next();
                } while (shown != 0);
            }
            deck.shuffle();
            ++seen[drawRound(deck, size)];
        }
        const int orders = afterACard ? 18 : 24; // 4! less the 3! that open with card 0
        QCOMPARE(int(seen.size()), orders);
        const double expected = double(deals) / orders;
        double chiSquare = 0;
        for (const auto &[order, count] : seen) {
            QVERIFY(!afterACard || order.first() != 0);
            chiSquare += (count - expected) * (count - expected) / expected;
        }
        const double limit = afterACard ? 40.8 : 49.7; // p = 0.001 for 17 and 23 degrees of freedom
        QVERIFY2(chiSquare < limit, qPrintable(QStringLiteral("chi-square %1").arg(chiSquare)));
    }
};

QTEST_GUILESS_MAIN(TestSuggestionDeck)
#include "tst_suggestion_deck.moc"
