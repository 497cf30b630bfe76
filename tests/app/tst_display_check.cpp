/*
 * Checks the one-line text displayProblem gives for the environment: no X display set, an X
 * display that does not answer, and the two cases it leaves to Qt, a Wayland session and a
 * platform named on purpose.
 */
#include "app/display_check.h"

#include <QTest>

using namespace velarine;

class TestDisplayCheck : public QObject {
    Q_OBJECT

private slots:
    // All three variables are cleared before each test, so each test sets only the one it needs.
    void init()
    {
        qunsetenv("QT_QPA_PLATFORM");
        qunsetenv("DISPLAY");
        qunsetenv("WAYLAND_DISPLAY");
    }

    void noDisplayIsExplainedInOneLine()
    {
        const QString problem = displayProblem();
        QVERIFY(problem.contains(QStringLiteral("DISPLAY is not set")));
        QVERIFY(problem.contains(QStringLiteral("xvfb-run")));
        // The explanation stays on one line.
        QVERIFY(!problem.contains(QLatin1Char('\n')));
    }

    void aDisplayThatDoesNotAnswerIsNamed()
    {
        qputenv("DISPLAY", ":4711");
        const QString problem = displayProblem();
        QVERIFY(problem.contains(QStringLiteral("cannot open display :4711")));
        QVERIFY(problem.contains(QStringLiteral("xvfb-run")));
    }

    void aWaylandSessionWithoutXIsLeftToQt()
    {
        qputenv("WAYLAND_DISPLAY", "wayland-0");
        QVERIFY(displayProblem().isEmpty());
    }

    void aPlatformChosenOnPurposeIsLeftToQt()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QVERIFY(displayProblem().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDisplayCheck)
#include "tst_display_check.moc"
