/*
 * Tests passing the game card on show. With spare cards in the deck, a pass takes a card the deal
 * never reached. With the built-in ten, a pass moves straight on to the next card of the deal and
 * the game is one card shorter. Each slot builds its own GameTable and drives it through the
 * player_moves helpers and the handlers. It then reads the game state and the fake elements:
 * texts, visibility, timers, sounds, pressed hearts and posted messages. playToTheEnd treats the
 * first new message as the closing one, so the checks on shortened games rest on the deal posting
 * nothing before its end.
 */
#include "player_moves.h"

#include <QSet>
#include <QTest>

using namespace velarine;
using namespace velarine::testing;
using E = Element;

namespace {

// Every closing message ends with these lines, whatever its opening, so tests either check the
// tail with endsWith or append it to the opening they expect.
const QString closingLines =
    QStringLiteral("\r\rI hope it has ignited that spark in you!\rUse me often to keep the Love fires burning!");

// Writes the names straight into table.names and then tells the turn display, so the turn label
// shows without going through the name dialog; whoseTurn checks below compare against these two
// names.
void enterNames(GameTable &table)
{
    table.names.first = QStringLiteral("Ann");
    table.names.second = QStringLiteral("Ben");
    table.handlers.turnDisplay().onNamesEntered();
}

// The text on show, as the players read it.
QString cardOnShow(const GameTable &table)
{
    // A hidden card panel still holds its last text, so visibility decides here: an empty string
    // means no card is on show, as after the closing message.
    return table.elements.isVisible(E::cardPanel) ? table.elements.text(E::cardPanel) : QString();
}

// Clicks the heart until the closing message comes, and returns the cards
// shown on the way.
QStringList playToTheEnd(GameTable &table)
{
    QStringList shown;
    // The message count on entry is the baseline; the loop ends at the first message added after
    // it, taken to be the closing one.
    const qsizetype messages = table.elements.messages.size();
    // Twice the card count bounds the loop, so it ends even if no message ever comes.
    for (int click = 0; click < 2 * cardCount && table.elements.messages.size() == messages; ++click) {
        table.handlers.onGameHeartClick();
        // 200 ms lets each press of the heart run to its release, as aPassWhileTheHeartIsPressedIn
        // shows with two steps of 100, before the next click.
        table.elements.advance(200);
        // The click that posts the closing message shows no card of its own, so it is left out of
        // the list.
        if (table.elements.messages.size() == messages)
            shown << cardOnShow(table);
    }
    return shown;
}

} // namespace

