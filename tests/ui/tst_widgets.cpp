#include "fake_windows.h"
#include "fit_checks.h"
#include "main_window_access.h"

#include "app/application.h"
#include "game/player_names.h"
#include "ui/desktop/fonts.h"
#include "ui/main_window/main_window.h"
#include "ui/widgets/turn_label.h"

#include <QTest>
#include <QWindow>

using namespace velarine;
using namespace velarine::testing;

namespace {

const QString longName = QStringLiteral("Alexandra Katharina");
const QString widest = QStringLiteral("WWWWWWWWWWWWWWWWWWWW");

// A turn label placed in the box it has at design, on a roomy parent.
struct Board {
    explicit Board(const QRect &box = QRect(300, 100, 123, 23))
    {
        parent.resize(800, 600);
        label->setGeometry(box);
        parent.show();
    }

    bool textFits() const
    {
        return label->contentsRect().width() >= label->fontMetrics().horizontalAdvance(label->text());
    }

    QWidget parent;
    TurnLabel *label = new TurnLabel(fonts::arial(12, true), &parent);
};

} // namespace

class TestWidgets : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    void aDoubleClickOnTheHeartRevealsOneCard_data()
    {
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<int>("cardsRevealed");
        QTest::newRow("one double-click") << true << 1;
        QTest::newRow("two clicks far apart in time") << false << 2;
    }

    // The mouse goes through the window system, which turns a quick second
    // press into a double-click, as a real mouse does.
    void aDoubleClickOnTheHeartRevealsOneCard()
    {
        QFETCH(bool, doubleClick);
        PlayerNames names;
        FakeWindows windows;
        MainWindow window(names, windows);
        window.load();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(window.findChild<QWidget *>("Command1"), Qt::LeftButton);

        QWidget *heart = window.findChild<QWidget *>("imgButton1");
        const QPoint centre = heart->mapTo(&window, heart->rect().center());
        if (doubleClick) {
            QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, centre);
        } else {
            QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, centre);
            QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, centre);
        }
        QTEST(MainWindowAccess::state(window).deal.drawCounter() - 1, "cardsRevealed");
    }

    void aLongNameWidensTheLabelAroundItsCentre()
    {
        Board board;
        board.label->setName(longName);
        QVERIFY(board.textFits());
        QVERIFY(board.label->width() > 123);
        QCOMPARE(board.label->geometry().center().x(), QRect(300, 100, 123, 23).center().x());
        QCOMPARE(board.label->font(), fonts::arial(12, true));

        board.label->setName(QStringLiteral("Ann"));
        QCOMPARE(board.label->geometry(), QRect(300, 100, 123, 23));
    }

    // The layout pass places the designed box; hidden or shown, with a move
    // or a whole geometry, the widened label stays centred on it.
    void theWidenedLabelFollowsTheBoxItIsGiven()
    {
        Board board;
        board.label->setName(longName);
        const int width = board.label->width();
        board.label->move(400, 150);
        QCOMPARE(board.label->geometry(), QRect(400 - (width - 123) / 2, 150, width, 23));
        board.label->setGeometry(350, 120, 123, 23);
        QCOMPARE(board.label->geometry(), QRect(350 - (width - 123) / 2, 120, width, 23));

        board.label->hide();
        for (int pass = 0; pass < 5; ++pass)
            board.label->move(200 + pass, 80);
        board.label->show();
        QCOMPARE(board.label->geometry(), QRect(204 - (width - 123) / 2, 80, width, 23));
        board.label->setName(QStringLiteral("Ann"));
        QCOMPARE(board.label->geometry(), QRect(204, 80, 123, 23));
    }

    // The dots under ي and the tail of j reach below the designed box: the
    // label grows downwards for them, and back for a name without.
    void aNameShowsWholeWithTheMarksBelowItsLetters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("deeper");
        QTest::newRow("Latin, Arabic, a tail") << QStringLiteral("Jürgen \u064A Gj") << true;
        QTest::newRow("Arabic") << QStringLiteral("\u064A\u064A\u064A") << true;
        QTest::newRow("a tail") << QStringLiteral("Gj") << true;
        QTest::newRow("nothing below the line") << QStringLiteral("Ann") << false;
    }

    void aNameShowsWholeWithTheMarksBelowItsLetters()
    {
        QFETCH(QString, name);
        QFETCH(bool, deeper);
        PlayerNames names;
        FakeWindows windows;
        MainWindow window(names, windows);
        window.load();
        auto *label = window.findChild<TurnLabel *>("lblPlayerName");
        const QRect designed(30, 193, 123, 23);
        QCOMPARE(label->geometry(), designed);
        label->setName(name);
        QVERIFY(showsWhole(*label, name));
        QCOMPARE(label->y(), designed.y());
        QCOMPARE(label->height() > designed.height(), deeper);
        label->setName(QStringLiteral("Ann"));
        QCOMPARE(label->geometry(), designed);
    }

    // The checks of the fit tests fail where a text does not show whole.
    void theFitCheckFindsACutText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<bool>("wholeOnAButton"); // which centres it in its height
        QTest::newRow("roomy") << "Jugador 1" << QSize(80, 30) << true << true;
        QTest::newRow("too narrow") << "Jugador 1" << QSize(30, 30) << false << false;
        QTest::newRow("dots under the bottom") << QStringLiteral("\u064A") << QSize(30, 16) << false << true;
    }

    void theFitCheckFindsACutText()
    {
        QFETCH(QString, text);
        QFETCH(QSize, box);
        QLabel label(text);
        label.setFont(fonts::arial(12, true));
        label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label.resize(box);
        QTEST(showsWhole(label, text), "whole");
        QPushButton button(text);
        button.resize(box);
        QTEST(showsWhole(button, text), "wholeOnAButton");
    }

    void theWidestNameGetsASmallerFontNearTheLeftEdge()
    {
        Board board(QRect(30, 193, 123, 23));
        board.label->setName(widest);
        QVERIFY(board.textFits());
        QCOMPARE(board.label->x(), 0);
        QVERIFY(board.label->width() <= 2 * 123);
        QVERIFY(board.label->font().pointSizeF() < 12);
        QVERIFY(board.label->font().pointSizeF() >= 9);
    }

    // Read right to left, the mirror of the above: the box by the parent's
    // right edge, the widened label stays inside that edge.
    void readRightToLeftTheWidestNameGetsASmallerFontNearTheRightEdge()
    {
        Board board(QRect(800 - 30 - 123, 193, 123, 23));
        board.parent.setLayoutDirection(Qt::RightToLeft);
        board.label->setName(widest);
        QVERIFY(board.textFits());
        QCOMPARE(board.label->geometry().right(), 800 - 1);
        QVERIFY(board.label->width() <= 2 * 123);
        QVERIFY(board.label->font().pointSizeF() < 12);
        // A parent a pixel narrower or wider, the box not moved: the edge is the new one.
        const int width = board.label->width();
        for (int parentWidth : {799, 801}) {
            board.parent.resize(parentWidth, 600);
            QCOMPARE(board.label->geometry(), QRect(parentWidth - width, 193, width, 23));
        }
        board.label->setName(QStringLiteral("Ann"));
        QCOMPARE(board.label->geometry(), QRect(800 - 30 - 123, 193, 123, 23));
    }
};

QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
