#include "fit_checks.h"
#include "main_window_fixture.h"
#include "message_catcher.h"
#include "scratch_folder.h"

#include "app/application.h"
#include "game/player_names.h"
#include "ui/dialogs/player_names_dialog.h"
#include "ui/dialogs/splash_window.h"
#include "ui/files/deck_reading.h"
#include "ui/text/translation.h"
#include "ui/widgets/group_panel.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTranslator>

using namespace velarine;
using namespace velarine::testing;

namespace {

constexpr char16_t opening = u'⟦';
constexpr char16_t closing = u'⟧';

// A language made for this test: every text the program asks to have
// translated comes back between ⟦ and ⟧, so a text shown without them was
// never asked for. It takes the place of the program's own translation, with
// German help texts, since help texts are files chosen by the language.
class PseudoLanguage final : public QTranslator {
public:
    PseudoLanguage()
    {
        setObjectName(QStringLiteral("velarineTranslation"));
        setProperty("language", QStringLiteral("de"));
    }
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "QGuiApplication") == 0) // the layout direction, not a text
            return {};
        return opening + QString::fromUtf8(source) + closing;
    }
};

// The letters of a text that stand outside every ⟦ ⟧: what escaped
// translation. The names the players typed are their own and are taken out.
QString escaped(QString text)
{
    for (const char *typed : {"Ann", "Bo"})
        text.remove(QLatin1String(typed));
    QString outside;
    int depth = 0;
    for (QChar c : text) {
        if (c == opening)
            ++depth;
        else if (c == closing)
            --depth;
        else if (depth == 0 && c.isLetter())
            outside += c;
    }
    return outside;
}

} // namespace

class TestPseudoLanguage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setUpApplication();
        m_pseudo.setParent(qApp);
        QVERIFY(QCoreApplication::installTranslator(&m_pseudo));
        QCOMPARE(translationLanguage(), QStringLiteral("de"));
        QCOMPARE(escaped(QStringLiteral("⟦a ⟦b⟧⟧ c, 3 Ann")), QStringLiteral("c")); // the check can fail
    }

    void cleanupTestCase()
    {
        QCoreApplication::removeTranslator(&m_pseudo);
        m_pseudo.setParent(nullptr);
        QVERIFY2(m_escaped.isEmpty(), qPrintable(m_escaped.join(QLatin1Char('\n'))));
        QVERIFY2(m_seen > 150, qPrintable(QString::number(m_seen))); // the walk saw the texts
    }

    // Every caption, menu, label, button, accessible name and description of
    // the main window, with the game's messages, ten cards and the whole
    // suggestion deck on the way.
    void theMainWindowAndAWholeGame()
    {
        Window w;
        MessageCatcher messages;
        walk(w.window);
        w.click("imgButton1"); // before a shuffle
        w.click("Command1");
        for (int card = 1; card <= 11; ++card) { // ten cards, then the end
            w.click("imgButton1");
            // The heart takes no click until its press is over.
            QTRY_VERIFY(!w.element("imgButton1")->isHidden() && w.element("imgButton2")->isHidden());
            walk(w.window); // the card, its timer panel and the turn label's names
            if (card == 3)
                w.click("Command1"); // a game in progress
        }
        w.window.findChild<QAction *>("mnuSuggest")->trigger();
        walk(w.window);
        w.click("Command1");
        for (int card = 0; card < 36; ++card) {
            w.click("imgSuggest1");
            QTRY_VERIFY(!w.element("imgSuggest1")->isHidden() && w.element("imgSuggest2")->isHidden());
            see(qobject_cast<QPlainTextEdit *>(w.element("txtLove"))->toPlainText(), "suggestion card");
        }
        w.window.findChild<QAction *>("mnuGameCards")->trigger();
        QTRY_COMPARE(messages.seen.size(), 3); // shuffle first, game in progress, the end
        for (const MessageCatcher::Seen &message : messages.seen) {
            see(message.title, "message caption");
            see(message.text, "message");
            see(message.buttonText, "message button");
        }
    }

    // The help panels are the translation's language's own files.
    void theHelpPanels()
    {
        Window w;
        for (const char *item : {"mnuInstruct", "mnuAbout"}) {
            w.window.findChild<QAction *>(item)->trigger();
            see(qobject_cast<QLabel *>(w.element("lblSuggest"))->text(), item);
        }
        for (const auto &[panel, file] : {std::pair{"txtInstruct", "instructions.txt"}, {"txtAbout", "about.txt"}}) {
            QFile german(QStringLiteral(":/help/de/") + QLatin1String(file));
            QVERIFY(german.open(QIODevice::ReadOnly));
            QCOMPARE(qobject_cast<QPlainTextEdit *>(w.element(panel))->toPlainText(),
                     QString::fromUtf8(german.readAll()).replace(QLatin1String("\r\n"), QLatin1String("\n")));
        }
    }

    void theNamesDialogAndTheTurnLabel()
    {
        Window w;
        MessageCatcher messages;
        PlayerNames names;
        PlayerNamesDialog dialog(names, w.window.turnDisplay(), w.windows);
        dialog.show();
        walk(dialog);
        auto *ok = dialog.findChild<QAbstractButton *>("cmdPlayerName");
        ok->click(); // both names missing: a message for each
        QTRY_COMPARE(messages.seen.size(), 2);
        for (const MessageCatcher::Seen &message : messages.seen)
            see(message.text, "names dialog message");
        dialog.findChild<QLineEdit *>("txtPlayer2")->setText(QStringLiteral("Bo"));
        ok->click();
        walk(w.window); // the turn label's accessible name
    }

    // Every text of the pseudo-language is wider than its English: the boxes
    // grow to show each whole, and none covers more of another than as
    // designed.
    void everyTextFitsItsBox()
    {
        SharedAreas designed;
        SharedAreas designedInPanel;
        SharedAreas designedInDialog;
        QCoreApplication::removeTranslator(&m_pseudo);
        {
            Window english;
            designed = sharedAreas(mainWindowBoxes(english.window));
            designedInPanel = sharedAreas(timerPanelBoxes(english.window));
            PlayerNames names;
            PlayerNamesDialog dialog(names, english.window.turnDisplay(), english.windows);
            designedInDialog = sharedAreas(namesDialogBoxes(dialog));
        }
        QVERIFY(QCoreApplication::installTranslator(&m_pseudo));

        Window w;
        verifyMainWindowFits(w.window, designed, designedInPanel, false);
        QVERIFY(w.element("Command1")->width() > 76); // it did grow
        PlayerNames names;
        PlayerNamesDialog dialog(names, w.window.turnDisplay(), w.windows);
        verifyNamesDialogFits(dialog, designedInDialog);
        QVERIFY(dialog.findChild<QWidget *>("lblPlayer1")->width() > 46);
    }

    void theSplash()
    {
        FakeWindows windows;
        SplashWindow splash(windows);
        walk(splash);
    }

    void aRefusedDeck()
    {
        Window w;
        MessageCatcher messages;
        ScratchFolder folder;
        QVERIFY(folder.write(QStringLiteral("few.velarine"), "one\ntwo\nthree\n"));
        w.window.deck().use(readDeckFile(folder.path(QStringLiteral("few.velarine"))));
        w.window.deck().use(readDeckFile(folder.path(QStringLiteral("missing.velarine"))));
        QTRY_COMPARE(messages.seen.size(), 2);
        for (MessageCatcher::Seen message : messages.seen)
            see(message.text.remove(QStringLiteral("few.velarine")).remove(QStringLiteral("missing.velarine")),
                "deck refusal");
        see(deckRefusalLine(readDeckFile(folder.path(QStringLiteral("missing.velarine"))))
                .remove(folder.path(QStringLiteral("missing.velarine"))),
            "deck refusal on the terminal");
    }

