#include "chi_square.h"
#include "player_moves.h"

#include <QMap>
#include <QSet>
#include <QTest>

using namespace velarine;
using namespace velarine::testing;
using E = Element;

namespace {

// The level of the card on the card panel, by its name's start.
QString levelOf(const QString &card) { return card.section(QLatin1Char(' '), 0, 0); }

QStringList dealtCards(const GameTable &table)
{
    QStringList cards;
    for (int position = 1; position <= cardCount; ++position)
        cards << table.state.pool[table.state.deal.cardAt(position)];
    return cards;
}

} // namespace

class TestLevels : public QObject {
    Q_OBJECT

private slots:
    void theLevelsSubmenuShowsTheDecksLevels()
    {
        GameTable table;
        QVERIFY(table.elements.levels.isEmpty());
        table.handlers.useDeck(deckFile(levelLines("gentle", 5) + levelLines("warm", 5) + levelLines("hot", 5)));
        QCOMPARE(table.elements.levels, (QStringList{"gentle", "warm", "hot"}));
        QCOMPARE(table.state.levelsChosen, (QList<bool>{true, true, true}));
        table.handlers.useDeck(deckFile("[suggestion cards]\nIdea 1\nIdea 2\n")); // game cards as they were
        QCOMPARE(table.elements.levels, (QStringList{"gentle", "warm", "hot"}));
        table.handlers.useDeck(deckFile(ownCards(12)));
        QVERIFY(table.elements.levels.isEmpty());
        QVERIFY(table.state.levelsChosen.isEmpty());
    }

    // Over many deals, every card of the chosen levels and of no level comes
    // as often as every other, and none of a level left out ever does.
    void aDealTakesTheChosenLevelsAlone()
    {
        GameTable table;
        table.handlers.useDeck(deckFile("[game cards]\n" + numberedLines("none", 4) + levelLines("gentle", 8)
                                        + levelLines("warm", 8) + levelLines("hot", 8)));
        table.handlers.onLevelChosen(2, false);
        QMap<QString, int> perCard;
        QMap<QString, int> perLevel;
        const int deals = 3000;
        for (int deal = 0; deal < deals; ++deal) {
            table.handlers.onShuffleClick();
            for (const QString &card : dealtCards(table)) {
                ++perCard[card];
                ++perLevel[levelOf(card)];
            }
        }
        QVERIFY(table.elements.messages.isEmpty());
        QCOMPARE(perCard.size(), 4 + 8 + 8);
        QVERIFY(!perLevel.contains(QStringLiteral("warm")));
        // 19 degrees of freedom: 43.8 is exceeded by chance once in a thousand runs.
        QVERIFY2(chiSquare(perCard) < 43.8, qPrintable(QString::number(chiSquare(perCard))));
        perLevel.remove(QStringLiteral("none"));                                                // four cards, not eight
        QVERIFY2(chiSquare(perLevel) < 10.8, qPrintable(QString::number(chiSquare(perLevel)))); // 1 degree
    }

    void aDealWithFewerThanTenCardsToTakeIsRefused_data()
    {
        QTest::addColumn<QList<int>>("leftOut");
        QTest::addColumn<int>("cards");
        QTest::newRow("one level of five left") << QList<int>{1, 2} << 7;
        QTest::newRow("only the cards of no level") << QList<int>{1, 2, 3} << 2;
        QTest::newRow("one card") << QList<int>{} << 1;
    }
    void aDealWithFewerThanTenCardsToTakeIsRefused()
    {
        QFETCH(QList<int>, leftOut);
        QFETCH(int, cards);
        GameTable table;
        if (cards == 1) {
            table.handlers.useDeck(deckFile(levelLines("one", 1) + levelLines("many", 10)));
            leftOut = {2};
        } else {
            table.handlers.useDeck(
                deckFile("Card 1\nCard 2\n" + levelLines("gentle", 5) + levelLines("warm", 5) + levelLines("hot", 5)));
        }
        shuffle(table, someOrder);
        drawCards(table, cardCount + 1); // a whole game of the built-in cards
        const Deck before = table.state.deal.order();
        const QList<Element> shown = table.elements.visibleElements();
        for (int left : leftOut)
            table.handlers.onLevelChosen(left, false);

        table.handlers.onShuffleClick();
        QCOMPARE(table.elements.messages.size(), 2);
        QCOMPARE(table.elements.messages.last(),
                 QStringLiteral("The checked levels hold only %1 %2, with the cards of no level.\r\r"
                                "A game needs 10: check more levels in the Card Set menu.")
                     .arg(cards)
                     .arg(cards == 1 ? "card" : "cards"));
        QCOMPARE(table.state.deal.order(), before);
        QCOMPARE(table.elements.visibleElements(), shown);
        QCOMPARE(table.state.deal.drawCounter(), Deal::finishedCounter);

        for (int left : leftOut) // chosen again: the deal comes
            table.handlers.onLevelChosen(left, true);
        table.handlers.onShuffleClick();
        QCOMPARE(table.elements.messages.size(), 2);
        QCOMPARE(table.state.deal.drawCounter(), 0);
    }