// Each slot builds its own GameTable, so no deal, names or timers carry over from one test to the
// next.
class TestPassCard : public QObject {
    Q_OBJECT

private slots:
    // A deck of twelve: two cards are never dealt in a game, and a pass takes one of them.
    void aPassWithSpareCardsKeepsTenCardsNeverRepeatsOneAndKeepsTheTurn_data()
    {
        // passAt is how many cards are drawn before the first pass; passes is how many passes
        // follow in a row at that point.
        QTest::addColumn<int>("passAt");
        QTest::addColumn<int>("passes");
        QTest::newRow("first card, once") << 1 << 1;
        QTest::newRow("a second player's card, once") << 4 << 1;
        QTest::newRow("the last card, once") << 10 << 1;
        QTest::newRow("the same place, twice") << 5 << 2;
        // Four passes against two spares: the first two take spares, and the last two find none
        // and move on to the next cards of the deal instead.
        QTest::newRow("more passes than spare cards") << 3 << 4;
    }
    void aPassWithSpareCardsKeepsTenCardsNeverRepeatsOneAndKeepsTheTurn()
    {
        QFETCH(int, passAt);
        QFETCH(int, passes);
        GameTable table;
        table.handlers.useDeck(deckFile("[game cards]\n" + ownCards(12)));
        enterNames(table);
        // The scripted order fixes which ten of the twelve cards the deal holds, leaving two
        // undealt for the passes.
        shuffle(table, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        QStringList shown;
        for (int position = 1; position <= passAt; ++position) {
            drawCards(table, 1);
            shown << cardOnShow(table);
        }
        // Taken before any pass, so each pass can be checked to leave the turn with the same
        // player.
        const QString whoseTurn = table.elements.text(E::turnLabel);
        QStringList passed;
        for (int pass = 0; pass < passes; ++pass) {
            // The card is read before passing; after the pass cardOnShow gives its replacement,
            // which joins shown below.
            passed << cardOnShow(table);
            table.handlers.onPassCardChosen();
            QCOMPARE(table.elements.text(E::turnLabel), whoseTurn);
            QVERIFY(table.elements.isVisible(E::cardPanel));
            shown << cardOnShow(table);
        }
        shown += playToTheEnd(table);

        // Only two cards of the twelve stay undealt, so at most two passes can add a card to the
        // game.
        const int spares = 2;
        QCOMPARE(shown.size(), cardCount + std::min(passes, spares)); // a passed card and its replacement both
        QStringList played = shown;
        for (const QString &card : passed)
            played.removeOne(card);
        // Worked example with passes 4: shown holds 12 texts, the four passed ones are removed,
        // leaving 8, which is ten less the two passes that found no spare.
        QCOMPARE(played.size(), cardCount - std::max(0, passes - spares));
        // No text appears twice in the game, passed cards included, so a spare is never a card
        // already shown.
        QCOMPARE(QSet<QString>(shown.begin(), shown.end()).size(), shown.size());
        QVERIFY(table.elements.messages.last().endsWith(closingLines));
    }

    // The built-in ten are all dealt: the next card of the deal comes for the same player.
    void aPassWithTheBuiltInTenShortensTheGameByOne_data()
    {
        QTest::addColumn<int>("passAt");
        QTest::newRow("first card") << 1;
        QTest::newRow("second card") << 2;
        QTest::newRow("ninth card") << 9;
    }
    void aPassWithTheBuiltInTenShortensTheGameByOne()
    {
        QFETCH(int, passAt);
        GameTable table;
        enterNames(table);
        shuffle(table, someOrder);
        drawCards(table, passAt);
        const QString whoseTurn = table.elements.text(E::turnLabel);
        // A drawn card is on show and no panel covers it, so the pass is offered.
        QVERIFY(table.elements.passCardAvailable);

        table.handlers.onPassCardChosen();
        // someOrder is indexed from zero, so someOrder[passAt] is the deal's card just after the
        // passed one; e.g. passAt 1 passes someOrder[0] and shows someOrder[1].
        QCOMPARE(cardOnShow(table), table.state.pool[someOrder[passAt]]);
        QCOMPARE(table.elements.text(E::turnLabel), whoseTurn);
        // The timer panel follows the new card's own timing, not the passed card's.
        QCOMPARE(table.elements.timerPanel(), table.state.pool.card(someOrder[passAt]).timed() ? "shown" : "hidden");

        // Turns alternate from there on, and the closing message follows the deal's last card.
        QStringList rest;
        // position counts the cards of the shortened game: the passed card and its replacement
        // share one turn, so odd positions belong to the first player and the loop stops one short
        // of cardCount.
        for (int position = passAt + 1; position < cardCount; ++position) {
            drawCards(table, 1);
            rest << cardOnShow(table);
            QCOMPARE(table.elements.text(E::turnLabel),
                     position % 2 == 1 ? QStringLiteral("Ann") : QStringLiteral("Ben"));
        }
        QStringList expected;
        // The pass already showed the deal's card at passAt+1, so the rest starts one further;
        // e.g. passAt 2 expects someOrder[3] to someOrder[9], seven cards, and passAt 9 expects
        // none.
        for (int position = passAt + 2; position <= cardCount; ++position)
            expected << table.state.pool[someOrder[position - 1]];
        QCOMPARE(rest, expected);
        QVERIFY(table.elements.messages.isEmpty());
        // The click after the deal's last card posts the closing message and finishes the deal.
        drawCards(table, 1);
        QCOMPARE(table.elements.messages.size(), 1);
        QVERIFY(table.elements.messages.last().endsWith(closingLines));
        QCOMPARE(table.state.deal.drawCounter(), Deal::finishedCounter);
    }

    void passingTheLastOfTheBuiltInTenEndsTheGame()
    {
        GameTable table;
        shuffle(table, someOrder);
        drawCards(table, cardCount);
        // Passing the tenth card leaves nothing to deal, so the pass itself ends the game as a
        // closing click would.
        table.handlers.onPassCardChosen();
        QCOMPARE(table.elements.messages.size(), 1);
        QVERIFY(table.elements.messages.last().endsWith(closingLines));
        QVERIFY(!table.elements.isVisible(E::cardPanel));
        QCOMPARE(table.elements.timerPanel(), "hidden");
        QVERIFY(table.elements.choosePlayerAvailable);
        QVERIFY(!table.elements.passCardAvailable);

        table.handlers.onPassCardChosen(); // the game is over: nothing left to pass
        QCOMPARE(table.elements.messages.size(), 1);
        // The heart still answers after the end: a click posts one more message, while the second
        // pass above posted none.
        table.handlers.onGameHeartClick();
        QCOMPARE(table.elements.messages.size(), 2);
    }

    // A timed card passed at any point of its countdown: no alarm follows, and
    // the next card's timer, if it has one, waits navy for "Start Timer".
    void aPassedTimedCardEndsWithoutTheAlarm_data()
    {
        // runMs is how long the countdown runs after Start Timer, -1 for never started; nextCard
        // is the pool index dealt second; soundBefore says whether the chime has already sounded
        // when the pass comes.
        QTest::addColumn<int>("runMs");
        QTest::addColumn<int>("nextCard");
        QTest::addColumn<bool>("soundBefore");
        QTest::newRow("not started") << -1 << 1 << false;
        QTest::newRow("counting down") << 10'000 << 1 << false;
        QTest::newRow("at its last tick") << 31'000 << 1 << false;
        QTest::newRow("in the alarm's delay") << 31'050 << 1 << false;
        QTest::newRow("in the alarm's red second, next untimed") << 31'500 << 1 << true;
        QTest::newRow("in the alarm's red second, next timed") << 31'500 << threeMinutes << true;
    }
    void aPassedTimedCardEndsWithoutTheAlarm()
    {
        QFETCH(int, runMs);
        QFETCH(int, nextCard);
        QFETCH(bool, soundBefore);
        GameTable table;
        // The thirty-second card is drawn first and nextCard waits behind it, which is the card
        // the pass must bring up.
        dealAndDraw(table, {thirtySeconds, nextCard});
        table.elements.advance(200);
        if (runMs >= 0) {
            table.handlers.onStartTimerClick();
            table.elements.advance(runMs);
        }
        // The chime has sounded only in the rows whose time reaches the alarm's red second.
        QCOMPARE(table.elements.sounds.size(), soundBefore ? 1 : 0);

        table.handlers.onPassCardChosen();
        // Whatever phase the alarm was in, the pass leaves it quiet, the panel navy and none of
        // the three countdown and alarm timers running.
        QCOMPARE(table.state.alarm, AlarmPhase::quiet);
        QCOMPARE(table.elements.timerPanelColour, navy);
        QVERIFY(!table.elements.isTimerOn(Timer::countdownTick));
        QVERIFY(!table.elements.isTimerOn(Timer::alarmDelay));
        QVERIFY(!table.elements.isTimerOn(Timer::alarmEnd));
        QCOMPARE(cardOnShow(table), table.state.pool[nextCard]);
        const bool timed = table.state.pool.card(nextCard).timed();
        // A timed next card shows its full time unstarted; threeMinutes reads as 3 and 00.
        QCOMPARE(table.elements.timerPanel(), timed ? "shown" : "hidden");
        if (timed) {
            QCOMPARE(table.elements.text(E::minutesLabel), QStringLiteral("3"));
            QCOMPARE(table.elements.text(E::secondsLabel), QStringLiteral("00"));
        }
        // Five more seconds check that nothing scheduled before the pass still fires: no new
        // chime, one stop for a chime already ringing, and no red.
        table.elements.advance(5'000);
        QCOMPARE(table.elements.sounds.size(), soundBefore ? 1 : 0);
        QCOMPARE(table.elements.stoppedSounds.size(), soundBefore ? 1 : 0); // the chime stops with the red
        QCOMPARE(table.elements.timerPanelColour, navy);
    }

    // The pass does not press the heart; a press under way ends as always.
    void aPassWhileTheHeartIsPressedIn()
    {
        GameTable table;
        shuffle(table, someOrder);
        // A click and half of the 200 ms press: the heart is still in when the pass comes.
        table.handlers.onGameHeartClick();
        table.elements.advance(100);
        QVERIFY(table.state.heartPressed);
        table.handlers.onPassCardChosen();
        // The heart click drew someOrder[0], so the pass brings the deal's second card.
        QCOMPARE(cardOnShow(table), table.state.pool[someOrder[1]]);
        // The other half of the press completes it; its release must leave the heart up, with no
        // pressed image and no step timer left behind.
        table.elements.advance(100);
        QVERIFY(!table.state.heartPressed);
        QVERIFY(table.elements.isVisible(E::gameHeart));
        QVERIFY(!table.elements.isVisible(E::gameHeartPressed));
        QVERIFY(!table.elements.isTimerOn(Timer::pressStep) && !table.elements.isTimerOn(Timer::releaseStep));
    }

    // A card a help panel covers is no card the players see: nothing to
    // pass until the panel closes.
    void aHelpPanelOverTheCardLeavesNothingToPass_data()
    {
        QTest::addColumn<bool>("about");
        QTest::newRow("instructions") << false;
        QTest::newRow("about") << true;
    }
    void aHelpPanelOverTheCardLeavesNothingToPass()
    {
        QFETCH(bool, about);
        GameTable table;
        shuffle(table, someOrder);
        drawCards(table, 1);
        // The help panel now covers the drawn card, which turns the pass off.
        about ? table.handlers.onAboutChosen() : table.handlers.onInstructionsChosen();
        QVERIFY(!table.elements.passCardAvailable);
        // The refused pass leaves the panel open, the covered card's text unchanged and no card
        // recorded as passed.
        table.handlers.onPassCardChosen();
        QVERIFY(table.elements.isVisible(about ? E::aboutPanel : E::instructionsPanel));
        QCOMPARE(table.elements.text(E::cardPanel), table.state.pool[someOrder[0]]);
        QVERIFY(table.state.deal.passed().isEmpty());

        table.handlers.onCardSetMenuOpen();
        table.handlers.onGameCardsChosen(); // closes the panel: the card shows again
        QVERIFY(table.elements.passCardAvailable);
        // The deal is where it stood before the panel opened, so the pass now brings someOrder[1].
        table.handlers.onPassCardChosen();
        QCOMPARE(cardOnShow(table), table.state.pool[someOrder[1]]);
    }

    // A pass ends a press of the heart under way: its release reveals no card.
    void aPassEndsAPressOfTheHeart()
    {
        GameTable table;
        shuffle(table, someOrder);
        drawCards(table, 1);
        // The draw just before leaves a press of the heart under way; the pass ends it, and the
        // fake elements count one cancelled press.
        table.handlers.onPassCardChosen();
        QCOMPARE(table.elements.pressesCancelled, 1);
    }

    // Ten cards close with the game's own words; fewer, where passes left no
    // spare, with the number the game had; none, with no congratulations.
    void theClosingMessageCountsTheCardsOfAShortenedGame_data()
    {
        QTest::addColumn<int>("passes");
        QTest::addColumn<QString>("opening");
        QTest::newRow("none passed") << 0 << QStringLiteral("Congratulations, you have shared all ten cards!");
        QTest::newRow("one passed") << 1
                                    << QStringLiteral("Congratulations, you have shared all 9 cards of this game!");
        // Nine passes from the first card leave a single card in the game, and the opening speaks
        // of it in the singular.
        QTest::newRow("nine passed") << 9
                                     << QStringLiteral("Congratulations, you have shared the one card of this game!");
    }
    void theClosingMessageCountsTheCardsOfAShortenedGame()
    {
        QFETCH(int, passes);
        QFETCH(QString, opening);
        GameTable table;
        shuffle(table, someOrder);
        drawCards(table, 1);
        // In the built-in ten no spare exists, so each pass shortens the game by one; playToTheEnd
        // then shows the rest and clicks once more for the closing message.
        for (int pass = 0; pass < passes; ++pass)
            table.handlers.onPassCardChosen();
        playToTheEnd(table);
        // Exactly one message, so the passes themselves posted none before the end.
        QCOMPARE(table.elements.messages.size(), 1);
        QCOMPARE(table.elements.messages.last(), opening + closingLines);
    }

    void aGameWhoseEveryCardWasPassedEndsWithoutCongratulations()
    {
        GameTable table;
        shuffle(table, someOrder);
        drawCards(table, 1);
        // Ten passes from the first card use up the whole deal: the last pass ends the game with
        // its own message and no closing lines.
        for (int pass = 0; pass < cardCount; ++pass)
            table.handlers.onPassCardChosen();
        QCOMPARE(table.elements.messages,
                 QStringList{QStringLiteral("Every card of this game was passed: the game is over.\r\r"
                                            "Shuffle the cards for a new game.")});
        QVERIFY(!table.elements.passCardAvailable);
        QCOMPARE(table.state.deal.drawCounter(), Deal::finishedCounter);
    }

    // The last card passed after an earlier pass made the game shorter: the
    // game ends there, one card shorter again.
    void passingTheLastCardOfAShortenedGameEndsIt()
    {
        GameTable table;
        shuffle(table, someOrder);
        drawCards(table, 2);
        table.handlers.onPassCardChosen(); // nine cards
        drawCards(table, cardCount - 3);   // the ninth on show
        QVERIFY(table.elements.messages.isEmpty());
        // The ninth card is the last of the shortened game, so passing it ends the game at once
        // with eight shared.
        table.handlers.onPassCardChosen();
        QCOMPARE(table.elements.messages.size(), 1);
        QVERIFY(
            table.elements.messages.last().startsWith(QStringLiteral("Congratulations, you have shared all 8 cards")));
        // Two passes, two cards fewer: the deal's size is 10 - 2 = 8.
        QCOMPARE(table.state.deal.size(), cardCount - 2);
    }

    // A card passed in one game is a card like any other in the next.
    void aPassedCardIsDealtAgainInTheNextGame()
    {
        GameTable table;
        table.handlers.useDeck(deckFile("[game cards]\n" + ownCards(11)));
        shuffle(table, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 11);
        drawCards(table, 1);
        table.handlers.onPassCardChosen(); // card 1 goes, card 11 comes
        QCOMPARE(cardOnShow(table), QStringLiteral("Own card 11"));
        playToTheEnd(table);
        // The same scripted order as the last game: card 1, passed there, opens this one like any
        // other card.
        shuffle(table, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 11);
        drawCards(table, 1);
        QCOMPARE(cardOnShow(table), QStringLiteral("Own card 1"));
    }

    // Where no game card of a deal is on show, a pass changes nothing at all.
    void thereIsNothingToPass_data()
    {
        // Each moment builds one row's state in the body below; 0 is a fresh table with no
        // shuffle.
        QTest::addColumn<int>("moment");
        QTest::newRow("at start") << 0;
        QTest::newRow("shuffled, no card drawn") << 1;
        QTest::newRow("suggestion cards showing in a game") << 2;
        QTest::newRow("after the closing message") << 3;
        QTest::newRow("after New Game") << 4;
        QTest::newRow("shuffled again after the last card") << 5;
    }
    void thereIsNothingToPass()
    {
        QFETCH(int, moment);
        GameTable table;
        if (moment >= 1)
            shuffle(table, someOrder);
        if (moment == 2) {
            drawCards(table, 3);
            chooseSuggestionCards(table);
            table.handlers.onSuggestionHeartClick();
            table.elements.advance(200);
        }
        if (moment == 3 || moment == 5) {
            // One draw past the tenth card posts the closing message and ends the deal.
            drawCards(table, cardCount + 1);
            if (moment == 5)
                shuffle(table, someOrder);
        }
        if (moment == 4) {
            drawCards(table, 2);
            table.handlers.onNewGameChosen();
        }
        // A snapshot of everything a pass could change: deal counter and order, the game card
        // flag, panel text, visible elements and message count.
        const GameState before = table.state;
        const QString panel = table.elements.text(E::cardPanel);
        const QList<Element> shown = table.elements.visibleElements();
        const qsizetype messages = table.elements.messages.size();

        QVERIFY(!table.elements.passCardAvailable);
        table.handlers.onPassCardChosen();
        QCOMPARE(table.state.deal.drawCounter(), before.deal.drawCounter());
        QCOMPARE(table.state.deal.order(), before.deal.order());
        QCOMPARE(table.state.gameCardInPanel, before.gameCardInPanel);
        QCOMPARE(table.elements.text(E::cardPanel), panel);
        QCOMPARE(table.elements.visibleElements(), shown);
        QCOMPARE(table.elements.messages.size(), messages);
    }

    // Back from the suggestion cards, the game card on show can be passed as before.
    void aPassAfterAVisitToTheSuggestionCards()
    {
        GameTable table;
        shuffle(table, someOrder);
        drawCards(table, 2);
        chooseSuggestionCards(table);
        chooseGameCards(table);
        table.handlers.onPassCardChosen();
        // Two cards were drawn, so the third card of the deal, someOrder[2], replaces the passed
        // one.
        QCOMPARE(cardOnShow(table), table.state.pool[someOrder[2]]);
        // The pass counts as drawing the next card of the deal: two draws plus the pass give 3.
        QCOMPARE(table.state.deal.drawCounter(), 3);
    }

    // The next deal is whole again.
    void aShuffleAfterPassesDealsTenCards()
    {
        GameTable table;
        shuffle(table, someOrder);
        drawCards(table, 1);
        table.handlers.onPassCardChosen();
        table.handlers.onPassCardChosen();
        playToTheEnd(table);
        shuffle(table, someOrder);
        // The last game lost two cards to passes; the new shuffle deals all ten again, every one
        // shown by playToTheEnd.
        QCOMPARE(playToTheEnd(table).size(), cardCount);
    }
};

// Runs the slots with a QCoreApplication only, since the table's elements are fakes.
QTEST_GUILESS_MAIN(TestPassCard)
#include "tst_pass_card.moc"