private:
    void see(const QString &text, const char *where)
    {
        if (text.isEmpty())
            return;
        ++m_seen;
        if (const QString outside = escaped(text); !outside.isEmpty())
            m_escaped << QStringLiteral("%1: \"%2\"").arg(QLatin1String(where), text);
    }

    // Every text a window shows or gives to assistive technology.
    void walk(QWidget &window)
    {
        see(window.windowTitle(), "caption");
        QList<QWidget *> widgets = window.findChildren<QWidget *>();
        widgets.prepend(&window);
        for (QWidget *widget : widgets) {
            const QByteArray where = widget->objectName().toUtf8();
            see(widget->accessibleName(), where);
            see(widget->accessibleDescription(), where);
            if (auto *label = qobject_cast<QLabel *>(widget); label && !label->isHidden())
                see(label->text(), where);
            if (auto *button = qobject_cast<QAbstractButton *>(widget))
                see(button->text(), where);
            if (auto *panel = qobject_cast<GroupPanel *>(widget))
                see(panel->caption(), where);
            if (auto *card = qobject_cast<QPlainTextEdit *>(widget); card && widget->objectName() == "txtLove")
                see(card->toPlainText(), where);
            if (auto *menuBar = qobject_cast<QMenuBar *>(widget)) {
                for (QAction *title : menuBar->actions()) {
                    see(title->text(), "menu title");
                    for (QAction *item : title->menu()->actions())
                        see(item->text(), "menu item");
                }
            }
        }
    }

    PseudoLanguage m_pseudo;
    QStringList m_escaped;
    int m_seen = 0;
};

QTEST_MAIN(TestPseudoLanguage)
#include "tst_pseudo_language.moc"
