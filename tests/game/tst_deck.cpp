#include "game_table.h"

#include "game/deck.h"

#include <QTest>

#include <array>
#include <cmath>

using namespace velarine;
using namespace velarine::testing;

class TestDeck : public QObject {
    Q_OBJECT

private slots:
    void randomCardNumberCoversOneToTen_data()
    {
        QTest::addColumn<double>("u");
        QTest::addColumn<int>("card");
        QTest::newRow("zero") << 0.0 << 1;
        QTest::newRow("just below a tenth") << 0.0999 << 1;
        QTest::newRow("a tenth") << 0.1 << 2;
        QTest::newRow("middle") << 0.55 << 6;
        QTest::newRow("just below one") << std::nextafter(1.0, 0.0) << 10;
        // A source that breaks its promise still deals valid cards, without
        // an out-of-range conversion on the way.
        QTest::newRow("broken: one") << 1.0 << 10;
        QTest::newRow("broken: huge") << 1e12 << 10;
        QTest::newRow("broken: negative") << -1e12 << 1;
    }

    void randomCardNumberCoversOneToTen()
    {
        QFETCH(double, u);
        ScriptedRandom random;
        random.script = {u};
        QTEST(int(randomCardNumber(random, cardCount)), "card");
    }

    void eachPositionDrawsAgainUntilItsCardIsNew()
    {
        const auto u = [](int card) { return (card - 1) / 10.0 + 0.05; };
        ScriptedRandom random;
        random.script = {u(4),              // d1
                         u(4), u(4),  u(9), // d2: two repeats of d1
                         u(9), u(1),        // d3
                         u(2),              // d4
                         u(4), u(3),        // d5
                         u(5), u(6),  u(7), // d6 to d8
                         u(7), u(10),       // d9
                         u(1), u(8)};       // d10: the only card left, after one more repeat
        Deck deck{};
        fillDeck(deck, random, cardCount);
        QCOMPARE(deck, (Deck{0, 4, 9, 1, 2, 3, 5, 6, 7, 10, 8}));
        QCOMPARE(random.draws, 16);
        QVERIFY(random.script.isEmpty());
    }

    // Position x card counts over many clock-seeded shuffles, as the game deals
    // them, against a chi-square bound that a fair shuffle exceeds about once
    // in a hundred thousand runs; with an own deck of 25 cards too, where each
    // deal also takes ten different cards.
    void theRealShuffleIsUniform_data()
    {
        QTest::addColumn<int>("poolSize");
        QTest::addColumn<int>("shuffles");
        QTest::addColumn<double>("bound");
        // 90 degrees of freedom: mean 90, and P(chi-square > 165) is about 1e-5.
        QTest::newRow("the built-in ten") << cardCount << 20000 << 165.0;
        // 240 degrees of freedom: mean 240, and P(chi-square > 345) is about 1e-5.
        QTest::newRow("an own deck of 25") << 25 << 25000 << 345.0;
    }

    void theRealShuffleIsUniform()
    {
        QFETCH(int, poolSize);
        QFETCH(int, shuffles);
        QFETCH(double, bound);
        const double expected = shuffles / double(poolSize);
        QList<std::array<int, cardCount + 1>> counts(poolSize + 1); // counts[card][position]
        ClockSeededRandom random;
        Deck deck{};
        for (int i = 0; i < shuffles; ++i) {
            random.reseedFromTimeOfDay();
            fillDeck(deck, random, poolSize);
            QList<bool> dealt(poolSize + 1);
            for (int position = 1; position <= cardCount; ++position) {
                const int card = deck[position];
                QVERIFY2(card >= 1 && card <= poolSize && !dealt[card], "each card of the pool at most once");
                dealt[card] = true;
                ++counts[card][position];
            }
        }
        double chiSquare = 0;
        for (int card = 1; card <= poolSize; ++card) {
            for (int position = 1; position <= cardCount; ++position) {
                const double diff = counts[card][position] - expected;
                chiSquare += diff * diff / expected;
            }
        }
        QVERIFY2(chiSquare < bound, qPrintable(QString::number(chiSquare)));
    }

    // Card numbers spread over the whole pool: Int(u * 25 + 1).
    void aRandomCardNumberCoversTheWholePool()
    {
        ScriptedRandom random;
        random.script = {0.0, 0.04, 0.5, std::nextafter(1.0, 0.0)};
        QList<int> cards;
        for (int i = 0; i < 4; ++i)
            cards << randomCardNumber(random, 25);
        QCOMPARE(cards, (QList<int>{1, 2, 13, 25}));
    }
};

QTEST_GUILESS_MAIN(TestDeck)
#include "tst_deck.moc"
