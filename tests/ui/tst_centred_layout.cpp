/*
 * Checks CentredLayout, which records the window size at load and, on each resize, moves every
 * element by half the change in width and height, or only in height, or not at all, as its Shift
 * kind says. Sizes are twips, 15 to a pixel. The tests cover each kind against a copy taken at
 * load, exact numbers for named elements including half twips and negative places, and that ten
 * thousand random resizes followed by the load size bring every element back exactly.
 */
#include "game/object_names.h"
#include "ui/main_window/centred_layout.h"

#include <QTest>

#include <random>

using namespace velarine;

namespace {

// The design window: 620 x 423 client pixels below a menu bar of 20.
constexpr double designWidth = 620 * 15.0;
// 443 is the 423 pixel client area plus the 20 pixel menu bar.
constexpr double designHeight = 443 * 15.0;

CentredLayout loadedAtDesignSize()
{
    CentredLayout layout;
    layout.record(designWidth, designHeight);
    return layout;
}

// The place list is walked by index, and each index is cast straight to the Element it stands for.
Element elementAt(std::size_t i) { return static_cast<Element>(i); }

} // namespace

class TestCentredLayout : public QObject {
    Q_OBJECT

private slots:
    void everyElementMovesByHalfTheChange_data()
    {
        QTest::addColumn<double>("widthChange");
        QTest::addColumn<double>("heightChange");
        QTest::newRow("300 x 150 twips larger") << 300.0 << 150.0;
        QTest::newRow("one pixel taller") << 0.0 << 15.0;
        QTest::newRow("one pixel wider and narrower") << 15.0 << -15.0;
        QTest::newRow("no change") << 0.0 << 0.0;
        QTest::newRow("smaller than at load") << -4500.0 << -3000.0;
        // 7680 pixels are 115,200 twips, past what 16 bits can hold.
        QTest::newRow("beyond 16 bits: 7680 x 4320 pixels") << 7680 * 15.0 - designWidth << 4320 * 15.0 - designHeight;
    }

    void everyElementMovesByHalfTheChange()
    {
        QFETCH(double, widthChange);
        QFETCH(double, heightChange);
        CentredLayout layout = loadedAtDesignSize();
        // A copy at the load size, to compare each element's place before and after.
        const CentredLayout design = layout;

        layout.centreElements(designWidth + widthChange, designHeight + heightChange);

        for (std::size_t i = 0; i < layout.places.size(); ++i) {
            const ElementPlace before = design.places[i];
            const ElementPlace after = layout.places[i];
            const char *name = elementName(elementAt(i));
            switch (shiftOf(elementAt(i))) {
            case Shift::leftAndTop:
                QVERIFY2(after == (ElementPlace{before.left + widthChange / 2, before.top + heightChange / 2}), name);
                break;
            case Shift::topOnly:
                QVERIFY2(after == (ElementPlace{before.left, before.top + heightChange / 2}), name);
                break;
            case Shift::none: QVERIFY2(after == before, name); break;
            }
        }
        // The new size becomes the stored size that the next call measures its change from.
        QCOMPARE(layout.oldwidth, designWidth + widthChange);
        QCOMPARE(layout.oldheight, designHeight + heightChange);
    }

    // 300 x 150 twips moves everything 150 x 75 but Command1, which only goes
    // down; an odd change gives half twips; a window smaller than the design
    // area gives negative places.
    void halfOfEachChangeMovesTheGameElements()
    {
        CentredLayout layout = loadedAtDesignSize();
        layout.centreElements(designWidth + 300, designHeight + 150);
        // 300 twips wider and 150 taller move a shifting element by half of each: 150 and 75.
        QCOMPARE(layout.place(Element::gameHeart), (ElementPlace{645 + 150, 3720 + 75}));
        QCOMPARE(layout.place(Element::shuffleButton), (ElementPlace{135, 5865 + 75}));
        QCOMPARE(layout.place(Element::gameBackground), (ElementPlace{0, 0}));
        QCOMPARE(layout.place(Element::minutesLabel), (ElementPlace{255, 225})); // moves with Frame1
        QCOMPARE(layout.place(Element::timerPanel), (ElementPlace{2265 + 150, 5625 + 75}));

        // 15 twips more height moves the card panel 7.5 further, so it sits 82.5 below its design
        // place.
        layout.centreElements(designWidth + 300, designHeight + 165);
        QCOMPARE(layout.place(Element::cardPanel), (ElementPlace{4410 + 150, 2085 + 82.5}));

        // Smaller than the design area: negative places, applied as they are.
        layout.centreElements(designWidth - 9000, designHeight - 9000);
        QCOMPARE(layout.place(Element::gameHeart), (ElementPlace{645 - 4500, 3720 - 4500}));
    }

    void whicheverWayTheWindowWentItsLoadSizeBringsEveryElementHome()
    {
        CentredLayout layout = loadedAtDesignSize();
        const CentredLayout design = layout;
        // A fixed seed repeats the same 10,000 sizes between 1 and 8000 pixels on every run.
        std::mt19937 random(20261213);
        std::uniform_int_distribution<int> pixels(1, 8000);
        for (int pass = 0; pass < 10000; ++pass)
            layout.centreElements(pixels(random) * 15.0, pixels(random) * 15.0);
        QVERIFY(layout.places != design.places);

        // Every size is a multiple of 15 twips, so every half change is a multiple of 0.5 and
        // every sum stays exact in a double, which lets equality be required.
        layout.centreElements(designWidth, designHeight);
        QVERIFY(layout.places == design.places); // exactly: no drift
    }
};

QTEST_APPLESS_MAIN(TestCentredLayout)
#include "tst_centred_layout.moc"
