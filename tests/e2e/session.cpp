// The real program, started as main() starts it, and played through by a
// player in the same process: the splash, the help, the names dialog, a whole
// game with a countdown run out and its alarm, the suggestion cards, In&fo
// and E&xit. Run under a leak checker, or in a folder whose time.wav is
// anything but a sound.
//   velarine-session [--hostile-names] [--stall-limit-ms N]
// With --hostile-names the dialog is opened for every name of the random
// tests' pool: markup, a 10 000-character paste, line breaks, tabs, control
// characters, direction marks, emoji at the limit and beyond. The event loop
// must never stand still for longer than the stall limit (0: not checked).
// Exit code 0 when the program did what the player expected and ended by
// itself after E&xit; the player's findings on stderr otherwise.

#include "tests/ui/program_on_screen.h"

#include "app/application.h"
#include "app/start_up.h"
#include "app/window_registry.h"
#include "game/name_entry.h"
#include "game/player_names.h"
#include "ui/widgets/group_panel.h"

#include <QAction>
#include <QApplication>
#include <QAudioSink>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>

using namespace velarine;
using namespace velarine::testing;

namespace {

constexpr int waitMs = 30'000; // generous: a leak checker makes everything slow

// The longest time the event loop went without turning.
class StallWatch final : public QObject {
public:
    StallWatch()
    {
        m_beat.setTimerType(Qt::PreciseTimer);
        m_beat.setInterval(10);
        connect(&m_beat, &QTimer::timeout, this, [this] { longestMs = std::max(longestMs, m_clock.restart()); });
        m_clock.start();
        m_beat.start();
    }

    qint64 longestMs = 0;

private:
    QTimer m_beat;
    QElapsedTimer m_clock;
};

class Player final : public QObject {
public:
    Player(WindowRegistry &windows, const PlayerNames &names, bool hostileNames)
        : m_windows(windows), m_names(names), m_hostileNames(hostileNames)
    {
        qApp->installEventFilter(&m_messages);
    }

    void play()
    {
        startUp();
        openTheHelp();
        enterNames();
        playAWholeGame();
        visitTheSuggestionCards();
        exitWithTheSplashOnShow();
    }

    // The findings, and a summary of what was played.
    int verdict(qint64 longestStallMs, qint64 stallLimitMs)
    {
        expect(stallLimitMs == 0 || longestStallMs <= stallLimitMs,
               QStringLiteral("the event loop stood still for %1 ms").arg(longestStallMs));
        std::printf("names entered %d, refused %d, shown literally %d; cards drawn %d; countdowns run out %d, "
                    "flashes seen %d, sounds started %d; messages answered %d; longest stall %lld ms\n",
                    m_namesEntered, m_namesRefused, m_namesShownLiterally, m_cardsDrawn, m_countdownsRunOut, m_flashes,
                    m_soundsStarted, m_messages.answered, longestStallMs);
        for (const QString &fault : m_faults)
            std::fprintf(stderr, "FAULT: %s\n", qPrintable(fault));
        return m_faults.isEmpty() ? 0 : 1;
    }

private:
    bool expect(bool holds, const QString &what)
    {
        if (!holds)
            m_faults << what;
        return holds;
    }

    QWidget *mainWindow() const { return m_windows.find(WindowName::main); }
    QWidget *element(const char *name) const { return mainWindow()->findChild<QWidget *>(QLatin1String(name)); }
    QAction *action(const char *name) const { return mainWindow()->findChild<QAction *>(QLatin1String(name)); }
    QTimer *timer(const char *name) const
    {
        return mainWindow()->findChild<QTimer *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    }

    void click(QWidget *widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        QTest::qWait(200); // the press animation takes 160 ms; a heart pressed in takes no click
        expect(QTest::qWaitFor([&] { return element("imgButton2")->isHidden() && element("imgSuggest2")->isHidden(); },
                               waitMs),
               QStringLiteral("the press animation ends"));
    }

