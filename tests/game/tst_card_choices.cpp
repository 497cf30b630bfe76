#include "chi_square.h"
#include "player_moves.h"

#include "game/agreed_cards.h"
#include "game/texts.h"

#include <QMap>
#include <QSet>
#include <QTest>

using namespace velarine;
using namespace velarine::testing;
using E = Element;

namespace {

QSet<qint16> cards(std::initializer_list<int> numbers)
{
    QSet<qint16> set;
    for (int number : numbers)
        set.insert(static_cast<qint16>(number));
    return set;
}

// The card numbers of the game on the table, passed ones included.
QList<qint16> cardsOfTheGame(const GameTable &table)
{
    QList<qint16> numbers = table.state.deal.passed();
    for (int position = 1; position <= table.state.deal.size(); ++position)
        numbers << table.state.deal.cardAt(position);
    return numbers;
}

// Clicks the heart until the closing message comes; the texts shown on the way.
QStringList playToTheEnd(GameTable &table)
{
    QStringList shown;
    const qsizetype messages = table.elements.messages.size();
    for (int click = 0; click <= cardCount && table.elements.messages.size() == messages; ++click) {
        drawCards(table, 1);
        if (table.elements.messages.size() == messages)
            shown << table.elements.text(E::cardPanel);
    }
    return shown;
}

QString closingOfAGameOf(int count)
{
    const QString lines =
        QStringLiteral("\r\rI hope it has ignited that spark in you!\rUse me often to keep the Love fires burning!");
    return (count == 1 ? QStringLiteral("Congratulations, you have shared the one card of this game!")
                       : QStringLiteral("Congratulations, you have shared all %1 cards of this game!").arg(count))
           + lines;
}

} // namespace

