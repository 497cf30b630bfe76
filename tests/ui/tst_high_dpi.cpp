// On a screen of twice the density the windows keep their layout in logical
// pixels, and every picture is drawn from its picture at twice the pixels.
#include "app/application.h"
#include "game/player_names.h"
#include "tests/ui/fake_windows.h"
#include "ui/dialogs/splash_window.h"
#include "ui/main_window/main_window.h"
#include "ui/widgets/picture_box.h"

#include <QApplication>
#include <QTest>

using namespace velarine;
using velarine::testing::FakeWindows;

class TestHighDpi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setUpApplication();
        // `main` sets `QT_SCALE_FACTOR` to 2 before `QApplication` exists, so this holds; without
        // it every grab below would be at one device pixel per logical pixel and no `@2x` picture
        // could match.
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
    }

    void mainWindowLayoutStaysInLogicalPixelsWithSharpPictures()
    {
        PlayerNames names;
        FakeWindows windows;
        MainWindow window(names, windows);
        window.load();
        window.show();
        // The layout is the one `tst_main_window` checks unscaled: 620 by 423 logical pixels, not
        // twice that.
        QCOMPARE(window.centralWidget()->size(), QSize(620, 423));
        QCOMPARE(window.findChild<QWidget *>("imgHeartBack")->geometry(), QRect(221, 21, 386, 390));
        const QList<PictureBox *> pictures = window.findChildren<PictureBox *>();
        // Each of the eight pictures has its row in the table below, so the count and the table
        // must change together.
        QCOMPARE(pictures.size(), 8);
        const QHash<QString, QString> sharper{
            {"Image1", "background_blue"},         {"Image2", "background_grey"},
            {"imgHeartBack", "heart_window_blue"}, {"imgHeartRead2", "heart_window_grey"},
            {"imgButton1", "heart_button_blue"},   {"imgButton2", "heart_button_blue_pressed"},
            {"imgSuggest1", "heart_button_grey"},  {"imgSuggest2", "heart_button_grey_pressed"}};
        for (PictureBox *picture : pictures) {
            picture->show();
            // At a ratio of 2 the grab holds twice the logical pixels in each direction. Both
            // sides are converted to one format so that only size and pixels decide the
            // comparison.
            const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QImage expected =
                QImage(QStringLiteral(":/pictures/%1@2x.jpg").arg(sharper.value(picture->objectName())))
                    .convertToFormat(QImage::Format_RGB32);
            // The picture's object name is the failure message, so a mismatch names the culprit.
            QVERIFY2(shown == expected, qPrintable(picture->objectName()));
        }
    }

    // On a large screen the ground comes from the sharper tile too: under the
    // heart window it is the sharper background's texture, device pixel for
    // device pixel (within what the compression left).
    void theGroundIsSharpToo()
    {
        PlayerNames names;
        FakeWindows windows;
        MainWindow window(names, windows);
        window.load();
        window.show();
        // Adds the frame around the central widget (menu bar included) so that the central widget
        // itself becomes 1920 by 1041.
        window.resize(QSize(1920, 1041) + (window.size() - window.centralWidget()->size()));
        // The resize takes effect through later events, hence the retry.
        QTRY_COMPARE(window.centralWidget()->size(), QSize(1920, 1041));
        QWidget *heartWindow = window.findChild<QWidget *>("imgHeartBack");
        // Hidden only for the grab, so that the ground beneath it is what gets captured.
        heartWindow->hide();
        const QImage ground = window.centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        heartWindow->show();
        // 1920 × 2 = 3840 and 1041 × 2 = 2082 device pixels.
        QCOMPARE(ground.size(), QSize(3840, 2082));
        const QImage background = QImage(":/pictures/background_blue@2x.jpg").convertToFormat(QImage::Format_RGB32);
        // The ground is read where the heart window now stands, in device pixels. The background
        // picture is read where the heart window stands in the design (221, 21), so the comparison
        // follows the heart window wherever the resize moved it.
        const QPoint at = heartWindow->pos() * 2;
        const QPoint designed(221 * 2, 21 * 2);
        double apart = 0;
        // Leaves out 16 device pixels on every side: 772 − 32 = 740 wide by 780 − 32 = 748 tall,
        // 553,520 pixels in all.
        const QRect inner(16, 16, 2 * 386 - 32, 2 * 390 - 32);
        for (int y = inner.top(); y <= inner.bottom(); ++y) {
            for (int x = inner.left(); x <= inner.right(); ++x) {
                const QRgb a = ground.pixel(at + QPoint(x, y));
                const QRgb b = background.pixel(designed + QPoint(x, y));
                // The sum of the red, green and blue distances, from 0 to 765 per pixel.
                apart += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
            }
        }
        // The mean difference per pixel must stay under half a level; over 553,520 pixels that
        // allows a total below 276,760.
        QVERIFY2(apart / (inner.width() * inner.height()) < 0.5,
                 qPrintable(QString::number(apart / (inner.width() * inner.height()))));
    }

    void splashPictureFillsItsWindowSharply()
    {
        FakeWindows windows;
        SplashWindow splash(windows);
        splash.show();
        auto *picture = splash.findChild<PictureBox *>("Image1");
        // The splash keeps its logical size, while its picture is compared with the `@2x` file.
        QCOMPARE(splash.size(), QSize(400, 320));
        const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown, QImage(":/pictures/splash@2x.jpg").convertToFormat(QImage::Format_RGB32));
    }
};

int main(int argc, char *argv[])
{
    // The scale factor is read when `QApplication` starts, so it must be set first.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestHighDpi test;
    // `qExec` runs the private slots in order, with `initTestCase` first.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_high_dpi.moc"
