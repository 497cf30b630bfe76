#include "main_window_fixture.h"

#include "app/application.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

using namespace velarine;
using namespace velarine::testing;

namespace {

QString builtIn(const QString &resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no built-in text %s", qPrintable(resource));
    return QString::fromUtf8(file.readAll());
}

// Every menu title, menu item and button caption of the window, as the
// player reads it (without the access-key marks).
QSet<QString> namesInTheWindow(const Mainfrm &window)
{
    QSet<QString> names;
    const auto add = [&](QString caption) { names.insert(caption.remove(QLatin1Char('&'))); };
    for (QAction *title : window.menuBar()->actions()) {
        add(title->text());
        for (QAction *item : title->menu()->actions())
            add(item->text());
    }
    for (QPushButton *button : window.findChildren<QPushButton *>())
        add(button->text());
    return names;
}

QStringList quoted(const QString &text)
{
    QStringList found;
    static const QRegularExpression inQuotes(QStringLiteral("\"([^\"]*)\""));
    for (const QRegularExpressionMatch &match : inQuotes.globalMatch(text))
        found << match.captured(1);
    return found;
}

void addTextColumns()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("heading");
    QTest::newRow("instructions") << ":/help/instructions.txt" << "txtInstruct" << "mnuInstruct" << "Instructions";
    QTest::newRow("about") << ":/help/about.txt" << "txtAbout" << "mnuAbout" << "About          Velarine";
}

} // namespace

