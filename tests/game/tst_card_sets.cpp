/*
 * Checks switching between the game cards and the suggestion cards on a simulated GameTable. It
 * covers what the suggestion set hides and shows, that the game comes back as it was left, how the
 * suggestion heart and its shuffle deal texts, and how the turn label, Choose Player Names and
 * press animations behave across a switch. Helpers in the anonymous namespace build common
 * starting positions and a Board snapshot. Tests take a Board before visiting the suggestion cards
 * and compare it with one taken after returning, adjusting only what a timed card is expected to
 * restore. Time advances only through advance, so countdowns and alarms are checked by stepping
 * known milliseconds.
 */
#include "player_moves.h"

#include "game/object_names.h"
#include "game/suggestion_texts.h"

#include <QSet>
#include <QTest>

#include <algorithm>

using namespace velarine;
using namespace velarine::testing;
using E = Element;

namespace {

// The window caption while the game cards show; one test sets it by hand so the table starts as
// the window opens.
const QString gameCaption = QStringLiteral("Velarine Version 3.0");
const QString suggestionCaption = QStringLiteral("Suggestion Cards");
const QString suggestionHeading = QStringLiteral("Suggestion Card");

// Decks that put a card of each kind at the front.
const QList<int> untimedFirst{3, 7, 1, 10, 6, 2, 9, 4, 8, 5};
// Card 6, a three-minute card, comes first.
const QList<int> threeMinutesFirst{6, 1, 2, 3, 4, 5, 7, 8, 9, 10};
// Card 7, the thirty-second card, comes first.
const QList<int> thirtySecondsFirst{7, 1, 2, 3, 4, 5, 6, 8, 9, 10};
// Ends on card 10, a three-minute card, so the card left in the panel after the tenth reveal is
// timed.
const QList<int> timedLast{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
// Swaps 1 and 10, so the deck ends on card 1, which is untimed.
const QList<int> untimedLast{10, 2, 3, 4, 5, 6, 7, 8, 9, 1};

// Clicks the suggestion heart and lets 200 ms pass, longer than its 80 ms pressed and 80 ms
// released steps, so the next click starts from the resting heart.
void clickSuggestionHeart(GameTable &table)
{
    table.handlers.onSuggestionHeartClick();
    table.elements.advance(200);
}

// A game with names, its first card timed and counting down.
void playTheThreeMinuteCardWithNames(GameTable &table)
{
    // Names are stored, then reported entered, so the turn label has something to show before the
    // shuffle.
    table.names = {QStringLiteral("Ann"), QStringLiteral("Ben")};
    table.handlers.turnDisplay().onNamesEntered();
    shuffle(table, threeMinutesFirst);
    drawCards(table, 1);
    // The countdown of card 6 now runs from its 179 seconds.
    table.handlers.onStartTimerClick();
}

// True when the text equals one of the suggestionCount suggestion texts; used to tell a suggestion
// from a game card in the panel.
bool isSuggestion(const QString &text)
{
    for (int card = 0; card < suggestionCount; ++card) {
        if (text == suggestionText(card))
            return true;
    }
    return false;
}

// What a player sees of the game cards, and the game behind it. The timer
// panel counts as one: its parts are shown inside it while it is hidden.
struct Board {
    // Snapshots the visible elements, the panel texts, caption, menu availability, draw counter
    // and deck order. The timer panel reads as hidden unless the timerPanel element itself is
    // visible.
    explicit Board(const GameTable &table)
        : visible(table.elements.visibleElements()),
          timerPanel(table.elements.isVisible(E::timerPanel) ? table.elements.timerPanel() : QStringLiteral("hidden")),
          card(table.elements.text(E::cardPanel)),
          minutes(table.elements.text(E::minutesLabel)),
          seconds(table.elements.text(E::secondsLabel)),
          turn(table.elements.text(E::turnLabel)),
          caption(table.elements.caption),
          choosePlayer(table.elements.choosePlayerAvailable),
          num(table.state.deal.drawCounter()),
          deck(table.state.deal.order())
    {
        // The timer panel and its parts leave the visible list and are summed up in the timerPanel
        // field, so parts shown inside a hidden panel do not count as shown.
        visible.removeIf([](Element e) {
            return e == E::timerPanel || e == E::minutesLabel || e == E::secondsLabel || e == E::startTimerButton;
        });
    }
    // Compares every field, so any difference between the two snapshots fails the QCOMPARE.
    bool operator==(const Board &) const = default;

    QList<Element> visible;
    QString timerPanel, card, minutes, seconds, turn, caption;
    bool choosePlayer;
    qint16 num;
    Deck deck;
};

// QTest picks up this overload to print Boards when a QCOMPARE fails; the string comes from
// qstrdup and QTest frees it. Only the first 20 characters of the card text are printed, and the
// deck order is left out.
char *toString(const Board &board)
{
    QStringList shown;
    for (Element element : board.visible)
        shown << QString::fromLatin1(elementName(element));
    return qstrdup(
        qPrintable(QStringLiteral("shown %1; card \"%2\" %3:%4; turn \"%5\"; caption \"%6\"; "
                                  "choose player %7; num %8")
                       .arg(shown.join(QLatin1Char(' ')) + QLatin1String(", timer panel ") + board.timerPanel,
                            board.card.left(20), board.minutes, board.seconds, board.turn, board.caption)
                       .arg(board.choosePlayer)
                       .arg(board.num)));
}

} // namespace

class TestCardSets : public QObject {
    Q_OBJECT

private slots:
    // With a three-minute countdown 3 seconds in and Instructions open, choosing the suggestion
    // cards shows the grey set and clears the card panel. It makes Choose Player Names unavailable
    // and stops the countdown, yet keeps the deal and pool and remembers card 6.
    void suggestionCardsHideTheGameAndShowTheGreySet()
    {
        GameTable table;
        playTheThreeMinuteCardWithNames(table);
        table.elements.advance(3000);
        table.handlers.onInstructionsChosen();
        // Copy of the game state before the switch, to prove the deal and the pool come through
        // untouched.
        const GameState before = table.state;

        chooseSuggestionCards(table);
        QCOMPARE(table.elements.caption, suggestionCaption);
        QCOMPARE(table.elements.visibleElements(), (QList<Element>{E::shuffleButton, E::heading, E::suggestionHeart,
                                                                   E::suggestionHeartWindow, E::suggestionBackground}));
        QCOMPARE(table.elements.text(E::heading), suggestionHeading);
        QVERIFY(table.elements.text(E::cardPanel).isEmpty());
        QVERIFY(!table.elements.choosePlayerAvailable);
        QVERIFY2(!table.elements.isTimerOn(Timer::countdownTick), "the countdown stops");
        // 200 seconds is longer than any card's time, so a countdown still running would have
        // sounded its alarm.
        table.elements.advance(200'000);
        QVERIFY2(table.elements.sounds.isEmpty(), "no alarm from a stopped countdown");

        // Card 6, the card on show when the switch came, is the one remembered.
        QVERIFY(table.state.rememberedCard == table.state.pool.card(6));
        QCOMPARE(table.state.deal.drawCounter(), before.deal.drawCounter());
        QCOMPARE(table.state.deal.order(), before.deal.order());
        QCOMPARE(table.state.pool, before.pool);
    }

    // A visit to the suggestion cards and back, from every point of a game.
    void theGameComesBackAsItWasLeft_data()
    {
        QTest::addColumn<QList<int>>("order"); // empty: never shuffled
        QTest::addColumn<int>("draws");
        QTest::addColumn<int>("countdownSeconds"); // run before the visit; -1: never started
        QTest::addColumn<bool>("reshuffle");
        QTest::addColumn<int>("cardKept"); // the card in txtLove afterwards; 0: none
        QTest::addColumn<bool>("cardShown");
        QTest::addColumn<QString>("minutes"); // empty: no timer panel
        QTest::addColumn<QString>("seconds");

        // Each row gives the deck, the reveals and the countdown before the visit, then what the
        // card panel and timer labels must show after it.
        QTest::newRow("before any shuffle") << QList<int>{} << 0 << -1 << false << 0 << false << ""
                                            << "";
        QTest::newRow("shuffled, no card yet") << untimedFirst << 0 << -1 << false << 0 << false << ""
                                               << "";
        QTest::newRow("an untimed card") << untimedFirst << 1 << -1 << false << 3 << true << ""
                                         << "";
        QTest::newRow("a three-minute card waiting") << threeMinutesFirst << 1 << -1 << false << 6 << true << "3"
                                                     << "00";
        // 75 seconds into a three-minute countdown; the labels must still come back reading the
        // full 3:00.
        QTest::newRow("a three-minute countdown running") << threeMinutesFirst << 1 << 75 << false << 6 << true << "3"
                                                          << "00";
        QTest::newRow("the thirty-second countdown running")
            << thirtySecondsFirst << 1 << 12 << false << 7 << true << "0"
            << "30";
        // 40 seconds runs past card 7's 30, so this countdown has run out before the visit.
        QTest::newRow("the thirty-second countdown over") << thirtySecondsFirst << 1 << 40 << false << 7 << true << "0"
                                                          << "30";
        QTest::newRow("after the tenth card, timed") << timedLast << 10 << -1 << false << 10 << true << "3"
                                                     << "00";
        QTest::newRow("after the tenth card, untimed") << untimedLast << 10 << -1 << false << 1 << true << ""
                                                       << "";
        // 11 draws: the tenth card, then the click that shows the closing message.
        QTest::newRow("after the closing message") << untimedLast << 11 << -1 << false << 1 << true << ""
                                                   << "";
        // The card panel still holds the last card of the old deck; a timed
        // one is told by its text alone, so it comes back with its timer.
        QTest::newRow("new shuffle after a timed last card") << timedLast << 10 << -1 << true << 10 << true << "3"
                                                             << "00";
        // The untimed card 1 from the old deck stays in the panel but comes back hidden.
        QTest::newRow("new shuffle after an untimed last card") << untimedLast << 10 << -1 << true << 1 << false << ""
                                                                << "";
    }

    void theGameComesBackAsItWasLeft()
    {
        QFETCH(QList<int>, order);
        QFETCH(int, draws);
        QFETCH(int, countdownSeconds);
        QFETCH(bool, reshuffle);
        QFETCH(int, cardKept);
        QFETCH(bool, cardShown);
        QFETCH(QString, minutes);
        GameTable table;
        table.elements.caption = gameCaption; // as the window opens
        table.names = {QStringLiteral("Ann"), QStringLiteral("Ben")};
        table.handlers.turnDisplay().onNamesEntered();
        // An empty order leaves the table unshuffled.
        if (!order.isEmpty())
            shuffle(table, order);
        drawCards(table, draws);
        // -1 skips the countdown; otherwise Start Timer is pressed and that many seconds pass.
        if (countdownSeconds >= 0) {
            table.handlers.onStartTimerClick();
            table.elements.advance(countdownSeconds * 1000);
        }
        if (reshuffle)
            shuffle(table, untimedFirst);
        // Board and sound count before the visit, so only sounds made after the return are counted
        // below.
        const Board before(table);
        const qsizetype soundsBefore = table.elements.sounds.size();

        // The visit: three suggestion cards, a suggestion shuffle, one more card, then back to the
        // game cards.
        chooseSuggestionCards(table);
        for (int i = 0; i < 3; ++i)
            clickSuggestionHeart(table);
        table.handlers.onShuffleClick(); // deals the suggestion cards
        clickSuggestionHeart(table);
        chooseGameCards(table);

        const bool timed = !minutes.isEmpty();
        // The kept card's text is in the panel; 0 means the panel is empty.
        QCOMPARE(table.elements.text(E::cardPanel), cardKept ? table.state.pool[cardKept] : QString());
        QCOMPARE(table.elements.isVisible(E::cardPanel), cardShown);
        QCOMPARE(table.elements.timerPanel(), timed ? "shown" : "hidden");
        QVERIFY2(!table.elements.isTimerOn(Timer::countdownTick), "the countdown waits for Start Timer");
        if (timed) {
            QTEST(table.elements.text(E::minutesLabel), "minutes");
            QTEST(table.elements.text(E::secondsLabel), "seconds");
        }
        // After the visit the Board must equal the one before, except that a timed card comes back
        // with its panel shown at the full time and the card panel made visible. The sort puts
        // cardPanel where visibleElements lists it.
        Board expected = before;
        if (timed) { // the panel shows the full time again, and with it the card
            expected.minutes = minutes;
            // Taken from the table itself, its value having been checked against the row above.
            expected.seconds = table.elements.text(E::secondsLabel);
            expected.timerPanel = QStringLiteral("shown");
            if (!expected.visible.contains(E::cardPanel)) {
                expected.visible << E::cardPanel;
                std::sort(expected.visible.begin(), expected.visible.end());
            }
        }
        QCOMPARE(Board(table), expected);

        // 200 seconds without Start Timer: the returned card must stay silent.
        table.elements.advance(200'000);
        QCOMPARE(table.elements.sounds.size(), soundsBefore);
        if (timed) { // and "Start Timer" runs the card's whole time once more
            table.handlers.onStartTimerClick();
            // Just short of the end of the card's time no alarm has sounded; 100 ms more brings
            // exactly one.
            table.elements.advance(minutes == QLatin1String("3") ? 180'000 : 31'000);
            QCOMPARE(table.elements.sounds.size(), soundsBefore);
            table.elements.advance(100);
            QCOMPARE(table.elements.sounds.size(), soundsBefore + 1);
        }
    }

    // Choosing the game cards while they already show puts a running countdown back to its full
    // time and stops it; the card, the visible elements and the caption stay as they were.
    void gameCardsWhileShowingTheGameCardsResetsARunningCountdown()
    {
        GameTable table;
        shuffle(table, thirtySecondsFirst);
        drawCards(table, 1);
        table.handlers.onStartTimerClick();
        table.elements.advance(10'000);
        // 10 seconds into card 7's 30, the label reads 20.
        QCOMPARE(table.elements.text(E::secondsLabel), QStringLiteral("20"));
        const QList<Element> shown = table.elements.visibleElements();

        chooseGameCards(table);
        QVERIFY(table.state.rememberedCard == table.state.pool.card(7));
        QCOMPARE(table.elements.text(E::cardPanel), table.state.pool[7]);
        QCOMPARE(table.elements.visibleElements(), shown);
        QCOMPARE(table.elements.text(E::minutesLabel), QStringLiteral("0"));
        QCOMPARE(table.elements.text(E::secondsLabel), QStringLiteral("30"));
        // Back to the full 30 seconds, not the 20 left.
        QCOMPARE(table.state.countdown.secondsLeft, 30);
        QVERIFY(!table.elements.isTimerOn(Timer::countdownTick));
        QCOMPARE(table.elements.caption, gameCaption);
    }

    // A second choice of the suggestion cards, made while they already show, does not replace the
    // remembered game card with the suggestion on show. Card 7, the second of untimedFirst, comes
    // back.
    void theSecondVisitRemembersNothingNew()
    {
        GameTable table;
        shuffle(table, untimedFirst);
        drawCards(table, 2);
        chooseSuggestionCards(table);
        clickSuggestionHeart(table);
        const QString suggestion = table.elements.text(E::cardPanel);

        chooseSuggestionCards(table); // the menu opens in suggestion mode this time
        QVERIFY(table.state.rememberedCard == table.state.pool.card(7));
        QVERIFY(table.elements.text(E::cardPanel).isEmpty());
        // The text on show before the second choice was a suggestion, which the remembered card
        // was not overwritten with.
        QVERIFY(isSuggestion(suggestion));

        chooseGameCards(table);
        QCOMPARE(table.elements.text(E::cardPanel), table.state.pool[7]);
        QVERIFY(table.elements.isVisible(E::cardPanel));
    }

    // A visit in the middle of the deck, with suggestion clicks, a suggestion shuffle and the
    // About panel, leaves the game undisturbed. The remaining six cards follow the first four in
    // untimedFirst order, with no message and no second reseed.
    void theGameGoesOnWithTheNextCardAfterAVisit()
    {
        GameTable table;
        shuffle(table, untimedFirst);
        QList<int> revealed;
        const auto reveal = [&](int count) {
            for (int i = 0; i < count; ++i) {
                drawCards(table, 1);
                // Records which pool card each reveal showed by looking its text up in the pool.
                revealed << cardWithText(table.state.pool, table.elements.text(E::cardPanel));
            }
        };
        reveal(4);
        chooseSuggestionCards(table);
        for (int i = 0; i < 5; ++i)
            clickSuggestionHeart(table);
        table.handlers.onShuffleClick();
        clickSuggestionHeart(table);
        table.handlers.onAboutChosen();
        chooseGameCards(table);
        // Four reveals: 0 to 2, then 3, 4 and 5.
        QCOMPARE(table.state.deal.drawCounter(), 5);
        reveal(6);

        QCOMPARE(revealed, untimedFirst);
        // Ten reveals in all bring the counter to 11.
        QCOMPARE(table.state.deal.drawCounter(), 11);
        QVERIFY(table.elements.messages.isEmpty());
        QCOMPARE(table.random.reseeds, 1);
    }

    // The turn label returns only when its caption and the first player's
    // stored name are both there; New Game forgets the names.
    void theTurnLabelComesBack_data()
    {
        // A space-separated list of steps, replayed in order by the test below.
        QTest::addColumn<QString>("history");
        QTest::addColumn<bool>("labelShown");
        QTest::newRow("names, game under way") << "names shuffle draw draw draw" << true;
        // all draws cardCount + 1 times: the whole deck, then the closing message.
        QTest::newRow("names, deck finished") << "names shuffle all" << true;
        QTest::newRow("names, before the first card") << "names shuffle" << true;
        QTest::newRow("no names") << "shuffle draw" << false;
        QTest::newRow("New Game, no new names") << "names shuffle draw newgame" << false;
        QTest::newRow("New Game, then a shuffle") << "names shuffle draw newgame shuffle draw" << false;
        QTest::newRow("New Game, then names again") << "names shuffle newgame names shuffle draw" << true;
    }

    void theTurnLabelComesBack()
    {
        QFETCH(QString, history);
        GameTable table;
        for (const QString &step : history.split(QLatin1Char(' '))) {
            if (step == QLatin1String("names")) {
                table.names = {QStringLiteral("Ann"), QStringLiteral("Ben")};
                table.handlers.turnDisplay().onNamesEntered();
            } else if (step == QLatin1String("shuffle")) {
                shuffle(table, untimedFirst);
            } else if (step == QLatin1String("draw")) {
                drawCards(table, 1);
            } else if (step == QLatin1String("all")) {
                drawCards(table, cardCount + 1);
            } else if (step == QLatin1String("newgame")) {
                table.handlers.onNewGameChosen();
            }
        }
        // The label text before the visit; after it the text must be the same whether the label is
        // shown or not.
        const QString turn = table.elements.text(E::turnLabel);

        chooseSuggestionCards(table);
        // The suggestion cards hide the turn label in every row.
        QVERIFY(!table.elements.isVisible(E::turnLabel));
        chooseGameCards(table);
        QTEST(table.elements.isVisible(E::turnLabel), "labelShown");
        QCOMPARE(table.elements.text(E::turnLabel), turn);
    }

    // The label's return depends on the first name stored now, not on the names accepted earlier.
    void aNameStoredEmptyKeepsTheLabelAway()
    {
        GameTable table;
        table.names = {QStringLiteral("Ann"), QStringLiteral("Ben")};
        table.handlers.turnDisplay().onNamesEntered();    // "Ok" with both names
        table.names = {QString(), QStringLiteral("Bob")}; // a later "Ok" refused, the names stored all the same
        QVERIFY(table.elements.isVisible(E::turnLabel));
        chooseSuggestionCards(table);
        chooseGameCards(table);
        // The stored first name is empty, so the label stays hidden though it was shown before the
        // visit.
        QVERIFY(!table.elements.isVisible(E::turnLabel));
    }

    // Choose Player Names needs both the game-cards switch and the game switch on. The suggestion
    // cards turn the first off, the first reveal turns the second off across a visit, and it
    // returns once the deck runs past its end.
    void choosePlayerNamesWaitsForBothSwitches()
    {
        GameTable table;
        chooseSuggestionCards(table);
        QVERIFY(!table.elements.choosePlayerAvailable);
        chooseGameCards(table);
        QVERIFY(table.elements.choosePlayerAvailable);

        shuffle(table, untimedFirst);
        drawCards(table, 1); // the game switch goes off
        chooseSuggestionCards(table);
        chooseGameCards(table);
        QVERIFY2(!table.elements.choosePlayerAvailable, "the game is still under way");
        // Ten more clicks after one reveal: the last nine cards, then the closing message, which
        // turns the game switch back on.
        drawCards(table, cardCount);
        QVERIFY(table.elements.choosePlayerAvailable);
    }

    // New Game chosen among the suggestion cards, with Instructions open and a countdown running,
    // returns to the game cards in their New Game state, and the game heart answers again.
    void newGameFromTheSuggestionCardsBringsBackTheGameCards()
    {
        GameTable table;
        playTheThreeMinuteCardWithNames(table);
        chooseSuggestionCards(table);
        clickSuggestionHeart(table);
        table.handlers.onInstructionsChosen();

        table.handlers.onNewGameChosen();
        QCOMPARE(table.elements.caption, gameCaption);
        QCOMPARE(table.elements.visibleElements(),
                 (QList<Element>{E::shuffleButton, E::gameHeart, E::gameHeartWindow, E::gameBackground}));
        QCOMPARE(table.elements.text(E::heading), suggestionHeading);
        QVERIFY(table.elements.text(E::cardPanel).isEmpty());
        QVERIFY2(table.elements.choosePlayerAvailable, "both switches are on again");
        QCOMPARE(table.state.deal.drawCounter(), 0);
        QVERIFY(!table.state.deal.isDealt());

        table.handlers.onGameHeartClick(); // the game cards answer the heart again
        // The heart is answered with one message, the deck being undealt.
        QCOMPARE(table.elements.messages.size(), 1);
        table.handlers.onShuffleClick();
        drawCards(table, 1);
        QVERIFY(table.elements.isVisible(E::cardPanel));
        QVERIFY(!isSuggestion(table.elements.text(E::cardPanel)));
    }

    // The suggestion heart shows a suggestion at once, hides About but keeps the heading, animates
    // its own heart, and over suggestionCount clicks shows each suggestion once, all without
    // touching the game state.
    void theSuggestionHeartShowsTheNextCard()
    {
        GameTable table;
        shuffle(table, threeMinutesFirst);
        drawCards(table, 1);
        chooseSuggestionCards(table);
        table.handlers.onAboutChosen();
        // Copy of the game state, to prove the suggestion clicks leave it as it was.
        const GameState before = table.state;

        table.handlers.onSuggestionHeartClick(); // never shuffled: the first click works all the same
        QVERIFY(isSuggestion(table.elements.text(E::cardPanel)));
        QVERIFY(table.elements.isVisible(E::cardPanel));
        QVERIFY(!table.elements.isVisible(E::aboutPanel));
        QVERIFY2(table.elements.isVisible(E::heading), "the heading stays");
        QCOMPARE(table.elements.text(E::heading), suggestionHeading);
        QCOMPARE(table.elements.timerPanel(), "hidden");

        // At 80 ms the pressed picture shows; 80 ms later the resting heart is back, and neither
        // game heart appears meanwhile.
        table.elements.advance(80);
        QVERIFY(table.elements.isVisible(E::suggestionHeartPressed) && !table.elements.isVisible(E::suggestionHeart));
        table.elements.advance(80);
        QVERIFY(table.elements.isVisible(E::suggestionHeart) && !table.elements.isVisible(E::suggestionHeartPressed));
        QVERIFY(!table.elements.isVisible(E::gameHeart) && !table.elements.isVisible(E::gameHeartPressed));

        // Starting from the first click's text, suggestionCount - 1 more clicks must give
        // suggestionCount distinct texts, so no suggestion repeats within a round.
        QSet<QString> seen{table.elements.text(E::cardPanel)};
        for (int click = 1; click < suggestionCount; ++click) {
            clickSuggestionHeart(table);
            seen.insert(table.elements.text(E::cardPanel));
        }
        QCOMPARE(seen.size(), suggestionCount);
        QCOMPARE(table.state.deal.drawCounter(), before.deal.drawCounter());
        QCOMPARE(table.state.deal.order(), before.deal.order());
        QCOMPARE(table.state.countdown.secondsLeft, before.countdown.secondsLeft);
        QVERIFY(table.state.rememberedCard == before.rememberedCard);
        QCOMPARE(table.state.newGameChosen, before.newGameChosen);
        QVERIFY(table.elements.messages.isEmpty());
    }

    // Also in the 80 ms while the suggestion heart is pressed in, which stands
    // in for it.
    void shuffleCardsDealsTheSuggestionsAnew_data()
    {
        QTest::addColumn<bool>("pressedIn");
        QTest::newRow("the heart at rest") << false;
        QTest::newRow("the heart pressed in") << true;
    }

    // A shuffle among the suggestion cards is not refused and hides the card panel. It draws from
    // the random source without reseeding and leaves the game counter at 4. It starts a round in
    // which each suggestion appears once, the first differing from the last one shown.
    void shuffleCardsDealsTheSuggestionsAnew()
    {
        QFETCH(bool, pressedIn);
        GameTable table;
        shuffle(table, untimedFirst);
        drawCards(table, 3);
        chooseSuggestionCards(table);
        for (int i = 0; i < 5; ++i)
            clickSuggestionHeart(table);
        if (pressedIn) {
            table.handlers.onSuggestionHeartClick();
            table.elements.advance(100);
            QVERIFY(table.elements.isVisible(E::suggestionHeartPressed)
                    && !table.elements.isVisible(E::suggestionHeart));
            // Instructions opened on top, while the heart is still pressed in.
            table.handlers.onInstructionsChosen();
        }
        const QString lastShown = table.elements.text(E::cardPanel);
        // Draw count before the shuffle; any rise shows the suggestion shuffle used the random
        // source.
        const int drawsBefore = table.random.draws;

        table.handlers.onShuffleClick();
        QVERIFY2(table.elements.messages.isEmpty(), "never refused in suggestion mode");
        QVERIFY(!table.elements.isVisible(E::cardPanel));
        QCOMPARE(table.elements.text(E::heading), suggestionHeading);
        QVERIFY(table.random.draws > drawsBefore);
        QCOMPARE(table.random.reseeds, 1);
        // Three game reveals, unchanged by the shuffle: 0 to 2, then 3, then 4.
        QCOMPARE(table.state.deal.drawCounter(), 4);

        QSet<QString> round;
        for (int click = 0; click < suggestionCount; ++click) {
            clickSuggestionHeart(table);
            if (click == 0)
                QVERIFY2(table.elements.text(E::cardPanel) != lastShown, "no card twice running");
            round.insert(table.elements.text(E::cardPanel));
        }
        QCOMPARE(round.size(), suggestionCount);
    }

    // The end of a press animation must not bring the other set's heart back.
    void switchingDuringAPressAnimationLeavesOneHeart_data()
    {
        QTest::addColumn<bool>("toSuggestions");
        QTest::newRow("game heart pressed, to the suggestion cards") << true;
        QTest::newRow("suggestion heart pressed, to the game cards") << false;
    }

    // A set switch during a press animation leaves only the new set's resting heart once the
    // animation's time is over.
    void switchingDuringAPressAnimationLeavesOneHeart()
    {
        QFETCH(bool, toSuggestions);
        GameTable table;
        shuffle(table, untimedFirst);
        drawCards(table, 1);
        if (toSuggestions) {
            table.handlers.onGameHeartClick();
        } else {
            chooseSuggestionCards(table);
            table.handlers.onSuggestionHeartClick();
        }
        table.elements.advance(100); // the pressed picture is on show
        // The card revealed by that click, remembered when the switch goes to the suggestion
        // cards.
        const QString card = table.elements.text(E::cardPanel);

        if (toSuggestions)
            chooseSuggestionCards(table);
        else
            chooseGameCards(table);
        // 200 ms lets the press animation run out after the switch.
        table.elements.advance(200);

        // The four heart pictures, in the order the expected list is written.
        const QList<Element> hearts{E::gameHeart, E::gameHeartPressed, E::suggestionHeart, E::suggestionHeartPressed};
        QList<Element> shown;
        for (Element heart : hearts) {
            if (table.elements.isVisible(heart))
                shown << heart;
        }
        QCOMPARE(shown, QList<Element>{toSuggestions ? E::suggestionHeart : E::gameHeart});
        if (toSuggestions) // the card revealed under the pressed heart was remembered
            QCOMPARE(table.state.rememberedCard.value_or(GameCard{}).text, card);
    }
};

// Runs the test class without a GUI application object; the .moc include supplies the meta-object
// code for the class declared in this file.
QTEST_GUILESS_MAIN(TestCardSets)
#include "tst_card_sets.moc"
