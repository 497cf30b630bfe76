#include "in_language.h"
#include "main_window_fixture.h"
#include "program_facts.h"

#include "app/application.h"
#include "game/texts.h"
#include "ui/consent/choose_cards_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include <utility>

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

// The help text of a language: the English ones in :/help, the others beside them.
QString helpResource(const QString &language, const char *file)
{
    return language.isEmpty() ? QStringLiteral(":/help/%1").arg(QLatin1String(file))
                              : QStringLiteral(":/help/%1/%2").arg(language, QLatin1String(file));
}

// Every menu title, menu item and button caption of the window and of the
// windows it opens, as the player reads it (without the access-key marks).
QSet<QString> namesInTheWindow(MainWindow &window)
{
    QSet<QString> names;
    // A help text names an item that opens a window without its ellipsis.
    const auto add = [&](QString caption) {
        caption.remove(QLatin1Char('&'));
        if (caption.endsWith(QChar(0x2026)))
            caption.chop(1);
        names.insert(caption);
    };
    for (QAction *title : window.menuBar()->actions()) {
        add(title->text());
        for (QAction *item : title->menu()->actions()) {
            add(item->text());
            if (item->menu()) { // a submenu, such as Levels
                for (QAction *subitem : item->menu()->actions())
                    add(subitem->text());
            }
        }
    }
    for (QPushButton *button : window.findChildren<QPushButton *>())
        add(button->text());
    // The deck editor's window ("Use These Cards", "Save As…") and the print
    // preview's own captions, which the help names beside the menus.
    window.findChild<QAction *>(QStringLiteral("editCardsItem"))->trigger();
    auto *editor = window.findChild<QWidget *>(QStringLiteral("deckEditorWindow"));
    if (!editor)
        qFatal("Edit Cards opens no deck editor");
    add(editor->windowTitle());
    for (QPushButton *button : editor->findChildren<QPushButton *>())
        add(button->text());
    editor->close();
    add(QCoreApplication::translate("PrintCards", "Print Cards"));
    add(QCoreApplication::translate("PrintCards", "Card &Backs"));
    return names;
}

// The buttons of the round of "Choose Cards Together", on a partner's list
// of choices: the answers and the steps' own.
QSet<QString> namesInTheRound(MainWindowHandlers &handlers)
{
    ChooseCardsWindow round(handlers.deckInUse(), PlayerNames{});
    round.findChild<QPushButton *>(QStringLiteral("startChoosingButton"))->click();
    QCoreApplication::processEvents();
    QSet<QString> names;
    for (const QAbstractButton *button : round.findChildren<QAbstractButton *>())
        names.insert(button->text());
    return names;
}

// Each language's own quotation marks, as its glossary gives them: English
// ASCII quotes, „…“ German, „…” Polish, “…” Brazilian Portuguese, « … »
// French (narrow no-break spaces inside), Spanish and Arabic.
std::pair<QChar, QChar> quoteMarks(const QString &language)
{
    if (language == QLatin1String("de"))
        return {QChar(0x201e), QChar(0x201c)};
    if (language == QLatin1String("pl"))
        return {QChar(0x201e), QChar(0x201d)};
    if (language == QLatin1String("pt_BR"))
        return {QChar(0x201c), QChar(0x201d)};
    if (language.isEmpty())
        return {QLatin1Char('"'), QLatin1Char('"')};
    return {QChar(0x00ab), QChar(0x00bb)};
}

// The names a text quotes, in its language's quotation marks.
QStringList quoted(const QString &text, const QString &language)
{
    const auto [opening, closing] = quoteMarks(language);
    const QString close = QRegularExpression::escape(QString(closing));
    const QRegularExpression inQuotes(QRegularExpression::escape(QString(opening)) + QStringLiteral("([^") + close
                                      + QStringLiteral("]*)") + close);
    QStringList found;
    for (const QRegularExpressionMatch &match : inQuotes.globalMatch(text)) {
        QString name = match.captured(1);
        found << name.replace(QChar(0x00a0), QLatin1Char(' ')).trimmed();
    }
    return found;
}

