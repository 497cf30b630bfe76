// The game's rules are tested on in-memory elements; the program runs them
// on widgets. Both implementations of the element operations are held to the
// same contract here, so what the game tests show holds for the program.
#include "main_window_fixture.h"

#include "game/object_names.h"
#include "tests/game/fake_elements.h"

#include <QAction>
#include <QElapsedTimer>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace velarine;
using namespace velarine::testing;

namespace {

using E = Element;

// One implementation, with what a test needs to watch it.
class Subject {
public:
    virtual ~Subject() = default;
    // The game writes through elements(); each of the other members reads state back by its
    // implementation's own means.
    virtual Elements &elements() = 0;
    virtual bool isVisible(Element element) const = 0;
    virtual QString text(Element element) const = 0;
    virtual QString caption() const = 0;
    // Lets time pass: the in-memory clock jumps ahead, while on widgets the event loop runs.
    virtual void wait(int ms) = 0;
    virtual qint64 now() const = 0;
    // Until the timer's next tick; -1 while it is off.
    virtual int remainingMs(Timer timer) const = 0;
    virtual bool passCardAvailable() const = 0;
    virtual bool forgetChoicesAvailable() const = 0;
    // The level names the Levels submenu lists, in its order; none while it is hidden.
    virtual QStringList levels() const = 0;
};

// Reads everything straight off FakeElements, whose clock moves only when wait advances it, so
// timings here are exact.
class InMemory final : public Subject {
public:
    Elements &elements() override { return m_fake; }
    bool isVisible(Element element) const override { return m_fake.isVisible(element); }
    QString text(Element element) const override { return m_fake.text(element); }
    QString caption() const override { return m_fake.caption; }
    void wait(int ms) override { m_fake.advance(ms); }
    qint64 now() const override { return m_fake.now(); }
    int remainingMs(Timer timer) const override { return m_fake.remainingMs(timer); }
    bool passCardAvailable() const override { return m_fake.passCardAvailable; }
    bool forgetChoicesAvailable() const override { return m_fake.forgetChoicesAvailable; }
    QStringList levels() const override { return m_fake.levels; }

private:
    FakeElements m_fake;
};

// Drives a real main window, finds its timers and menu items by object name, and measures time
// with a clock started when it is built.
class OnWidgets final : public Subject {
public:
    OnWidgets() { m_clock.start(); }
    Elements &elements() override { return MainWindowAccess::elements(m_window.window); }
    bool isVisible(Element element) const override { return MainWindowAccess::isVisible(m_window.window, element); }
    QString text(Element element) const override { return MainWindowAccess::text(m_window.window, element); }
    QString caption() const override { return m_window.window.windowTitle(); }
    // qWait keeps processing events, so the window's timers really fire during the wait.
    void wait(int ms) override { QTest::qWait(ms); }
    qint64 now() const override { return m_clock.elapsed(); }
    int remainingMs(Timer timer) const override
    {
        // QTimer::remainingTime gives -1 for a stopped timer, which is the contract's value for
        // off.
        return m_window.window.findChild<QTimer *>(QLatin1String(timerName(timer)))->remainingTime();
    }
    bool passCardAvailable() const override
    {
        return m_window.window.findChild<QAction *>(QStringLiteral("passCardItem"))->isEnabled();
    }
    bool forgetChoicesAvailable() const override
    {
        return m_window.window.findChild<QAction *>(QStringLiteral("forgetChoicesItem"))->isEnabled();
    }
    // Each level's item reads "Level: <name>", its name's & doubled so that it
    // is no access key; a new level's item is checked, as the game assumes.
    QStringList levels() const override
    {
        const auto *menu = m_window.window.findChild<QMenu *>(QStringLiteral("levelsMenu"));
        // For a deck without levels the submenu's own action is hidden, and that reads as no
        // levels.
        if (!menu->menuAction()->isVisible())
            return {};
        QStringList names;
        for (const QAction *item : menu->actions()) {
            // Items carrying no data are not level items and are skipped.
            if (!item->data().isValid())
                continue;
            QString name = item->text();
            if (!item->isChecked() || !name.startsWith(QLatin1String("Level: ")))
                return {QStringLiteral("(an unchecked or unnamed item: %1)").arg(name)};
            // Seven is the length of "Level: ". For an item "Level: Tom && Jerry" this leaves "Tom
            // && Jerry", and the next line turns that back into "Tom & Jerry".
            name.remove(0, 7);
            names << name.replace(QLatin1String("&&"), QLatin1String("&"));
        }
        return names;
    }

private:
    Window m_window;
    QElapsedTimer m_clock;
};

std::unique_ptr<Subject> make(const QString &implementation)
{
    // Any name but "in memory" builds the widget window.
    if (implementation == QLatin1String("in memory"))
        return std::make_unique<InMemory>();
    return std::make_unique<OnWidgets>();
}

void addImplementations()
{
    // Gives a test one row per implementation, named as make expects.
    QTest::addColumn<QString>("implementation");
    QTest::newRow("in memory") << QStringLiteral("in memory");
    QTest::newRow("widgets") << QStringLiteral("widgets");
}

// Wide enough for a busy machine's timer, far below the 1000 ms interval.
constexpr int slackMs = 150;

} // namespace

