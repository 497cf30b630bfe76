// Pictures are decoded when first painted: the main window starts without the
// pictures of the suggestion cards in memory, and the first visit to them
// shows the same pictures as ever, in the same places.
#include "main_window_fixture.h"

#include "app/application.h"
#include "ui/widgets/picture_box.h"

#include <QPixmap>
#include <QTest>

using namespace velarine;
using namespace velarine::testing;

namespace {

struct Picture {
    const char *element;
    const char *resource;
};

const Picture picturesShownAtStart[] = {{"Image1", ":/pictures/background_blue.jpg"},
                                        {"imgHeartBack", ":/pictures/heart_window_blue.jpg"},
                                        {"imgButton1", ":/pictures/heart_button_blue.jpg"}};
const Picture ofTheSuggestionCards[] = {{"Image2", ":/pictures/background_grey.jpg"},
                                        {"imgHeartRead2", ":/pictures/heart_window_grey.jpg"},
                                        {"imgSuggest1", ":/pictures/heart_button_grey.jpg"}};

PictureBox *picture(const Window &w, const char *element)
{
    return qobject_cast<PictureBox *>(w.element(QLatin1String(element)));
}

// The same pixels, whatever form the box keeps them in.
QImage pixelsOf(const QPixmap &picture) { return picture.toImage().convertToFormat(QImage::Format_RGB32); }

bool showsItsPicture(const Window &w, const Picture &expected)
{
    return pixelsOf(picture(w, expected.element)->grab()) == pixelsOf(QPixmap(QLatin1String(expected.resource)));
}

} // namespace

class TestPictureBox : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    void theSuggestionCardsPicturesAreDecodedAtTheirFirstVisit()
    {
        Window w;
        for (const Picture &p : picturesShownAtStart)
            QVERIFY2(showsItsPicture(w, p), p.element);
        const std::pair<const char *, QSize> hiddenAtStart[] = {{"Image2", {1024, 768}},
                                                                {"imgHeartRead2", {386, 390}},
                                                                {"imgSuggest1", {100, 100}},
                                                                {"imgSuggest2", {100, 100}},
                                                                {"imgButton2", {100, 100}}};
        for (const auto &[hidden, size] : hiddenAtStart) {
            QVERIFY2(!picture(w, hidden)->holdsPicture(), hidden);
            QCOMPARE(picture(w, hidden)->size(), size); // sized all the same
        }

        w.handlers().onSuggestionCardsChosen();
        for (const Picture &p : ofTheSuggestionCards) {
            QVERIFY2(picture(w, p.element)->isVisible(), p.element);
            QVERIFY2(showsItsPicture(w, p), p.element);
        }
        w.click(QStringLiteral("imgSuggest1")); // the press animation shows the pressed heart
        QTRY_VERIFY(showsItsPicture(w, {"imgSuggest2", ":/pictures/heart_button_grey_pressed.jpg"}));
    }

    void aBoxTakesItsPicturesSizeBeforeDecodingIt()
    {
        QWidget parent;
        auto *box = new PictureBox(QStringLiteral(":/pictures/heart_window_grey.jpg"), &parent);
        box->hide();
        parent.show();
        QCOMPARE(box->size(), QSize(386, 390));
        QVERIFY(!box->holdsPicture());
        box->show();
        box->grab(); // a paint
        QVERIFY(box->holdsPicture());
    }

    // A window left on the screen holds none of its pictures; the next paint
    // shows them as before.
    void aPictureIsLetGoOnceTheWindowSitsStill()
    {
        Window w;
        auto *heart = picture(w, "imgHeartBack");
        heart->grab(); // a paint
        QVERIFY(heart->holdsPicture());
        QTRY_VERIFY(!heart->holdsPicture());
        QVERIFY(showsItsPicture(w, picturesShownAtStart[1]));
    }
};

QTEST_MAIN(TestPictureBox)
#include "tst_picture_box.moc"
