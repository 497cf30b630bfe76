/*
 * Checks the heart buttons' press animation on a GameTable whose fake elements run on a virtual
 * clock. A click arms a press step that swaps the normal picture for the pressed one after 80 ms.
 * A release step then swaps it back 80 ms later and leaves both timers off. The game heart
 * animates only after a shuffle, and the suggestion heart only once suggestion cards are chosen.
 */
#include "game_table.h"

#include <QTest>

using namespace velarine;
using namespace velarine::testing;
using E = Element;

class TestPressAnimation : public QObject {
    Q_OBJECT

private slots:
    void aClickShowsThePressedButtonFor80Milliseconds()
    {
        GameTable table;
        FakeElements &elements = table.elements;
        // Scripts the random source so the shuffle can deal a deck before the heart is clicked.
        table.random.script = scriptForDeck({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        table.handlers.onShuffleClick();
        table.handlers.onGameHeartClick();
        QVERIFY2(elements.isVisible(E::cardPanel), "the card does not wait for the animation");

        // 79 ms is one short of the press step, so the normal picture still shows until the 80th
        // ms.
        elements.advance(79);
        QVERIFY(elements.isVisible(E::gameHeart) && !elements.isVisible(E::gameHeartPressed));
        elements.advance(1);
        QVERIFY(!elements.isVisible(E::gameHeart) && elements.isVisible(E::gameHeartPressed));
        QVERIFY(!elements.isTimerOn(Timer::pressStep) && elements.isTimerOn(Timer::releaseStep));
        // The release step counts its own 80 ms from the swap.
        elements.advance(79);
        QVERIFY(elements.isVisible(E::gameHeartPressed));
        elements.advance(1);
        QVERIFY(elements.isVisible(E::gameHeart) && !elements.isVisible(E::gameHeartPressed));
        QVERIFY(!elements.isTimerOn(Timer::pressStep) && !elements.isTimerOn(Timer::releaseStep));
        QVERIFY(!elements.isVisible(E::suggestionHeart) && !elements.isVisible(E::suggestionHeartPressed));
    }

    void noAnimationBeforeTheDeckIsShuffled()
    {
        GameTable table;
        table.handlers.onGameHeartClick();
        // A whole second covers many steps, so nothing moving shows that the click started nothing
        // without a deck.
        table.elements.advance(1000);
        QVERIFY(table.elements.isVisible(E::gameHeart) && !table.elements.isVisible(E::gameHeartPressed));
        QVERIFY(!table.elements.isTimerOn(Timer::pressStep));
    }

    void theSuggestionHeartGoesThroughTheSameSteps()
    {
        GameTable table;
        FakeElements &elements = table.elements;
        table.handlers.onCardSetMenuOpen();
        table.handlers.onSuggestionCardsChosen();
        table.handlers.onSuggestionHeartClick();

        elements.advance(80);
        QVERIFY(!elements.isVisible(E::suggestionHeart) && elements.isVisible(E::suggestionHeartPressed));
        elements.advance(80);
        QVERIFY(elements.isVisible(E::suggestionHeart) && !elements.isVisible(E::suggestionHeartPressed));
        QVERIFY(!elements.isVisible(E::gameHeart) && !elements.isVisible(E::gameHeartPressed));
        QVERIFY(!elements.isTimerOn(Timer::pressStep) && !elements.isTimerOn(Timer::releaseStep));
    }

    // Play no longer reaches this state, since a change of card set puts its
    // heart at rest; the first step keeps its own rule all the same.
    void theFirstStepWaitsWhileNoNormalPictureIsShown()
    {
        GameTable table;
        FakeElements &elements = table.elements;
        // Sets the state by hand: the heart counts as pressed and its normal picture is hidden,
        // with the press step already running.
        table.state.heartPressed = true;
        elements.hide(E::gameHeart);
        elements.setTimerOn(Timer::pressStep, true);
        // 240 ms spans three steps, and each waits with its timer kept on instead of showing the
        // pressed picture.
        elements.advance(240);
        QVERIFY(elements.isTimerOn(Timer::pressStep));
        QVERIFY(!elements.isVisible(E::gameHeartPressed));

        table.state.heartPressed = false;
        elements.show(E::gameHeart);
        // Once the normal picture is back, the next step swaps it and turns itself off.
        elements.advance(80);
        QVERIFY(elements.isVisible(E::gameHeartPressed));
        QVERIFY(!elements.isTimerOn(Timer::pressStep));
    }
};

QTEST_GUILESS_MAIN(TestPressAnimation)
#include "tst_press_animation.moc"
