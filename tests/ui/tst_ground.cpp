// The window's ground: in a window larger than the 1024 x 768 background
// picture, the background's texture covers the whole client area in one
// continuous surface under the centred hearts, in both card sets and both
// reading directions; up to the picture's size the picture shows as ever.
#include "main_window_fixture.h"

#include "app/application.h"
#include "ui/main_window/ground_area.h"
#include "ui/widgets/picture_box.h"

#include <QImage>
#include <QTest>

#include <algorithm>
#include <cstdlib>

using namespace velarine;
using namespace velarine::testing;

namespace {

int step(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// The mean colour step from each pixel of a line `length` long, starting at
// `from` and running along `along`, to its neighbour one `across` further.
double meanStep(const QImage &image, QPoint from, QPoint along, QPoint across, int length)
{
    double sum = 0;
    for (int i = 0; i < length; ++i) {
        const QPoint p = from + along * i;
        sum += step(image.pixel(p), image.pixel(p + across));
    }
    return sum / length;
}

// The largest mean step of any line `length` long, in either direction,
// inside a stretch of bare ground: what the texture itself holds.
double largestStepInside(const QImage &image, QRect ground, int length)
{
    double largest = 0;
    for (int x = ground.left(); x < ground.right(); ++x)
        for (int y = ground.top(); y + length <= ground.bottom(); y += length)
            largest = std::max(largest, meanStep(image, {x, y}, {0, 1}, {1, 0}, length));
    for (int y = ground.top(); y < ground.bottom(); ++y)
        for (int x = ground.left(); x + length <= ground.right(); x += length)
            largest = std::max(largest, meanStep(image, {x, y}, {1, 0}, {0, 1}, length));
    return largest;
}

// The four steps across a picture's edges, from its border pixels to the ground outside.
QList<double> stepsAcrossEdges(const QImage &image, QRect picture)
{
    return {meanStep(image, picture.topLeft(), {0, 1}, {-1, 0}, picture.height()),
            meanStep(image, picture.topRight(), {0, 1}, {1, 0}, picture.height()),
            meanStep(image, picture.topLeft(), {1, 0}, {0, -1}, picture.width()),
            meanStep(image, picture.bottomLeft(), {1, 0}, {0, 1}, picture.width())};
}

// How far, on average, the pixels of two pictures of one size lie apart.
double meanDistance(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += step(a.pixel(x, y), b.pixel(x, y));
    return sum / (a.width() * a.height());
}

// Black pixels of the ground, outside every element on show but the
// backgrounds (a caption's letters are black too).
int blackGround(const QImage &image, const QWidget &clientArea)
{
    QRegion elements;
    for (const QWidget *child : clientArea.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && !child->objectName().startsWith(QLatin1String("Image")))
            elements += child->geometry();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += !elements.contains(QPoint(x, y))
                     && qRed(image.pixel(x, y)) + qGreen(image.pixel(x, y)) + qBlue(image.pixel(x, y)) < 12;
    return count;
}

struct SizedWindow {
    SizedWindow(QSize clientArea, Qt::LayoutDirection direction)
    {
        window.setLayoutDirection(direction);
        window.load();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.resize(clientArea + (window.size() - window.centralWidget()->size()));
        QTRY_COMPARE(window.centralWidget()->size(), clientArea);
    }

    QWidget *element(const char *name) const { return window.findChild<QWidget *>(QLatin1String(name)); }
    QImage clientArea() const { return window.centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The client area with every element but the backgrounds out of sight.
    QImage bareGround() const
    {
        QList<QWidget *> hidden;
        for (QWidget *child : window.centralWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible() && !child->objectName().startsWith(QLatin1String("Image"))) {
                child->hide();
                hidden << child;
            }
        }
        const QImage ground = clientArea();
        for (QWidget *child : hidden)
            child->show();
        return ground;
    }
    GroundArea *ground() const { return qobject_cast<GroundArea *>(window.centralWidget()); }

    PlayerNames names;
    FakeWindows windows;
    MainWindow window{names, windows};
};

} // namespace

class TestGround : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    void aLargeWindowStandsOnOneGround_data()
    {
        QTest::addColumn<QSize>("clientArea");
        QTest::addColumn<bool>("suggestionCards");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        for (const QSize size : {QSize(1920, 1041), QSize(2560, 1401), QSize(1280, 700)}) {
            for (const bool suggestions : {false, true}) {
                for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
                    QTest::addRow("%dx%d %s %s", size.width(), size.height(), suggestions ? "suggestions" : "game",
                                  direction == Qt::RightToLeft ? "rtl" : "ltr")
                        << size << suggestions << direction;
                }
            }
        }
    }

    void aLargeWindowStandsOnOneGround()
    {
        QFETCH(QSize, clientArea);
        QFETCH(bool, suggestionCards);
        QFETCH(Qt::LayoutDirection, direction);
        SizedWindow w(clientArea, direction);
        if (suggestionCards)
            MainWindowAccess::handlers(w.window).onSuggestionCardsChosen();
        QVERIFY(w.ground()->showsGround());

        const QImage shown = w.clientArea();
        QCOMPARE(blackGround(shown, *w.window.centralWidget()), 0);

        const QStringList hearts =
            suggestionCards ? QStringList{"imgHeartRead2", "imgSuggest1"} : QStringList{"imgHeartBack", "imgButton1"};
        // A stretch of bare ground beside the heart window, on the side away
        // from the heart button, as high as the window.
        const QRect heartWindow = w.element(qPrintable(hearts[0]))->geometry();
        const int bareWidth = 150;
        const int bareLeft =
            direction == Qt::RightToLeft ? heartWindow.left() - bareWidth - 10 : heartWindow.right() + 10;
        const QRect bare(bareLeft, heartWindow.top(), bareWidth, heartWindow.height() + 1);
        for (const QString &name : hearts) {
            auto *heart = qobject_cast<PictureBox *>(w.element(qPrintable(name)));
            const QRect place = heart->geometry();
            const double inside = largestStepInside(shown, bare, place.height());
            for (const double across : stepsAcrossEdges(shown, place))
                QVERIFY2(
                    across <= inside,
                    qPrintable(
                        QStringLiteral("%1: %2 across an edge, %3 at most inside").arg(name).arg(across).arg(inside)));

            // Beneath each heart the ground is the texture the heart was drawn
            // on: the background picture's at the heart's place as designed.
            const QImage ground = w.bareGround();
            const QRect designed(name.startsWith(QLatin1String("imgHeart")) ? QPoint(221, 21) : QPoint(43, 248),
                                 place.size());
            const QImage background(suggestionCards ? ":/pictures/background_grey.jpg"
                                                    : ":/pictures/background_blue.jpg");
            const QRect inner(8, 8, place.width() - 16,
                              place.height() - 16); // the tile's seam band may touch the edges
            const double distance = meanDistance(
                ground.copy(inner.translated(place.topLeft())),
                background.convertToFormat(QImage::Format_RGB32).copy(inner.translated(designed.topLeft())));
            QVERIFY2(distance < 0.5, qPrintable(QStringLiteral("%1: %2").arg(name).arg(distance)));
        }
    }

    // At the sizes it was drawn for, the background is the picture itself,
    // pixel for pixel, as ever.
    void upToThePicturesSizeThePictureShows_data()
    {
        QTest::addColumn<QSize>("clientArea");
        QTest::newRow("as designed") << QSize(620, 423);
        QTest::newRow("a maximised 1024 x 768 screen") << QSize(1024, 713);
        QTest::newRow("the picture's own size") << QSize(1024, 768);
    }

    void upToThePicturesSizeThePictureShows()
    {
        QFETCH(QSize, clientArea);
        SizedWindow w(clientArea, Qt::LeftToRight);
        auto *background = qobject_cast<PictureBox *>(w.element("Image1"));
        QVERIFY(!w.ground()->showsGround());
        QVERIFY(background->isPictureShown());
        const QImage picture =
            QImage(QStringLiteral(":/pictures/background_blue.jpg")).convertToFormat(QImage::Format_RGB32);
        const QRect client(QPoint(0, 0), clientArea);
        QCOMPARE(w.bareGround(), picture.copy(client));

        // Larger and back: the picture again, decoded anew.
        w.window.resize(w.window.size() + QSize(600, 400));
        QTRY_VERIFY(w.ground()->showsGround());
        QVERIFY(!background->isPictureShown());
        w.window.resize(w.window.size() - QSize(600, 400));
        QTRY_VERIFY(!w.ground()->showsGround());
        QCOMPARE(w.bareGround(), picture.copy(client));
    }
};

QTEST_MAIN(TestGround)
#include "tst_ground.moc"