// The key combinations a text names ("Ctrl+Shift+P", "Strg+Umschalt+P"),
// with their line numbers.
QList<std::pair<QString, int>> namedKeys(const QString &text)
{
    static const QRegularExpression key(QStringLiteral("(?<![\\w+])[\\p{L}\\p{N}]+(?:\\+[\\p{L}\\p{N}]+)+(?![\\w+])"));
    QList<std::pair<QString, int>> found;
    for (const QRegularExpressionMatch &match : key.globalMatch(text))
        found.append({match.captured(), int(text.left(match.capturedStart()).count(QLatin1Char('\n'))) + 1});
    return found;
}

// One row per language and help text.
void addTextRows()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("menuItem");
    QStringList languages{QString()};
    languages << translatedLanguages();
    for (const QString &language : languages) {
        const QByteArray name = language.isEmpty() ? QByteArray("en") : language.toLatin1();
        QTest::newRow(name + " instructions") << language << "instructions.txt"
                                              << "txtInstruct"
                                              << "mnuInstruct";
        QTest::newRow(name + " about") << language << "about.txt"
                                       << "txtAbout"
                                       << "mnuAbout";
    }
}

} // namespace

class TestHelpTexts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    // Hand-wrapped as the English ones: CR LF, no blank at a line's end, no two
    // blank lines running, the same headings in the same places, the title
    // lines indented; the English ones in plain ASCII at their lengths.
    void linesEndInCrLfAndKeepTheirShape_data() { addTextRows(); }

    void linesEndInCrLfAndKeepTheirShape()
    {
        QFETCH(QString, language);
        QFETCH(QString, file);
        const QString text = builtIn(helpResource(language, qPrintable(file)));
        QVERIFY(text.endsWith(QLatin1String("\r\n")));
        QCOMPARE(text.count(QLatin1Char('\r')), text.count(QLatin1String("\r\n")));
        QCOMPARE(text.count(QLatin1Char('\n')), text.count(QLatin1String("\r\n")));

        const bool english = language.isEmpty();
        const int longest = file == QLatin1String("about.txt") ? 53 : 54;
        QStringList lines = text.split(QLatin1String("\r\n"));
        lines.removeLast();
        int headings = 0;
        QList<qsizetype> headingLines;
        QStringList indented;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString &line = lines[i];
            const QString where = QStringLiteral("line %1: \"%2\"").arg(i + 1).arg(line);
            QVERIFY2(!english || line.size() <= longest, qPrintable(where));
            for (QChar c : line) {
                const bool ascii = c == QLatin1Char('\t') || (c >= QLatin1Char(' ') && c <= QLatin1Char('~'));
                QVERIFY2(english ? ascii : (ascii || c.unicode() > 0x9f), qPrintable(where));
            }
            QVERIFY2(!line.endsWith(QLatin1Char(' ')), qPrintable(where));
            QVERIFY2(!(line.isEmpty() && i > 0 && lines[i - 1].isEmpty()), qPrintable(where + " (two blank lines)"));
            if (line.endsWith(QLatin1Char(':'))) { // a heading: its own line, after a blank one
                ++headings;
                headingLines << i;
                QVERIFY2(i > 0 && lines[i - 1].isEmpty(), qPrintable(where));
                QVERIFY2(i + 1 < lines.size() && !lines[i + 1].isEmpty(), qPrintable(where));
            }
            if (line.startsWith(QLatin1Char('\t')))
                indented << line;
        }
        QVERIFY(!lines.last().isEmpty());
        const bool about = file == QLatin1String("about.txt");
        // The instructions: the timer, passing a card and the levels (with
        // the key that passes a card), the suggestion cards, this help.
        QCOMPARE(headings, 4);
        if (!about) {
            const QList<std::pair<QString, int>> keys = namedKeys(text);
            QVERIFY(!keys.isEmpty());
            for (const auto &[key, line] : keys)
                QVERIFY2(line - 1 > headingLines[1] && line - 1 < headingLines[2],
                         qPrintable(QStringLiteral("%1 on line %2, not under the second heading").arg(key).arg(line)));
        }
        const QString version = QStringLiteral("\tVersion %1").arg(programVersion);
        const QStringList title{"\tVelarine", version, "\tVelarine", version};
        if (about && english)
            QCOMPARE(indented, title);
        else if (about) // the version line in the language's words
            QCOMPARE(indented.size(), 4);
        else
            QVERIFY(indented.isEmpty());
    }

    void theAboutTextsOpenWithTheirTitleAndGiveNoRealAddress_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QString();
        for (const QString &language : translatedLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }

    void theAboutTextsOpenWithTheirTitleAndGiveNoRealAddress()
    {
        QFETCH(QString, language);
        const QString text = builtIn(helpResource(language, "about.txt"));
        QVERIFY(text.startsWith(QLatin1String("\r\n\tVelarine\r\n\t")));
        if (language.isEmpty())
            QVERIFY(text.startsWith(QStringLiteral("\r\n\tVelarine\r\n\tVersion %1\r\n\r\n").arg(programVersion)));
        static const QRegularExpression address(QStringLiteral("[\\w.-]+@([\\w.-]+)|https?://([\\w.-]+)"));
        int addresses = 0;
        for (const QRegularExpressionMatch &match : address.globalMatch(text)) {
            const QString host = match.captured(1) + match.captured(2);
            QVERIFY2(host == QLatin1String("example.org") || host.endsWith(QLatin1String(".example.org")),
                     qPrintable(host)); // reserved for examples: nobody's real address
            ++addresses;
        }
        QCOMPARE(addresses, 2);
    }

    // Truthful: every menu item and button a help text names is in that
    // language's window (or the round of choices), and the instructions name the ones a game needs.
    void everyNameTheyQuoteIsInTheWindow_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QString();
        for (const QString &language : translatedLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }

    void everyNameTheyQuoteIsInTheWindow()
    {
        QFETCH(QString, language);
        InLanguage translated(language);
        Window w;
        const QSet<QString> names = namesInTheWindow(w.window) + namesInTheRound(w.handlers());
        QSet<QString> quotedNames;
        for (const char *file : {"instructions.txt", "about.txt"}) {
            const QString text = builtIn(helpResource(language, file));
            const auto [opening, closing] = quoteMarks(language);
            if (opening == closing)
                QVERIFY2(text.count(opening) % 2 == 0, file);
            else
                QCOMPARE(text.count(opening), text.count(closing));
            for (const QString &name : quoted(text, language)) {
                QVERIFY2(names.contains(name), qPrintable(QStringLiteral("%1 quotes \"%2\"").arg(file, name)));
                quotedNames.insert(name);
            }
        }
        // "File", "Choose Player Names", "New Game", "Shuffle Cards", "Start Timer",
        // "Card Set", "Suggestion Cards", "Game Cards", "Help", "Instructions".
        const QStringList needed{QStringLiteral("mnuFile"),    QStringLiteral("mnuChoosePlayer"),
                                 QStringLiteral("mnuNewGame"), QStringLiteral("Command1"),
                                 QStringLiteral("Command3"),   QStringLiteral("mnuCardSet"),
                                 QStringLiteral("mnuSuggest"), QStringLiteral("mnuGameCards"),
                                 QStringLiteral("mnuHelp"),    QStringLiteral("mnuInstruct")};
        for (const QString &name : needed) {
            QString caption;
            if (auto *button = w.window.findChild<QPushButton *>(name))
                caption = button->text();
            else if (auto *menu = w.window.findChild<QMenu *>(name))
                caption = menu->title();
            else
                caption = w.window.findChild<QAction *>(name)->text();
            caption.remove(QLatin1Char('&'));
            QVERIFY2(quotedNames.contains(caption), qPrintable(caption));
        }
    }

    // A key is named as the menu shows it in that language, with Qt's own
    // translation of the key names (Strg+Umschalt+P, Control+Mayúsculas+P):
    // each key combination a help text names is a shortcut of the window,
    // and the help names the keys the English one names.
    void keysAreNamedAsTheMenuShowsThem_data() { addLanguageRows(); }

    void keysAreNamedAsTheMenuShowsThem()
    {
        QFETCH(QString, language);
        InLanguage translated(language);
        Window w;
        QSet<QString> shortcuts;
        for (const QAction *action : w.window.findChildren<QAction *>()) {
            if (!action->shortcut().isEmpty())
                shortcuts.insert(action->shortcut().toString(QKeySequence::NativeText));
        }
        QVERIFY(shortcuts.contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P).toString(QKeySequence::NativeText)));

        QSet<QString> wanted;
        for (const auto &[key, line] : namedKeys(builtIn(helpResource(QString(), "instructions.txt"))))
            wanted.insert(QKeySequence::fromString(key, QKeySequence::PortableText).toString(QKeySequence::NativeText));
        QVERIFY(!wanted.isEmpty());
        QSet<QString> named;
        for (const char *file : {"instructions.txt", "about.txt"}) {
            for (const auto &[key, line] : namedKeys(builtIn(helpResource(language, file)))) {
                QVERIFY2(shortcuts.contains(key),
                         qPrintable(QStringLiteral("%1:%2 names %3; the menu shows %4")
                                        .arg(QLatin1String(file))
                                        .arg(line)
                                        .arg(key, QStringList(wanted.values()).join(QLatin1String(", ")))));
                named.insert(key);
            }
        }
        QCOMPARE(named, wanted);
    }

    // Each written line is one line on screen, measured in the real panel at
    // its font: no stray character, the blank lines kept, nothing wrapped in
    // the narrow panel.
    void theyShowAsWrittenInTheirPanels_data() { addTextRows(); }

    void theyShowAsWrittenInTheirPanels()
    {
        QFETCH(QString, language);
        QFETCH(QString, file);
        QFETCH(QString, panel);
        InLanguage translated(language);
        Window w;
        auto *shown = qobject_cast<QPlainTextEdit *>(w.element(panel));
        const QString text = builtIn(helpResource(language, qPrintable(file)));
        // The panel gives a no-break space back as a plain one.
        QCOMPARE(
            shown->toPlainText(),
            QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QChar(0x00a0), QLatin1Char(' ')));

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

    void theHelpMenuOpensThem_data() { addTextRows(); }

    void theHelpMenuOpensThem()
    {
        QFETCH(QString, language);
        QFETCH(QString, panel);
        QFETCH(QString, menuItem);
        InLanguage translated(language);
        Window w;
        const QString heading =
            panel == QLatin1String("txtAbout") ? texts::aboutHeading() : texts::instructionsHeading();
        if (language.isEmpty())
            QCOMPARE(heading, panel == QLatin1String("txtAbout") ? "About          Velarine" : "Instructions");
        for (const char *other : {"mnuAbout", "mnuInstruct"}) { // whichever was open before is replaced
            w.window.findChild<QAction *>(QString::fromLatin1(other))->trigger();
            w.window.findChild<QAction *>(menuItem)->trigger();
            QVERIFY(w.element(panel)->isVisible());
            QCOMPARE(int(w.element(QStringLiteral("txtInstruct"))->isVisible())
                         + int(w.element(QStringLiteral("txtAbout"))->isVisible()),
                     1);
            QVERIFY(w.element(QStringLiteral("lblSuggest"))->isVisible());
            QCOMPARE(qobject_cast<QLabel *>(w.element(QStringLiteral("lblSuggest")))->text(), heading);
        }
    }
};

QTEST_MAIN(TestHelpTexts)
#include "tst_help_texts.moc"
