#include "virtual_clock.h"

#include "tests/game/random_events.h"

#include "app/application.h"
#include "app/start_up.h"
#include "app/window_registry.h"
#include "game/player_names.h"
#include "ui/main_window/design_layout.h"
#include "ui/main_window/mainfrm.h"
#include "ui/widgets/group_panel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTest>

using namespace velarine;
using namespace velarine::testing;
using E = Element;

Q_DECLARE_METATYPE(QList<velarine::testing::Event>)

namespace {

// Answers every message box once it has been open for the time the event
// gives it; the clock runs on meanwhile, as timers tick under a modal box.
class MessageAnswerer final : public QObject {
public:
    std::function<void()> whileOpen;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *box = qobject_cast<QMessageBox *>(watched)) {
                QTimer::singleShot(0, box, [this, box] {
                    whileOpen();
                    box->button(QMessageBox::Ok)->click();
                });
            }
        }
        return false;
    }
};

// What an element shows as text, read as the element operations read it.
QString shownText(const QWidget *widget)
{
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto *panel = qobject_cast<const QPlainTextEdit *>(widget))
        return panel->toPlainText();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (auto *group = qobject_cast<const GroupPanel *>(widget))
        return group->caption();
    return {};
}

// The program's windows as main() defines them, on the offscreen screen. The
// main window is shown at its restored size, so that resizes take, and its
// timers tick by virtual time. Its random source is its own, seeded from the
// clock: a replayed seed repeats the events, not the deck.
class ProgramOnScreen final : public Table {
public:
    ProgramOnScreen()
    {
        defineWindows(m_windows, m_names);
        m_windows.define(WindowName::Mainfrm, [this] {
            auto *window = new Mainfrm(m_names, m_windows);
            window->load();
            m_loaded = window->size();
            return window;
        });
        m_windows.show(WindowName::Mainfrm);
        m_window = static_cast<Mainfrm *>(m_windows.find(WindowName::Mainfrm));
        for (int i = 0; i < elementCount; ++i)
            m_widgets[std::size_t(i)] = m_window->findChild<QWidget *>(QString::fromLatin1(elementName(Element(i))));
        m_clock = std::make_unique<VirtualClock>(*m_window);
        m_answerer.whileOpen = [this] { m_clock->advance(m_messageMs); };
        qApp->installEventFilter(&m_answerer);
    }