class TestElementContract : public QObject {
    Q_OBJECT

private slots:
    // The help panels hold the window's own texts, which no rule reads.
    void bothStartAsTheWindowIsLaidOut()
    {
        // Both are built directly, without data rows: the window as constructed must match the
        // fake's starting state element by element.
        InMemory memory;
        OnWidgets widgets;
        for (int i = 0; i < elementCount; ++i) {
            const auto element = Element(i);
            const char *name = elementName(element);
            QVERIFY2(memory.isVisible(element) == widgets.isVisible(element), name);
            if (element != E::instructionsPanel && element != E::aboutPanel)
                QVERIFY2(memory.text(element) == widgets.text(element), name);
        }
        // Every timer starts off in both.
        for (int i = 0; i < timerCount; ++i)
            QVERIFY2(widgets.remainingMs(Timer(i)) == -1 && memory.remainingMs(Timer(i)) == -1, timerName(Timer(i)));
        QCOMPARE(memory.caption(), widgets.caption());
    }

    void anElementKeepsItsOwnVisibilityInsideAHiddenFrame1_data() { addImplementations(); }
    void anElementKeepsItsOwnVisibilityInsideAHiddenFrame1()
    {
        QFETCH(QString, implementation);
        const std::unique_ptr<Subject> subject = make(implementation);
        Elements &e = subject->elements();
        e.hide(E::timerPanel);
        e.hide(E::secondsLabel);
        e.show(E::startTimerButton);
        const Subject &read = *subject;
        // isVisible reports an element's own setting, so a label shown at start counts as visible
        // even though its panel is hidden; the widget side must not answer with the effective
        // visibility.
        QVERIFY(!read.isVisible(E::timerPanel));
        QVERIFY2(read.isVisible(E::minutesLabel), "shown at start inside the hidden panel");
        QVERIFY(!read.isVisible(E::secondsLabel));
        QVERIFY(read.isVisible(E::startTimerButton));
        // Showing the frame again leaves each child's own setting as it was.
        e.show(E::timerPanel);
        QVERIFY(read.isVisible(E::minutesLabel) && !read.isVisible(E::secondsLabel)
                && read.isVisible(E::startTimerButton));
    }

    void textsAndCaptionsReadBackAsWritten_data()
    {
        QTest::addColumn<QString>("implementation");
        QTest::addColumn<QString>("text");
        // Markup and an image tag must read back as plain text, and the accent is a separate
        // combining mark, so nothing may be interpreted or normalised on the way.
        const QList<std::pair<const char *, QString>> texts{
            {"plain", QStringLiteral("Kiss your partner's lips gently.")},
            {"markup", QStringLiteral("<b>Ann</b> & <img src=\"/etc/hosts\">")},
            {"blanks around", QStringLiteral("  two  spaces  ")},
            {"accents and emoji", QStringLiteral(u"Zoë 💕 e\u0301")},
            {"empty", QString()},
        };
        // Each implementation is crossed with each text, giving ten rows.
        for (const char *implementation : {"in memory", "widgets"}) {
            for (const auto &[name, text] : texts)
                QTest::addRow("%s, %s", implementation, name) << QString::fromLatin1(implementation) << text;
        }
    }
    void textsAndCaptionsReadBackAsWritten()
    {
        QFETCH(QString, implementation);
        QFETCH(QString, text);
        const std::unique_ptr<Subject> subject = make(implementation);
        Elements &e = subject->elements();
        // The same text goes through each element that holds words, so every one of them must
        // round-trip it unchanged.
        for (Element element : {E::cardPanel, E::turnLabel, E::heading, E::minutesLabel, E::secondsLabel}) {
            e.setText(element, text);
            QVERIFY2(subject->text(element) == text, elementName(element));
        }
        e.setCaption(text);
        QCOMPARE(subject->caption(), text);
    }

