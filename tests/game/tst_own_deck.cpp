#include "player_moves.h"

#include "game/card_texts.h"
#include "game/suggestion_texts.h"

#include <QSet>
#include <QTest>

using namespace velarine;
using namespace velarine::testing;
using E = Element;

namespace {

// The texts of the cards one deal reveals, one click each.
QStringList drawTheDeck(GameTable &table)
{
    QStringList texts;
    for (int position = 1; position <= cardCount; ++position) {
        drawCards(table, 1);
        texts << table.elements.text(E::cardPanel);
    }
    return texts;
}

QStringList builtInTexts(const QList<int> &cards)
{
    QStringList texts;
    for (int card : cards)
        texts << cardText(card);
    return texts;
}

// Whether every text is a card of the deck, and no card comes twice.
bool allOwnAndDifferent(const QStringList &texts, const DeckFile &deck)
{
    QSet<QString> own;
    for (const GameCard &card : deck.gameCards)
        own.insert(card.text);
    return QSet<QString>(texts.begin(), texts.end()).size() == texts.size()
           && std::all_of(texts.begin(), texts.end(), [&](const QString &text) { return own.contains(text); });
}

void clickSuggestionHeart(GameTable &table)
{
    table.handlers.onSuggestionHeartClick();
    table.elements.advance(200);
}

} // namespace

class TestOwnDeck : public QObject {
    Q_OBJECT

private slots:
    // Handed over before the first shuffle, mid-game, after the last card:
    // the cards on the table and the deal under way stay as they were; the
    // next shuffle deals ten different cards of the new deck.
    void aDeckTakesEffectAtTheNextShuffle_data()
    {
        QTest::addColumn<int>("drawnBefore");
        QTest::newRow("before the first shuffle") << -1;
        QTest::newRow("shuffled, no card drawn") << 0;
        QTest::newRow("mid-game") << 4;
        QTest::newRow("after the tenth card") << cardCount;
    }

    void aDeckTakesEffectAtTheNextShuffle()
    {
        QFETCH(int, drawnBefore);
        GameTable table;
        if (drawnBefore >= 0) {
            shuffle(table, someOrder);
            drawCards(table, drawnBefore);
        }
        const GameState before = table.state;
        const QString onShow = table.elements.text(E::cardPanel);
        const QList<Element> visible = table.elements.visibleElements();
        const DeckFile deck = deckFile(ownCards(25));

        table.handlers.useDeck(deck);
        QCOMPARE(table.state.deal.drawCounter(), before.deal.drawCounter());
        QCOMPARE(table.state.deal.order(), before.deal.order());
        QCOMPARE(table.state.pool, before.pool);
        QCOMPARE(table.elements.text(E::cardPanel), onShow);
        QCOMPARE(table.elements.visibleElements(), visible);
        QVERIFY(table.elements.messages.isEmpty());

        if (drawnBefore >= 0) { // the deal goes on to its end, with the cards it had
            QStringList rest;
            for (int position = drawnBefore + 1; position <= cardCount; ++position) {
                drawCards(table, 1);
                rest << table.elements.text(E::cardPanel);
            }
            QCOMPARE(rest, builtInTexts(someOrder.mid(drawnBefore)));
            table.handlers.onGameHeartClick(); // the closing message
        }
        table.random.script.clear();
        table.handlers.onShuffleClick();
        QCOMPARE(table.state.pool.size(), 25);
        QVERIFY(!table.state.nextPool);
        const QStringList dealt = drawTheDeck(table);
        QVERIFY2(allOwnAndDifferent(dealt, deck), qPrintable(dealt.join(QLatin1Char('|'))));
        QCOMPARE(table.state.deal.drawCounter(), Deal::finishedCounter);
    }

    // Refused mid-game, the shuffle leaves the deck waiting for the next one.
    void aRefusedShuffleDealsNothingNew()
    {
        GameTable table;
        shuffle(table);
        drawCards(table, 2);
        table.handlers.useDeck(deckFile(ownCards(12)));
        table.handlers.onShuffleClick();
        QCOMPARE(table.elements.messages.size(), 1);
        QCOMPARE(table.state.pool.size(), cardCount);
        QVERIFY(table.state.nextPool);
    }