class TestCardChoices : public QObject {
    Q_OBJECT

private slots:
    // Every pair of answers for the built-in first card, the other nine
    // wanted by both: the first card is in the game exactly when neither
    // partner said No and at least one said Yes.
    void aCardComesWhenNeitherSaidNoAndOneSaidYes_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("comes");
        const char *names[] = {"yes", "maybe", "no"};
        for (int first = 0; first < 3; ++first) {
            for (int second = 0; second < 3; ++second) {
                const bool comes = first != 2 && second != 2 && (first == 0 || second == 0);
                QTest::addRow("%s and %s", names[first], names[second]) << first << second << comes;
            }
        }
    }
    void aCardComesWhenNeitherSaidNoAndOneSaidYes()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(bool, comes);
        QList<Answer> firstAnswers(cardCount, Answer::yes);
        QList<Answer> secondAnswers(cardCount, Answer::maybe);
        firstAnswers[0] = Answer(first);
        secondAnswers[0] = Answer(second);
        GameTable table;
        table.handlers.onCardsChosenTogether(agreedCards(firstAnswers, secondAnswers));
        table.handlers.onShuffleClick();
        QVERIFY(table.elements.messages.isEmpty());
        QCOMPARE(table.state.deal.size(), comes ? cardCount : cardCount - 1);
        QCOMPARE(cardsOfTheGame(table).contains(1), comes);
    }

    // The answers go card by card in the pool's order, numbered from 1.
    void theAgreedCardsAreNumberedInThePoolsOrder()
    {
        using enum Answer;
        QCOMPARE(agreedCards({no, yes, maybe, yes, maybe}, {yes, maybe, maybe, yes, no}), cards({2, 4}));
        QCOMPARE(agreedCards({yes, yes}, {yes}), cards({1})); // a card either list lacks is left out
    }

    // A deck of six cards of no level, twelve gentle and twelve hot, with
    // hot left out: of the twenty cards both want, twelve are in the levels
    // dealt from. Over many games, with a pass in each, no other card ever
    // comes, and each of the twelve comes as often as every other.
    void overManyGamesOnlyTheAgreedCardsComeEachAsOften()
    {
        GameTable table;
        table.handlers.useDeck(
            deckFile("[game cards]\n" + numberedLines("none", 6) + levelLines("gentle", 12) + levelLines("hot", 12)));
        table.handlers.onLevelChosen(2, false);
        QSet<qint16> agreed;
        for (int card = 1; card <= 30; ++card) {
            if (card % 3 != 0)
                agreed.insert(static_cast<qint16>(card));
        }
        table.handlers.onCardsChosenTogether(agreed);
        const QSet<qint16> playable = cards({1, 2, 4, 5, 7, 8, 10, 11, 13, 14, 16, 17});

        QMap<QString, int> perCard;
        const int games = 3000;
        for (int game = 0; game < games; ++game) {
            table.handlers.onShuffleClick();
            for (int position = 1; position <= cardCount; ++position)
                ++perCard[QString::number(table.state.deal.cardAt(position))];
            drawCards(table, 1 + game % cardCount);
            table.handlers.onPassCardChosen();
            table.handlers.onPassCardChosen();
            table.handlers.onPassCardChosen(); // two spares, then the game is one card shorter
            for (const qint16 card : cardsOfTheGame(table))
                QVERIFY2(playable.contains(card), qPrintable(QString::number(card)));
            QCOMPARE(table.state.deal.size(), cardCount - 1);
            drawCards(table, cardCount + 1); // to the closing message
        }
        QCOMPARE(perCard.size(), playable.size());
        // 11 degrees of freedom: 31.3 is exceeded by chance once in a thousand runs.
        QVERIFY2(chiSquare(perCard) < 31.3, qPrintable(QString::number(chiSquare(perCard))));
    }

    // Fewer than ten cards for both: a game of as many, each of them once,
    // and the closing message after the last, as when passes shorten a game.
    void fewerThanTenCardsMakeAShorterGame_data()
    {
        QTest::addColumn<QList<int>>("agreed");
        QTest::newRow("one card") << QList<int>{6};
        QTest::newRow("three cards") << QList<int>{2, 5, 9};
        QTest::newRow("nine cards") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 10};
    }
    void fewerThanTenCardsMakeAShorterGame()
    {
        QFETCH(QList<int>, agreed);
        GameTable table;
        QSet<qint16> set;
        QSet<QString> texts;
        for (int card : agreed) {
            set.insert(static_cast<qint16>(card));
            texts.insert(table.state.pool[card]);
        }
        table.handlers.onCardsChosenTogether(set);
        table.handlers.onShuffleClick();
        QVERIFY(table.elements.messages.isEmpty());
        const QStringList shown = playToTheEnd(table);
        QCOMPARE(QSet<QString>(shown.begin(), shown.end()), texts);
        QCOMPARE(shown.size(), agreed.size());
        QCOMPARE(table.elements.messages, QStringList{closingOfAGameOf(int(agreed.size()))});
        QCOMPARE(table.state.deal.drawCounter(), Deal::finishedCounter);
    }

    // With no card for both, or none in the checked levels, the shuffle says
    // so and deals nothing: the game before stays as it was.
    void noCardForBothIsRefusedAtTheShuffle_data()
    {
        QTest::addColumn<QList<int>>("agreed");
        QTest::addColumn<bool>("hotLeftOut");
        QTest::addColumn<QString>("message");
        QTest::newRow("none at all") << QList<int>{} << false << texts::noCardForBoth();
        QTest::newRow("none in the checked levels") << QList<int>{12, 14} << true << texts::noCardForBothInLevels();
    }
    void noCardForBothIsRefusedAtTheShuffle()
    {
        QFETCH(QList<int>, agreed);
        QFETCH(bool, hotLeftOut);
        QFETCH(QString, message);
        GameTable table;
        table.handlers.useDeck(deckFile(levelLines("gentle", 10) + levelLines("hot", 5)));
        shuffle(table, someOrder, 15);
        drawCards(table, cardCount + 1); // a whole game
        const Deck before = table.state.deal.order();
        const QList<Element> shown = table.elements.visibleElements();
        QSet<qint16> set;
        for (int card : agreed)
            set.insert(static_cast<qint16>(card));
        table.handlers.onCardsChosenTogether(set);
        if (hotLeftOut)
            table.handlers.onLevelChosen(2, false);

        table.handlers.onShuffleClick();
        QCOMPARE(table.elements.messages.size(), 2);
        QCOMPARE(table.elements.messages.last(), message);
        QCOMPARE(table.state.deal.order(), before);
        QCOMPARE(table.elements.visibleElements(), shown);
        QCOMPARE(table.state.deal.drawCounter(), Deal::finishedCounter);

        table.handlers.onForgetChoicesChosen(); // the whole deck again
        table.handlers.onShuffleClick();
        QCOMPARE(table.elements.messages.size(), 2);
        QCOMPARE(table.state.deal.drawCounter(), 0);
    }

    // "Forget Our Choices" is there while choices stand, and goes back to
    // the whole deck.
    void forgettingBringsBackTheWholeDeck()
    {
        GameTable table;
        QVERIFY(!table.elements.forgetChoicesAvailable);
        table.handlers.onCardsChosenTogether(cards({3, 4}));
        QVERIFY(table.elements.forgetChoicesAvailable);
        table.handlers.onShuffleClick();
        QCOMPARE(table.state.deal.size(), 2);
        drawCards(table, 3);
        table.handlers.onForgetChoicesChosen();
        QVERIFY(!table.elements.forgetChoicesAvailable);
        table.handlers.onShuffleClick();
        QCOMPARE(table.state.deal.size(), cardCount);
        QCOMPARE(table.elements.messages.size(), 1); // the closing message alone
    }

    // A new deck's game cards forget the choices, which were for other
    // cards; the next shuffle of the game cards says so, once. A deck of
    // suggestion cards alone keeps them, and choices made for the new deck
    // need no word.
    void aNewDeckForgetsTheChoicesAndTheNextShuffleSaysSoOnce()
    {
        GameTable table;
        table.handlers.onCardsChosenTogether(cards({3, 4}));
        table.handlers.useDeck(deckFile("[suggestion cards]\nIdea 1\nIdea 2\n"));
        QVERIFY(table.elements.forgetChoicesAvailable);
        QCOMPARE(table.state.cardsAgreed, cards({3, 4}));

        table.handlers.useDeck(deckFile(ownCards(12)));
        QVERIFY(!table.elements.forgetChoicesAvailable);
        chooseSuggestionCards(table);
        table.handlers.onShuffleClick(); // the suggestion deck's shuffle: not a word of game cards
        chooseGameCards(table);
        QVERIFY(table.elements.messages.isEmpty());
        table.handlers.onShuffleClick();
        QCOMPARE(table.elements.messages, QStringList{texts::choicesForgotten()});
        QCOMPARE(table.state.deal.size(), cardCount);
        QVERIFY(table.state.pool[table.state.deal.cardAt(1)].startsWith(QStringLiteral("Own card")));
        table.handlers.onShuffleClick();
        QCOMPARE(table.elements.messages.size(), 1);

        table.handlers.onCardsChosenTogether(cards({1}));
        table.handlers.useDeck(deckFile(ownCards(11)));
        table.handlers.onCardsChosenTogether(cards({5, 6, 7}));
        table.handlers.onShuffleClick();
        QCOMPARE(table.elements.messages.size(), 1);
        QCOMPARE(table.state.deal.size(), 3);
    }

    // A round during a game is for the next deal: the game under way keeps
    // its cards, and a pass in it keeps to the choices it was dealt from.
    void aGameUnderWayKeepsItsCards()
    {
        GameTable table;
        table.handlers.useDeck(deckFile(ownCards(14)));
        table.handlers.onCardsChosenTogether(cards({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
        shuffle(table, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 12);
        drawCards(table, 2);
        const Deck before = table.state.deal.order();

        table.handlers.onCardsChosenTogether(cards({13, 14}));
        QCOMPARE(table.state.deal.order(), before);
        table.handlers.onPassCardChosen();
        table.handlers.onPassCardChosen();
        table.handlers.onPassCardChosen();
        const QList<qint16> played = cardsOfTheGame(table);
        QVERIFY(!played.contains(13) && !played.contains(14));
        QVERIFY(played.contains(11) && played.contains(12));
        QCOMPARE(table.state.deal.size(), cardCount - 1);

        table.handlers.onNewGameChosen(); // choices live as long as the program
        table.handlers.onShuffleClick();
        const QList<qint16> next = cardsOfTheGame(table);
        QCOMPARE(QSet<qint16>(next.begin(), next.end()), cards({13, 14}));
    }
};

QTEST_GUILESS_MAIN(TestCardChoices)
#include "tst_card_choices.moc"