    // "Pass This Card" and "Forget Our Choices" are available as the game
    // says, each apart from the other, and stay so until it says otherwise.
    void passCardAndForgetChoicesReadBackAsWritten_data() { addImplementations(); }
    void passCardAndForgetChoicesReadBackAsWritten()
    {
        QFETCH(QString, implementation);
        const std::unique_ptr<Subject> subject = make(implementation);
        // The five steps cover all four pairs of values, and after the first each step flips one
        // flag while the other holds, so setting one must not move the other.
        const bool passCard[] = {false, true, true, false, false};
        const bool forget[] = {true, true, false, false, true};
        for (std::size_t i = 0; i < std::size(passCard); ++i) {
            subject->elements().setPassCardAvailable(passCard[i]);
            subject->elements().setForgetChoicesAvailable(forget[i]);
            QCOMPARE(subject->passCardAvailable(), passCard[i]);
            QCOMPARE(subject->forgetChoicesAvailable(), forget[i]);
        }
    }

    // The Levels submenu lists the deck's levels in its order, the players'
    // own text as it is; a new deck's levels replace the old; a deck without
    // levels hides it.
    void levelsReadBackAsWritten_data()
    {
        QTest::addColumn<QString>("implementation");
        QTest::addColumn<QList<QStringList>>("decks");
        // Ordinary names come first, then an ampersand, markup and emoji, then no levels, which
        // hides the submenu, then a single level that must bring it back.
        const QList<QStringList> decks{
            {QStringLiteral("gentle"), QStringLiteral("warm"), QStringLiteral("hot")},
            {QStringLiteral("Tom & Jerry"), QStringLiteral("<b>bold</b>"), QStringLiteral(u"Zoë 💕")},
            {},
            {QStringLiteral("only one")},
        };
        for (const char *implementation : {"in memory", "widgets"})
            QTest::addRow("%s", implementation) << QString::fromLatin1(implementation) << decks;
    }
    void levelsReadBackAsWritten()
    {
        QFETCH(QString, implementation);
        QFETCH(QList<QStringList>, decks);
        const std::unique_ptr<Subject> subject = make(implementation);
        // Before any deck is set, the submenu lists nothing.
        QCOMPARE(subject->levels(), QStringList());
        for (const QStringList &names : decks) {
            subject->elements().setLevels(names);
            QCOMPARE(subject->levels(), names);
        }
    }

    void switchingOnARunningTimerKeepsItsPhase_data() { addImplementations(); }
    void switchingOnARunningTimerKeepsItsPhase()
    {
        QFETCH(QString, implementation);
        const std::unique_ptr<Subject> subject = make(implementation);
        // Switching a running timer on again must not restart it. With an interval of 1000 and
        // about 300 ms since the start, about 700 should remain; a restart would leave about 1000
        // and miss by more than slackMs. The modulo keeps the expectation right where the interval
        // is shorter than the time waited.
        for (Timer timer : {Timer::countdownTick, Timer::alarmEnd}) {
            const int interval = timerInterval(timer);
            const qint64 started = subject->now();
            subject->elements().setTimerOn(timer, true);
            subject->wait(300);
            subject->elements().setTimerOn(timer, true);
            const int sinceStart = int(subject->now() - started);
            QVERIFY2(qAbs(subject->remainingMs(timer) - (interval - sinceStart % interval)) < slackMs,
                     timerName(timer));

            subject->elements().setTimerOn(timer, false);
            QCOMPARE(subject->remainingMs(timer), -1);
            subject->elements().setTimerOn(timer, true);
            // Switching it off and then on, by contrast, must begin a full interval.
            QVERIFY2(subject->remainingMs(timer) > interval - slackMs, "switched off and on, it starts afresh");
            // The timer is left off so it does not run during the other timer's round.
            subject->elements().setTimerOn(timer, false);
        }
    }
};

// A full QApplication is needed, since OnWidgets builds a real window.
QTEST_MAIN(TestElementContract)
#include "tst_element_contract.moc"