    // The splash's six seconds pass at once; its tick opens the main window.
    void startUp()
    {
        if (!expect(QTest::qWaitFor([&] { return m_windows.isVisible(WindowName::splash); }, waitMs),
                    QStringLiteral("the splash shows")))
            return;
        QTimer *splashTick = m_windows.find(WindowName::splash)->findChild<QTimer *>(QStringLiteral("Timer2"));
        QMetaObject::invokeMethod(splashTick, "timeout");
        expect(QTest::qWaitFor([&] { return m_windows.isVisible(WindowName::main); }, waitMs),
               QStringLiteral("the main window opens"));
        expect(!m_windows.find(WindowName::splash), QStringLiteral("the splash closes"));
    }

    void openTheHelp()
    {
        const auto heading = [&] { return static_cast<QLabel *>(element("lblSuggest"))->text(); };
        action("mnuInstruct")->trigger();
        expect(element("txtInstruct")->isVisible() && heading() == QLatin1String("Instructions"),
               QStringLiteral("the instructions open"));
        action("mnuAbout")->trigger();
        expect(element("txtAbout")->isVisible() && !element("txtInstruct")->isVisible(),
               QStringLiteral("the about panel replaces them"));
    }

    // One opening of the dialog per pair. Refused pairs are closed by the
    // title bar; the last pair taken plays the game.
    void enterNames()
    {
        QList<TypedNames> pairs{{QString(), QString()}, {QStringLiteral("Anna"), QString()}};
        if (m_hostileNames) {
            QStringList names = namePool();
            names.removeAll(QString());
            for (qsizetype i = 0; i < names.size(); ++i)
                pairs << TypedNames{names[i], names[(i + 1) % names.size()]};
        }
        pairs << TypedNames{QStringLiteral("Anna"), QStringLiteral("Ben")};
        for (const TypedNames &pair : pairs)
            enterNamesOnce(pair);
    }

    void enterNamesOnce(const TypedNames &typed)
    {
        action("mnuChoosePlayer")->trigger();
        QWidget *dialog = m_windows.find(WindowName::playerNames);
        if (!expect(dialog && dialog->isVisible(), QStringLiteral("the names dialog opens")))
            return;
        auto *first = dialog->findChild<QLineEdit *>(QStringLiteral("txtPlayer1"));
        auto *second = dialog->findChild<QLineEdit *>(QStringLiteral("txtPlayer2"));
        enterName(first, typed.first);
        enterName(second, typed.second);
        const QString kept = first->text();
        expect(kept == fitName(typed.first, int(typed.first.size())).text,
               QStringLiteral("the first box keeps its name's twenty characters on one line"));
        const int messagesBefore = m_messages.answered;
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cmdPlayerName")), Qt::LeftButton);
        ++m_namesEntered;
        if (typed.first.isEmpty() || typed.second.isEmpty()) {
            ++m_namesRefused;
            const int asked = int(typed.first.isEmpty()) + int(typed.second.isEmpty());
            expect(m_messages.answered - messagesBefore == asked, QStringLiteral("a message for each missing name"));
            expect(m_windows.find(WindowName::playerNames) == dialog, QStringLiteral("a refused Ok keeps the dialog"));
            dialog->close();
        }
        QTest::qWait(1); // the closed dialog is deleted
        expect(!m_windows.find(WindowName::playerNames), QStringLiteral("the dialog closes"));
        if (typed.first.isEmpty() || typed.second.isEmpty())
            return;
        auto *label = static_cast<QLabel *>(element("lblPlayerName"));
        m_namesShownLiterally += expect(label->isVisible() && label->text() == kept
                                            && label->textFormat() == Qt::PlainText && m_names.first == kept,
                                        QStringLiteral("the turn label shows the first name as typed"));
    }

    // Short printable names are typed key by key, the others pasted.
    void enterName(QLineEdit *box, const QString &name)
    {
        box->setFocus();
        const bool printable = std::all_of(name.begin(), name.end(), [](QChar c) { return c.isPrint(); });
        if (printable && name.size() <= 20) {
            for (const char32_t code : name.toUcs4()) {
                QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUcs4(&code, 1));
                QApplication::sendEvent(box, &key);
            }
            return;
        }
        QApplication::clipboard()->setText(name);
        QTest::keySequence(box, QKeySequence::Paste);
    }

