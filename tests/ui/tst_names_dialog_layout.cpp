/*
 * Checks the pure geometry of the names dialog. designedNamesDialog() gives the drawn places,
 * mirrored() flips a layout for right-to-left reading, and fitNamesDialog() turns the sizes the
 * texts need into a whole layout. Each data row starts from the English text sizes, changes one or
 * two of them through with(), and spells out every expected rectangle. So each row shows how one
 * grown text moves its neighbours and the dialog's edges.
 */
#include "ui/dialogs/names_dialog_layout.h"

#include <QTest>

using namespace velarine;

// These declarations let QTest::addColumn, QFETCH and QTEST carry the two structs as test data.
Q_DECLARE_METATYPE(NamesDialogTexts)
Q_DECLARE_METATYPE(NamesDialogLayout)

namespace {

// What the English texts need: less than each box gives.
NamesDialogTexts english()
{
    // Each text size is a width and a height; the button needs only a width.
    return {.heading = {208, 13}, .firstLabel = {41, 13}, .secondLabel = {41, 13}, .okButton = 20};
}

// Copies the English sizes and applies the one change, so each row differs from English only in
// what its lambda sets.
NamesDialogTexts with(void (*change)(NamesDialogTexts &))
{
    NamesDialogTexts texts = english();
    change(texts);
    return texts;
}

} // namespace

class TestNamesDialogLayout : public QObject {
    Q_OBJECT

private slots:
    void theDesignHasItsDrawnPlaces()
    {
        const NamesDialogLayout designed = designedNamesDialog();
        QCOMPARE(designed.client, QSize(299, 113));
        QCOMPARE(designed.heading, QRect(3, 10, 291, 15));
        QCOMPARE(designed.firstLabel, QRect(21, 44, 46, 18));
        QCOMPARE(designed.firstBox, QRect(66, 40, 134, 21));
        QCOMPARE(designed.secondLabel, QRect(21, 82, 45, 18));
        QCOMPARE(designed.secondBox, QRect(65, 78, 134, 20));
        QCOMPARE(designed.okButton, QRect(239, 85, 53, 22));
    }

    // Read right to left, each box stands at its mirrored place, the same
    // size: the heading, wider than the dialog's middle, too.
    void rightToLeftEachBoxIsMirrored()
    {
        // Mirroring keeps y and size and sets x to the client width minus x minus the width. For
        // example, the heading at x 3 and 291 wide in a 299-wide client lands at 299 - 3 - 291 =
        // 5. Mirroring twice gives back the design.
        const NamesDialogLayout mirror = mirrored(designedNamesDialog());
        QCOMPARE(mirror.client, QSize(299, 113));
        QCOMPARE(mirror.heading, QRect(5, 10, 291, 15));
        QCOMPARE(mirror.firstLabel, QRect(232, 44, 46, 18));
        QCOMPARE(mirror.firstBox, QRect(99, 40, 134, 21));
        QCOMPARE(mirror.secondLabel, QRect(233, 82, 45, 18));
        QCOMPARE(mirror.secondBox, QRect(100, 78, 134, 20));
        QCOMPARE(mirror.okButton, QRect(7, 85, 53, 22));
        QCOMPARE(mirrored(mirror), designedNamesDialog());
        const NamesDialogTexts longer = with([](NamesDialogTexts &t) {
            t.firstLabel = {120, 13};
            t.okButton = 90;
        });
        const NamesDialogLayout grown = fitNamesDialog(longer);
        const NamesDialogLayout grownMirror = mirrored(grown);
        QCOMPARE(grownMirror.client, grown.client);
        // This is the same rule in QRect terms for a fitted layout: right() is left + width - 1,
        // so the new right is width - 1 - the old left.
        QCOMPARE(grownMirror.firstLabel.right(), grown.client.width() - 1 - grown.firstLabel.left());
        QCOMPARE(grownMirror.okButton.left(), grown.client.width() - 1 - grown.okButton.right());
    }