    // A deck opened during a game waits for the next shuffle; the refusal
    // counts the waiting deck's levels, not the cards on the table, and the
    // deck still waits after it.
    void theRefusalCountsTheDeckThatWaits()
    {
        GameTable table;
        shuffle(table, someOrder);
        drawCards(table, 3); // a game of the built-in cards under way
        table.handlers.useDeck(deckFile(levelLines("gentle", 5) + levelLines("warm", 5)));
        table.handlers.onLevelChosen(2, false);
        drawCards(table, cardCount - 3 + 1); // to the closing message

        table.handlers.onShuffleClick();
        QCOMPARE(table.elements.messages.size(), 2);
        QVERIFY(table.elements.messages.last().startsWith(QStringLiteral("The checked levels hold only 5 cards")));
        QVERIFY(table.state.nextPool.has_value());

        table.handlers.onLevelChosen(2, true);
        table.handlers.onShuffleClick();
        QCOMPARE(table.elements.messages.size(), 2);
        QVERIFY(!table.state.nextPool.has_value());
        for (const QString &card : dealtCards(table))
            QVERIFY2(card.startsWith(QStringLiteral("gentle")) || card.startsWith(QStringLiteral("warm")),
                     qPrintable(card));
    }

    // "Warm Up Slowly": the first level's cards first, each level's cards in
    // a shuffled order of their own; cards of no level before all levels.
    void warmingUpDealsLevelByLevel()
    {
        GameTable table;
        table.handlers.useDeck(deckFile("[game cards]\nnone 1\n" + levelLines("gentle", 4) + levelLines("warm", 4)
                                        + levelLines("hot", 4)));
        table.handlers.onWarmUpChosen(true);
        QSet<QString> firstCards;
        for (int deal = 0; deal < 200; ++deal) {
            table.handlers.onShuffleClick();
            int lastLevel = 0;
            for (int position = 1; position <= cardCount; ++position) {
                const int cardLevel = table.state.pool.card(table.state.deal.cardAt(position)).level;
                QVERIFY(cardLevel >= lastLevel);
                lastLevel = cardLevel;
            }
            const GameCard &first = table.state.pool.card(table.state.deal.cardAt(1));
            if (first.level == 1)
                firstCards.insert(first.text);
        }
        QCOMPARE(firstCards.size(), 4); // each gentle card opens some evening

        table.handlers.onWarmUpChosen(false);
        bool mixed = false;
        for (int deal = 0; deal < 50 && !mixed; ++deal) {
            table.handlers.onShuffleClick();
            for (int position = 2; position <= cardCount; ++position) {
                mixed = mixed
                        || table.state.pool.card(table.state.deal.cardAt(position)).level
                               < table.state.pool.card(table.state.deal.cardAt(position - 1)).level;
            }
        }
        QVERIFY2(mixed, "without Warm Up Slowly the levels come in any order");
    }

    // A choice made in a game is for the next deal; a pass in this game keeps
    // to the levels this deal was made from.
    void aPassTakesASpareCardOfTheDealsLevels()
    {
        GameTable table;
        table.handlers.useDeck(deckFile(levelLines("gentle", 10) + levelLines("hot", 6)));
        table.handlers.onLevelChosen(2, false);
        table.handlers.onShuffleClick();
        drawCards(table, 1);
        table.handlers.onLevelChosen(2, true);
        for (int pass = 0; pass < 3; ++pass) {
            table.handlers.onPassCardChosen();
            QCOMPARE(levelOf(table.elements.text(E::cardPanel)), QStringLiteral("gentle"));
        }
        QCOMPARE(table.state.deal.size(), cardCount - 3);
    }

    // Under "Warm Up Slowly" a pass keeps the levels in their order: the
    // spare is of the passed card's level, and with none of it left the game
    // is one card shorter rather than given a card of another level.
    void underWarmUpAPassKeepsTheLevelsInOrder()
    {
        GameTable table;
        table.handlers.useDeck(deckFile(levelLines("gentle", 5) + levelLines("hot", 8)));
        table.handlers.onWarmUpChosen(true);
        shuffle(table, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 13); // the five gentle cards, then five of the eight hot ones
        drawCards(table, 3);
        table.handlers.onPassCardChosen(); // gentle, and no gentle card left to take its place
        QCOMPARE(levelOf(table.elements.text(E::cardPanel)), QStringLiteral("gentle"));
        QCOMPARE(table.state.deal.size(), cardCount - 1);
        drawCards(table, 3);               // the last gentle card, then the first hot ones
        table.handlers.onPassCardChosen(); // hot: three hot spares
        QCOMPARE(levelOf(table.elements.text(E::cardPanel)), QStringLiteral("hot"));
        QCOMPARE(table.state.deal.size(), cardCount - 1);
        QStringList levels;
        for (int position = 1; position <= table.state.deal.size(); ++position)
            levels << levelOf(table.state.pool[table.state.deal.cardAt(position)]);
        QCOMPARE(levels.join(' '), QStringLiteral("gentle gentle gentle gentle hot hot hot hot hot"));
    }

    // Choices live as long as the program: New Game keeps them.
    void newGameKeepsTheChoices()
    {
        GameTable table;
        table.handlers.useDeck(deckFile(levelLines("gentle", 10) + levelLines("hot", 6)));
        table.handlers.onLevelChosen(2, false);
        table.handlers.onWarmUpChosen(true);
        table.handlers.onNewGameChosen();
        QCOMPARE(table.state.levelsChosen, (QList<bool>{true, false}));
        QVERIFY(table.state.warmUp);
    }
};

QTEST_GUILESS_MAIN(TestLevels)
#include "tst_levels.moc"