    // The turn label names the player of each card; the first timed card is
    // started and run out, tick by tick, and its alarm flashes.
    void playAWholeGame()
    {
        click(element("Command1"));
        auto *label = static_cast<QLabel *>(element("lblPlayerName"));
        for (int card = 1; card <= 10; ++card) {
            click(element("imgButton1"));
            ++m_cardsDrawn;
            const QString player = card % 2 == 1 ? m_names.first : m_names.second;
            expect(label->text() == player, QStringLiteral("card %1 names its player").arg(card));
            expect(element("txtLove")->isVisible(), QStringLiteral("card %1 shows").arg(card));
            if (m_countdownsRunOut == 0 && element("Command3")->isVisible())
                runOutTheCountdown();
        }
        const int messagesBefore = m_messages.answered;
        click(element("imgButton1"));
        expect(m_messages.answered == messagesBefore + 1, QStringLiteral("the closing message"));
    }

    void runOutTheCountdown()
    {
        QTest::mouseClick(element("Command3"), Qt::LeftButton);
        QTimer *countdown = timer("Timer1");
        for (int tick = 0; tick < 200 && countdown->isActive(); ++tick)
            QMetaObject::invokeMethod(countdown, "timeout");
        if (!expect(!countdown->isActive(), QStringLiteral("the countdown runs out")))
            return;
        ++m_countdownsRunOut;
        auto *panel = static_cast<GroupPanel *>(element("Frame1"));
        m_flashes += expect(QTest::qWaitFor([&] { return panel->background() == QColor(255, 0, 0); }, waitMs),
                            QStringLiteral("the timer panel flashes red"));
        m_soundsStarted += int(mainWindow()->findChildren<QAudioSink *>().size()); // with the flash
        expect(QTest::qWaitFor([&] { return !timer("Timer3")->isActive(); }, waitMs)
                   && panel->background() == QColor(0, 0, 128),
               QStringLiteral("and turns navy again"));
    }

    void visitTheSuggestionCards()
    {
        const QString tenthCard = static_cast<QPlainTextEdit *>(element("txtLove"))->toPlainText();
        chooseFromTheCardSetMenu("mnuSuggest");
        click(element("Command1"));
        for (int card = 0; card < 3; ++card) {
            click(element("imgSuggest1"));
            expect(element("txtLove")->isVisible(), QStringLiteral("a suggestion card shows"));
        }
        chooseFromTheCardSetMenu("mnuGameCards");
        expect(static_cast<QPlainTextEdit *>(element("txtLove"))->toPlainText() == tenthCard,
               QStringLiteral("the game card comes back"));
    }

    // Its handler runs as the menu drops down, before the item is chosen.
    void chooseFromTheCardSetMenu(const char *item)
    {
        auto *menu = mainWindow()->findChild<QMenu *>(QStringLiteral("mnuCardSet"));
        menu->popup(mainWindow()->mapToGlobal(QPoint(0, 0)));
        action(item)->trigger();
        menu->hide();
    }

    void exitWithTheSplashOnShow()
    {
        action("mnuinfo")->trigger();
        expect(m_windows.isVisible(WindowName::splash), QStringLiteral("In&fo shows the splash"));
        action("mnuExit")->trigger();
    }

    WindowRegistry &m_windows;
    const PlayerNames &m_names;
    const bool m_hostileNames;
    MessageAnswerer m_messages;
    QStringList m_faults;
    int m_namesEntered = 0;
    int m_namesRefused = 0;
    int m_namesShownLiterally = 0;
    int m_cardsDrawn = 0;
    int m_countdownsRunOut = 0;
    int m_flashes = 0;
    int m_soundsStarted = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const bool hostileNames = arguments.contains(QStringLiteral("--hostile-names"));
    const qsizetype limitAt = arguments.indexOf(QStringLiteral("--stall-limit-ms"));
    const qint64 stallLimitMs = limitAt > 0 ? arguments.value(limitAt + 1).toLongLong() : 2000;

    // As main() does.
    setUpApplication();
    PlayerNames names;
    WindowRegistry windows;
    defineWindows(windows, names);
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(&windows, &WindowRegistry::allWindowsClosed, &app, &QApplication::quit);
    openSplash(windows);

    quietOffscreenWarnings();
    StallWatch stalls;
    Player player(windows, names, hostileNames);
    QTimer::singleShot(0, &player, &Player::play);
    const int code = app.exec();
    if (code != 0)
        return code;
    return player.verdict(stalls.longestMs, stallLimitMs);
}