    // Each row changes what one text needs and gives the whole dialog that follows.
    void eachBoxGrowsWhereThereIsRoom_data()
    {
        QTest::addColumn<NamesDialogTexts>("texts");
        QTest::addColumn<NamesDialogLayout>("fitted");
        NamesDialogLayout d = designedNamesDialog();
        QTest::newRow("English: as designed") << english() << d;

        NamesDialogLayout leftwards = d;
        // The right edge stays at 66 (21 + 46 - 1 = 13 + 54 - 1) while the left edge moves out by
        // 8.
        leftwards.firstLabel = QRect(13, 44, 54, 18); // the text ends 3 px before the box
        QTest::newRow("a label grows to the left")
            << with([](NamesDialogTexts &t) { t.firstLabel.setWidth(50); }) << leftwards;

        NamesDialogLayout pushed = d;
        pushed.client.setWidth(299 + 20);
        pushed.heading.setWidth(291 + 20);
        pushed.firstLabel = QRect(41, 44, 46, 18); // beside its box, as designed
        // The label needs margin 3 + text 79 + gap 3 = 85, which is 20 past the second box's
        // designed x of 65. So both boxes and the button shift by 20, and the client and heading
        // widen by 20.
        pushed.secondLabel = QRect(3, 82, 83, 18); // the text ends 3 px before the box
        pushed.firstBox.translate(20, 0);
        pushed.secondBox.translate(20, 0);
        pushed.okButton.translate(20, 0);
        QTest::newRow("a label wider than the room before it pushes the boxes")
            << with([](NamesDialogTexts &t) { t.secondLabel.setWidth(79); }) << pushed;

        NamesDialogLayout okLeft = d;
        // The right edge stays at 291, since 239 + 53 - 1 = 222 + 70 - 1.
        okLeft.okButton = QRect(222, 85, 70, 22);
        QTest::newRow("the button grows to the left") << with([](NamesDialogTexts &t) { t.okButton = 70; }) << okLeft;

        NamesDialogLayout okRight = d;
        // The first box ends at 199, so the button starts 6 px past it, at 206. The client keeps
        // the 7 px right margin (206 + 100 + 7 = 313), and the heading keeps 3 px on the left and
        // 5 px on the right.
        okRight.okButton = QRect(206, 85, 100, 22); // 6 px after the first box, then to the right
        okRight.client.setWidth(306 + 7);
        okRight.heading.setWidth(291 + 14);
        QTest::newRow("the button grows to the right past the boxes")
            << with([](NamesDialogTexts &t) { t.okButton = 100; }) << okRight;

        NamesDialogLayout wideHeading = d;
        // The heading keeps its 3 px left and 5 px right margins: 3 + 400 + 5 = 408.
        wideHeading.client.setWidth(400 + 8);
        wideHeading.heading.setWidth(400);
        QTest::newRow("a wider heading widens the dialog")
            << with([](NamesDialogTexts &t) { t.heading.setWidth(400); }) << wideHeading;

        NamesDialogLayout deeper = d;
        deeper.heading.setHeight(20);
        deeper.secondLabel.setHeight(30);
        // Taller texts change only heights; no row moves down. The second label now spans 82 to
        // 112, plus the 6 px bottom margin that the design leaves under the button (85 + 22 + 6 =
        // 113).
        deeper.client.setHeight(82 + 30 + 6);
        QTest::newRow("taller texts: deeper labels and dialog") << with([](NamesDialogTexts &t) {
            t.heading.setHeight(20);
            t.secondLabel.setHeight(30);
        }) << deeper;
    }

    void eachBoxGrowsWhereThereIsRoom()
    {
        QFETCH(NamesDialogTexts, texts);
        // QTEST compares the fitted layout with the row's "fitted" column through the struct's
        // equality.
        QTEST(fitNamesDialog(texts), "fitted");
    }
};

QTEST_APPLESS_MAIN(TestNamesDialogLayout)
#include "tst_names_dialog_layout.moc"