class TestHelpTexts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    void linesEndInCrLfAndKeepTheirLength_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<int>("longest");
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<QStringList>("indented");
        QTest::newRow("instructions") << ":/help/instructions.txt" << 54
                                      << QStringList{"Timer:", "Suggestion Cards:", "Using Help:"} << QStringList{};
        QTest::newRow("about") << ":/help/about.txt" << 53
                               << QStringList{"System Requirements:", "What's New in Version 3.0:", "Troubleshooting:",
                                              "Support:"}
                               << QStringList{"\tVelarine", "\tVersion 3.0", "\tVelarine", "\tVersion 3.0"};
    }

    void linesEndInCrLfAndKeepTheirLength()
    {
        QFETCH(QString, resource);
        QFETCH(int, longest);
        const QString text = builtIn(resource);
        QVERIFY(text.endsWith(QLatin1String("\r\n")));
        QCOMPARE(text.count(QLatin1Char('\r')), text.count(QLatin1String("\r\n")));
        QCOMPARE(text.count(QLatin1Char('\n')), text.count(QLatin1String("\r\n")));

        QStringList lines = text.split(QLatin1String("\r\n"));
        lines.removeLast();
        QStringList headings, indented;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString &line = lines[i];
            const QString where = QStringLiteral("line %1: \"%2\"").arg(i + 1).arg(line);
            QVERIFY2(line.size() <= longest, qPrintable(where));
            for (QChar c : line)
                QVERIFY2(c == QLatin1Char('\t') || (c >= QLatin1Char(' ') && c <= QLatin1Char('~')), qPrintable(where));
            QVERIFY2(!line.endsWith(QLatin1Char(' ')), qPrintable(where));
            QVERIFY2(!(line.isEmpty() && i > 0 && lines[i - 1].isEmpty()), qPrintable(where + " (two blank lines)"));
            if (line.endsWith(QLatin1Char(':'))) { // a heading: its own line, after a blank one
                headings << line;
                QVERIFY2(i > 0 && lines[i - 1].isEmpty(), qPrintable(where));
                QVERIFY2(i + 1 < lines.size() && !lines[i + 1].isEmpty(), qPrintable(where));
            }
            if (line.startsWith(QLatin1Char('\t')))
                indented << line;
        }
        QVERIFY(!lines.last().isEmpty());
        QTEST(headings, "headings");
        QTEST(indented, "indented");
    }

    void theAboutTextOpensWithItsTitleAndGivesNoRealAddress()
    {
        const QString text = builtIn(QStringLiteral(":/help/about.txt"));
        QVERIFY(text.startsWith(QLatin1String("\r\n\tVelarine\r\n\tVersion 3.0\r\n\r\n")));
        static const QRegularExpression address(QStringLiteral("[\\w.-]+@([\\w.-]+)|https?://([\\w.-]+)"));
        int addresses = 0;
        for (const QRegularExpressionMatch &match : address.globalMatch(text)) {
            const QString host = match.captured(1) + match.captured(2);
            QVERIFY2(host == QLatin1String("example.org") || host.endsWith(QLatin1String(".example.org")),
                     qPrintable(host)); // reserved for examples: nobody's real address
            ++addresses;
        }
        QVERIFY(addresses > 0);
    }

    void everyNameTheyQuoteIsInTheWindow()
    {
        Window w;
        const QSet<QString> names = namesInTheWindow(w.window);
        QVERIFY(names.contains(QStringLiteral("Shuffle Cards")));
        QSet<QString> quotedNames;
        for (const char *resource : {":/help/instructions.txt", ":/help/about.txt"}) {
            const QString text = builtIn(QString::fromLatin1(resource));
            QVERIFY2(text.count(QLatin1Char('"')) % 2 == 0, resource);
            for (const QString &name : quoted(text)) {
                QVERIFY2(names.contains(name), qPrintable(QStringLiteral("%1 quotes \"%2\"").arg(resource, name)));
                quotedNames.insert(name);
            }
        }
        for (const char *name : {"File", "Choose Player Names", "New Game", "Shuffle Cards", "Start Timer", "Card Set",
                                 "Suggestion Cards", "Game Cards", "Help", "Instructions"})
            QVERIFY2(quotedNames.contains(QString::fromLatin1(name)), name);
    }

    // Each written line is one line on screen: no stray character, the blank
    // lines kept, nothing wrapped in the narrow panel.
    void theyShowAsWrittenInTheirPanels_data() { addTextColumns(); }

    void theyShowAsWrittenInTheirPanels()
    {
        QFETCH(QString, resource);
        QFETCH(QString, panel);
        Window w;
        auto *shown = qobject_cast<QPlainTextEdit *>(w.element(panel));
        const QString text = builtIn(resource);
        QCOMPARE(shown->toPlainText(), QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));

        shown->show();
        QApplication::processEvents();
        const QStringList lines = text.split(QLatin1String("\r\n"));
        QCOMPARE(shown->document()->blockCount(), lines.size());
        for (QTextBlock block = shown->document()->begin(); block.isValid(); block = block.next()) {
            shown->document()->documentLayout()->blockBoundingRect(block); // lays the block out
            QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));
        }
        QVERIFY2(shown->verticalScrollBar()->maximum() > 0, "longer than the panel: it scrolls");
    }

    void theHelpMenuOpensThem_data() { addTextColumns(); }

    void theHelpMenuOpensThem()
    {
        QFETCH(QString, panel);
        QFETCH(QString, menuItem);
        Window w;
        for (const char *other : {"mnuAbout", "mnuInstruct"}) { // whichever was open before is replaced
            w.window.findChild<QAction *>(QString::fromLatin1(other))->trigger();
            w.window.findChild<QAction *>(menuItem)->trigger();
            QVERIFY(w.element(panel)->isVisible());
            QCOMPARE(int(w.element(QStringLiteral("txtInstruct"))->isVisible())
                         + int(w.element(QStringLiteral("txtAbout"))->isVisible()), 1);
            QVERIFY(w.element(QStringLiteral("lblSuggest"))->isVisible());
            QTEST(qobject_cast<QLabel *>(w.element(QStringLiteral("lblSuggest")))->text(), "heading");
        }
    }
};

QTEST_MAIN(TestHelpTexts)
#include "tst_help_texts.moc"