    // The same random numbers deal the same order from any pool of ten.
    void anOwnDeckOfTenDealsAsTheBuiltInDeck()
    {
        const QList<int> order{4, 9, 1, 2, 3, 5, 6, 7, 10, 8};
        GameTable builtIn, own;
        own.handlers.useDeck(deckFile(ownCards(10)));
        shuffle(builtIn, order);
        shuffle(own, order);
        QCOMPARE(own.state.deal.order(), builtIn.state.deal.order());
        QCOMPARE(own.state.pool[own.state.deal.cardAt(1)], QStringLiteral("Own card 4"));
    }

    // Timed by the deck that is in use: the built-in thirty-second card's
    // text in an own deck without a time is an untimed card.
    void aCardIsTimedAsItsDeckSays_data()
    {
        QTest::addColumn<QByteArray>("firstCard");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("digits");
        QTest::newRow("{2:30}") << QByteArray("Massage {2:30}") << "shown"
                                << "2:30";
        QTest::newRow("{20:00}") << QByteArray("Long walk {20:00}") << "shown"
                                 << "20:00";
        QTest::newRow("untimed") << QByteArray("Smile") << "hidden"
                                 << "";
        QTest::newRow("a built-in timed text, untimed here") << cardText(thirtySeconds).toUtf8() << "hidden"
                                                             << "";
    }

    void aCardIsTimedAsItsDeckSays()
    {
        QFETCH(QByteArray, firstCard);
        GameTable table;
        table.handlers.useDeck(deckFile(firstCard + '\n' + ownCards(9)));
        dealAndDraw(table, {1});
        QTEST(table.elements.timerPanel(), "panel");
        if (table.elements.timerPanel() == QLatin1String("shown")) {
            const QString digits = table.elements.text(E::minutesLabel) + ':' + table.elements.text(E::secondsLabel);
            QTEST(digits, "digits");
        }
    }

    // A visit to the suggestion cards and back puts an own timed card back
    // with its full time, as it does a built-in one.
    void anOwnTimedCardComesBackFromTheSuggestionCards()
    {
        GameTable table;
        table.handlers.useDeck(deckFile("Massage {2:30}\n" + ownCards(9)));
        dealAndDraw(table, {1});
        table.handlers.onStartTimerClick();
        table.elements.advance(5000);
        chooseSuggestionCards(table);
        chooseGameCards(table);
        QCOMPARE(table.elements.timerPanel(), QStringLiteral("shown"));
        QCOMPARE(table.elements.text(E::minutesLabel) + ':' + table.elements.text(E::secondsLabel),
                 QStringLiteral("2:30"));
        QCOMPARE(table.state.countdown.secondsLeft, 150);
    }

    // The card on show stays; the next click shows the new cards, never the
    // same card twice running.
    void newSuggestionCardsComeAtOnce()
    {
        GameTable table;
        chooseSuggestionCards(table);
        clickSuggestionHeart(table);
        const QString builtInCard = table.elements.text(E::cardPanel);

        table.handlers.useDeck(deckFile("[suggestion cards]\nDance\nSing\n"));
        QCOMPARE(table.elements.text(E::cardPanel), builtInCard);
        QStringList shown;
        for (int click = 0; click < 8; ++click) {
            clickSuggestionHeart(table);
            shown << table.elements.text(E::cardPanel);
        }
        for (int click = 1; click < shown.size(); ++click)
            QVERIFY2(shown[click] != shown[click - 1], qPrintable(shown.join(QLatin1Char('|'))));
        QCOMPARE(QSet<QString>(shown.begin(), shown.end()), (QSet<QString>{"Dance", "Sing"}));

        table.handlers.useDeck(deckFile("[suggestion cards]\nHum\nDance\nSing\n"));
        clickSuggestionHeart(table);
        QVERIFY2(table.elements.text(E::cardPanel) != shown.last(), "the card on show does not come again at once");
    }

    void aDeckOfOneKindKeepsTheOther()
    {
        GameTable table;
        table.handlers.useDeck(deckFile("[suggestion cards]\nDance\nSing\n"));
        shuffle(table);
        QCOMPARE(drawTheDeck(table), builtInTexts(someOrder));

        table.handlers.useDeck(deckFile(ownCards(10)));
        chooseSuggestionCards(table);
        clickSuggestionHeart(table);
        QVERIFY(table.elements.text(E::cardPanel) == QLatin1String("Dance")
                || table.elements.text(E::cardPanel) == QLatin1String("Sing"));
        QVERIFY(!builtInSuggestions().contains(table.elements.text(E::cardPanel)));
    }
};

QTEST_GUILESS_MAIN(TestOwnDeck)
#include "tst_own_deck.moc"