    ~ProgramOnScreen() override
    {
        qApp->removeEventFilter(&m_answerer);
        m_windows.close(WindowName::frmPlayer);
        m_windows.close(WindowName::frmIntro);
        m_windows.close(WindowName::Mainfrm);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void play(const Event &event) override
    {
        m_messageMs = event.messageMs;
        switch (event.move) {
        case Move::heart:
            if (!clickIfShown(E::imgButton1))
                clickIfShown(E::imgButton2); // the pressed picture takes the click and does nothing
            break;
        case Move::suggestionHeart: clickIfShown(E::imgSuggest1); break;
        case Move::shuffle: clickIfShown(E::Command1); break;
        case Move::startTimer:
            if (clickIfShown(E::Command3))
                m_clock->restarted(Timer::Timer1);
            break;
        case Move::newGame: action("mnuNewGame")->trigger(); break;
        case Move::info: action("mnuinfo")->trigger(); break;
        case Move::instructions: action("mnuInstruct")->trigger(); break;
        case Move::about: action("mnuAbout")->trigger(); break;
        case Move::cardSetMenu: chooseFromCardSetMenu(event.item); break;
        case Move::names:
            if (action("mnuChoosePlayer")->isEnabled())
                enterNames(event.okClicks);
            break;
        case Move::resize: m_window->resize(event.size); break;
        case Move::wait: m_clock->advance(event.ms); break;
        }
        m_clock->sync();
    }

    bool shown(Element element) const override { return !widget(element)->isHidden(); }
    QString text(Element element) const override { return shownText(widget(element)); }
    QString caption() const override { return m_window->windowTitle(); }
    bool choosePlayerAvailable() const override { return action("mnuChoosePlayer")->isEnabled(); }
    Rgb timerPanelColour() const override
    {
        const QColor colour = static_cast<GroupPanel *>(widget(E::Frame1))->background();
        return {colour.red(), colour.green(), colour.blue()};
    }
    bool timerOn(Timer timer) const override { return m_clock->isOn(timer); }
    const GameState &state() const override { return m_window->state(); }
    const PlayerNames &names() const override { return m_names; }
    QPointF place(Element element) const override
    {
        const ElementPlace place = m_window->centredLayout().place(element);
        return {place.left, place.top};
    }
    QSizeF windowSize() const override { return {toTwips(m_window->width()), toTwips(m_window->height())}; }
    QSizeF loadedSize() const override { return {toTwips(m_loaded.width()), toTwips(m_loaded.height())}; }

    // Each widget stands where the layout places it; the turn label only
    // widens about its place for a long name.
    QString ownRuleBroken() const override
    {
        for (const Placement &design : designLayout) {
            if (design.element == E::lblPlayerName)
                continue;
            const QPointF twips = insideFrame1(design.element) ? QPointF(design.left, design.top) : place(design.element);
            if (widget(design.element)->pos() != QPoint(toPixels(twips.x()), toPixels(twips.y())))
                return QStringLiteral("every widget stands where the layout places it");
        }
        return {};
    }

private:
    QWidget *widget(Element element) const { return m_widgets[std::size_t(element)]; }
    QAction *action(const char *name) const { return m_window->findChild<QAction *>(QLatin1String(name)); }

    bool clickIfShown(Element element)
    {
        QWidget *target = widget(element);
        if (!target->isVisible())
            return false;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        return true;
    }

    // The menu drops down, which runs its handler, then an item is chosen or the menu closes.
    void chooseFromCardSetMenu(CardSetItem item)
    {
        auto *menu = m_window->findChild<QMenu *>(QStringLiteral("mnuCardSet"));
        menu->popup(m_window->mapToGlobal(QPoint(0, 0)));
        if (item == CardSetItem::suggestionCards)
            action("mnuSuggest")->trigger();
        else if (item == CardSetItem::gameCards)
            action("mnuGameCards")->trigger();
        menu->hide();
    }

    // Pasted over each box's text, then "Ok"; a dialog still open after the
    // last click is closed by its title bar.
    void enterNames(const QList<TypedNames> &okClicks)
    {
        action("mnuChoosePlayer")->trigger();
        for (const TypedNames &typed : okClicks) {
            QWidget *dialog = m_windows.find(WindowName::frmPlayer);
            if (!dialog)
                break;
            for (const auto &[name, text] : {std::pair{"txtPlayer1", typed.first}, std::pair{"txtPlayer2", typed.second}}) {
                auto *box = dialog->findChild<QLineEdit *>(QLatin1String(name));
                box->selectAll();
                box->insert(text);
            }
            QTest::mouseClick(dialog->findChild<QAbstractButton *>(QStringLiteral("cmdPlayerName")), Qt::LeftButton);
        }
        if (QWidget *dialog = m_windows.find(WindowName::frmPlayer))
            dialog->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    PlayerNames m_names;
    WindowRegistry m_windows;
    Mainfrm *m_window = nullptr;
    QSize m_loaded;
    std::array<QWidget *, elementCount> m_widgets{};
    std::unique_ptr<VirtualClock> m_clock;
    MessageAnswerer m_answerer;
    int m_messageMs = 0;
};

std::unique_ptr<Table> newProgramOnScreen() { return std::make_unique<ProgramOnScreen>(); }

#ifdef __SANITIZE_ADDRESS__
constexpr int sequencesPerSeed = 2;
#else
constexpr int sequencesPerSeed = 10;
#endif
constexpr int eventsPerSequence = 1000;
constexpr quint64 fixedSeeds[] = {101, 102};

struct Totals {
    qint64 events = 0;
    qint64 checks = 0;
    qint64 sequences = 0;
    Rules::Reached reached;
} totals;

} // namespace

// The random sequences of the game tests, fewer of them, through the real
// widgets; the same rules, on what the widgets show.
class TestRandomWidgets : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setUpApplication();
        // The offscreen screen says so at each menu, dialog and message box
        // that asks for what it cannot do (grab the keyboard, raise a window).
        static QtMessageHandler testOwn = nullptr;
        testOwn = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            if (!text.startsWith(QLatin1String("This plugin does not support")))
                testOwn(type, context, text);
        });
    }

    void theRulesHoldOnTheWidgets_data()
    {
        QTest::addColumn<quint64>("seed");
        bool replay = false;
        const quint64 replayed = qEnvironmentVariable("VELARINE_RANDOM_SEED").toULongLong(&replay);
        if (replay) {
            QTest::addRow("seed %llu, replayed", replayed) << replayed;
            return;
        }
        for (const quint64 seed : fixedSeeds) {
            for (int sequence = 0; sequence < sequencesPerSeed; ++sequence)
                QTest::addRow("seed %llu", seed * 1'000'003 + quint64(sequence)) << seed * 1'000'003 + quint64(sequence);
        }
        const quint64 fresh = QRandomGenerator::system()->generate64() >> 1;
        QTest::addRow("fresh seed %llu", fresh) << fresh;
    }

    void theRulesHoldOnTheWidgets()
    {
        QFETCH(quint64, seed);
        const QList<Event> events = randomEvents(seed, eventsPerSequence);
        const Played played = playChecked(newProgramOnScreen, events);
        totals.events += played.events;
        totals.checks += played.checks;
        totals.reached += played.reached;
        ++totals.sequences;
        if (played.failure)
            QFAIL(qPrintable(failureReport(seed, newProgramOnScreen, events, *played.failure)));
    }

    void sequencesThatOnceBrokeARule_data()
    {
        QTest::addColumn<QList<Event>>("events");
        for (const auto &[name, events] : keptRegressionSequences())
            QTest::newRow(name) << events;
    }

    void sequencesThatOnceBrokeARule()
    {
        QFETCH(QList<Event>, events);
        const Played played = playChecked(newProgramOnScreen, events);
        if (played.failure)
            QFAIL(qPrintable(QStringLiteral("Rule broken: %1\nafter event %2 of:\n%3")
                                 .arg(played.failure->rule)
                                 .arg(played.failure->after + 1)
                                 .arg(describe(events))));
    }

    void cleanupTestCase()
    {
        const Rules::Reached &r = totals.reached;
        qInfo("%lld events in %lld sequences, %lld rule checks; reached: %lld decks finished, %lld countdowns run "
              "out, %lld names shown, %lld visits to the suggestion cards, %lld New Games",
              totals.events, totals.sequences, totals.checks, r.decksFinished, r.countdownsRunOut, r.namesShown,
              r.suggestionVisits, r.newGames);
    }
};

QTEST_MAIN(TestRandomWidgets)
#include "tst_random_widgets.moc"
