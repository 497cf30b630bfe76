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
        table.random.script = scriptForDeck({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        table.handlers.onCommand1Click();
        table.handlers.onImgButton1Click();
        QVERIFY2(elements.isVisible(E::txtLove), "the card does not wait for the animation");

        elements.advance(79);
        QVERIFY(elements.isVisible(E::imgButton1) && !elements.isVisible(E::imgButton2));
        elements.advance(1);
        QVERIFY(!elements.isVisible(E::imgButton1) && elements.isVisible(E::imgButton2));
        QVERIFY(!elements.isTimerOn(Timer::timButton1) && elements.isTimerOn(Timer::timButton2));
        elements.advance(79);
        QVERIFY(elements.isVisible(E::imgButton2));
        elements.advance(1);
        QVERIFY(elements.isVisible(E::imgButton1) && !elements.isVisible(E::imgButton2));
        QVERIFY(!elements.isTimerOn(Timer::timButton1) && !elements.isTimerOn(Timer::timButton2));
        QVERIFY(!elements.isVisible(E::imgSuggest1) && !elements.isVisible(E::imgSuggest2));
    }

    void noAnimationBeforeTheDeckIsShuffled()
    {
        GameTable table;
        table.handlers.onImgButton1Click();
        table.elements.advance(1000);
        QVERIFY(table.elements.isVisible(E::imgButton1) && !table.elements.isVisible(E::imgButton2));
        QVERIFY(!table.elements.isTimerOn(Timer::timButton1));
    }

    void theSuggestionHeartGoesThroughTheSameSteps()
    {
        GameTable table;
        FakeElements &elements = table.elements;
        table.handlers.onMnuCardSetOpen();
        table.handlers.onMnuSuggestClick();
        table.handlers.onImgSuggest1Click();

        elements.advance(80);
        QVERIFY(!elements.isVisible(E::imgSuggest1) && elements.isVisible(E::imgSuggest2));
        elements.advance(80);
        QVERIFY(elements.isVisible(E::imgSuggest1) && !elements.isVisible(E::imgSuggest2));
        QVERIFY(!elements.isVisible(E::imgButton1) && !elements.isVisible(E::imgButton2));
        QVERIFY(!elements.isTimerOn(Timer::timButton1) && !elements.isTimerOn(Timer::timButton2));
    }

    // Play no longer reaches this state, since a change of card set puts its
    // heart at rest; the first step keeps its own rule all the same.
    void theFirstStepWaitsWhileNoNormalPictureIsShown()
    {
        GameTable table;
        FakeElements &elements = table.elements;
        elements.hide(E::imgButton1);
        elements.setTimerOn(Timer::timButton1, true);
        elements.advance(240);
        QVERIFY(elements.isTimerOn(Timer::timButton1));
        QVERIFY(!elements.isVisible(E::imgButton2));

        elements.show(E::imgButton1);
        elements.advance(80);
        QVERIFY(elements.isVisible(E::imgButton2));
        QVERIFY(!elements.isTimerOn(Timer::timButton1));
    }
};

QTEST_GUILESS_MAIN(TestPressAnimation)
#include "tst_press_animation.moc"
