#pragma once

#include "game/agreed_cards.h"
#include "game/elements.h"
#include "game/player_names.h"

#include <QList>
#include <QPointF>
#include <QSet>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QTest>

#include <QMetaType>

#include <functional>
#include <memory>
#include <optional>

namespace velarine {
struct GameState;
} // namespace velarine

namespace velarine::testing {

// What the players can do to the main window, and the clock moving on.
enum class Move {
    heart,           // a click on the game heart, or on its pressed picture while that shows
    suggestionHeart, // a click on the suggestion heart
    shuffle,         // "&Shuffle Cards"
    startTimer,      // "Start Timer"
    newGame,
    info,
    instructions,
    about,
    cardSetMenu, // the Card Set menu drops down; then an item is chosen, or the menu closes
    names,       // "&Choose Player Names": the dialog, its "Ok" clicks, then its title bar
    resize,      // the window's size changes
    wait,        // time passes, and every timer that falls due ticks
    pass,        // "Pass This Card", while it can be chosen
    level,       // an item of the Levels submenu, while the deck has levels: a level's, or "Warm Up Slowly"
    choose,      // a whole round of "Choose Cards Together…", each partner's answers drawn from the event's seed
    forget,      // "Forget Our Choices", while it can be chosen
};

enum class CardSetItem {
    none,
    suggestionCards,
    gameCards
};

// What the two boxes are given at a click on "Ok": pasted over their whole
// text, before the boxes' own rule fits it.
struct TypedNames {
    QString first;
    QString second;
};

struct Event {
    Move move = Move::wait;
    int ms = 0;        // wait: how long
    int messageMs = 0; // how long a message box that the move brings up stays open
    CardSetItem item = CardSetItem::none;
    QSize size;                 // resize: the window's new size in pixels
    QList<TypedNames> okClicks; // names: the clicks on "Ok" until one is taken
    int level = 0;              // level: the level's item, from 1; 0 for "Warm Up Slowly"
    int answers = 0;            // choose: the seed of the partners' answers

    static Event of(Move move, int messageMs = 0) { return {move, 0, messageMs, {}, {}, {}, 0}; }
    static Event waitFor(int ms) { return {Move::wait, ms, 0, {}, {}, {}, 0}; }
    static Event cardSet(CardSetItem item) { return {Move::cardSetMenu, 0, 0, item, {}, {}, 0}; }
    static Event resizeTo(QSize size) { return {Move::resize, 0, 0, {}, size, {}, 0}; }
    static Event namesDialog(const QList<TypedNames> &okClicks, int messageMs = 0)
    {
        return {Move::names, 0, messageMs, {}, {}, okClicks, 0};
    }
    static Event levelItem(int level) { return {Move::level, 0, 0, {}, {}, {}, level}; }
    static Event choice(int answers) { return {Move::choose, 0, 0, {}, {}, {}, 0, answers}; }
};

// Each partner's answers in a round of choices, card by card.
struct RoundAnswers {
    QList<Answer> first;
    QList<Answer> second;
};
// The answers of a random round for this many cards, drawn from its seed:
// mostly Yes, now and then Maybe or No.
RoundAnswers randomAnswers(int seed, int cards);
// The cards a round's answers allow, numbered from 1: neither partner said
// No and one said Yes, the rule as the players are told it.
QSet<qint16> cardsBothAllow(const RoundAnswers &answers);

QString describe(const Event &event);
// One event a line, numbered from 1.
QString describe(const QList<Event> &events);

// Names a player might give: ordinary ones, empty ones, and hostile ones
// (markup, a long paste, line breaks, tabs, control characters, direction
// marks, emoji at the limit and beyond it).
const QStringList &namePool();

// The window at the size it opens with when not maximised, in pixels.
QSize restoredWindowSize();

// Events drawn from a generator with this seed: clicks, menu items, the names
// dialog with names from namePool(), resizes, and waits of a few milliseconds
// (the press animation) up to minutes (a whole countdown and its alarm).
QList<Event> randomEvents(quint64 seed, int count);

// Whole games: names now and then, a level or Warm Up Slowly switched now and
// then, a shuffle, the ten cards with the press
// animation let to end, countdowns run out, help and suggestion cards between
// cards, the closing click, and now and then New Game.
QList<Event> randomGames(quint64 seed, int games);

// Sequences that random runs once found breaking a rule, shrunk and kept,
// each named for what it does.
QList<std::pair<const char *, QList<Event>>> keptRegressionSequences();

// The main window as a random run plays it and looks at it.
class Table {
public:
    virtual ~Table() = default;

    // Does what a player could do: a hidden element or a greyed item takes no click.
    virtual void play(const Event &event) = 0;

    // The element's own visibility: true for an element inside a hidden Frame1.
    virtual bool shown(Element element) const = 0;
    virtual QString text(Element element) const = 0;
    virtual QString caption() const = 0;
    virtual bool choosePlayerAvailable() const = 0;
    virtual Rgb timerPanelColour() const = 0;
    virtual bool timerOn(Timer timer) const = 0;
    virtual const GameState &state() const = 0;
    virtual const PlayerNames &names() const = 0;

    // The layout in twips: where an element lies now (Frame1's three relative
    // to it), and the window's size now and as the load step recorded it.
    virtual QPointF place(Element element) const = 0;
    virtual QSizeF windowSize() const = 0;
    virtual QSizeF loadedSize() const = 0;

    // The cards both partners allowed in the round that stood when the deal
    // on the table was dealt, as the table recorded the answers: none when
    // no round stood, or when the table does not keep count.
    virtual std::optional<QSet<qint16>> cardsBothAllowed() const { return std::nullopt; }

    // A rule of the implementation's own, checked after the others: its name when broken.
    virtual QString ownRuleBroken() const { return {}; }
};

// The rules that hold in every state of the main window, checked after every
// event. Stateful only for what a rule must remember: the names stored since
// the last New Game.
class Rules {
public:
    // The first rule the table breaks after the event, or an empty string.
    QString brokenAfter(const Event &event, const Table &table);

    qint64 checks = 0; // rules evaluated

    // How far the run got, so that a generator which stops reaching the deep
    // states is noticed.
    struct Reached {
        qint64 decksFinished = 0;    // the tenth card on show
        qint64 countdownsRunOut = 0; // and so alarms
        qint64 namesShown = 0;       // the dialog's "Ok" took two names
        qint64 suggestionVisits = 0;
        qint64 newGames = 0;
        Reached &operator+=(const Reached &other);
    } reached;

private:
    QString brokenRule(const Event &event, const Table &table);

    void count(const Event &event, const Table &table);

    QSet<QString> m_namesSinceNewGame;
    qint16 m_lastNum = 0;
    bool m_ranOut = false;
    bool m_wasGameCards = true;
    PlayerNames m_lastNames;
    bool m_storedNamesFit = true;
};

using NewTable = std::function<std::unique_ptr<Table>()>;

struct Failure {
    qsizetype after; // the index of the event after which the rule broke
    QString rule;
};

struct Played {
    std::optional<Failure> failure;
    qint64 events = 0;
    qint64 checks = 0;
    Rules::Reached reached;
};

// Plays the events on a new table, checking the rules after each, up to the first break.
Played playChecked(const NewTable &newTable, const QList<Event> &events);

// As short a sequence as can be found that breaks the same rule: events
// removed a block at a time while the rule still breaks, then waits and
// dialogs made smaller.
QList<Event> shrink(const NewTable &newTable, QList<Event> events, const Failure &failure);

// The seed, the rule and the shortest sequence, ready to paste into a regression case.
QString failureReport(quint64 seed, const NewTable &newTable, const QList<Event> &events, const Failure &failure);

// What the random runs of a test played, for its summary line.
struct RunFigures {
    qint64 events = 0;
    qint64 checks = 0;
    qint64 sequences = 0;
    Rules::Reached reached;

    QString summary() const;
};

// Plays the random sequence of this seed on a new table: an empty string
// while the rules hold, else the failure report.
QString playRandomSequence(quint64 seed, int count, const NewTable &newTable, RunFigures &figures);

// Plays a kept sequence: an empty string while the rules hold, else the rule
// and where it broke.
QString playKeptSequence(const QList<Event> &events, const NewTable &newTable);

// Each sequence of a run has a seed of its own, which alone replays it; a
// seed in VELARINE_RANDOM_SEED asks for that sequence alone.
quint64 sequenceSeed(quint64 seed, int sequence);
std::optional<quint64> replayedSeed();
// A seed no run had before, printed with any failure.
quint64 freshSeed();

} // namespace velarine::testing

Q_DECLARE_METATYPE(QList<velarine::testing::Event>)

namespace velarine::testing {

// A data-driven test of the kept sequences: its rows, one for each under its
// name, and the check of the current row on a table of newTable's.
inline void addKeptSequenceRows()
{
    QTest::addColumn<QList<Event>>("events");
    for (const auto &[name, events] : keptRegressionSequences())
        QTest::newRow(name) << events;
}

inline void checkKeptSequence(const NewTable &newTable)
{
    QFETCH(QList<Event>, events);
    const QString failure = playKeptSequence(events, newTable);
    if (!failure.isEmpty())
        QFAIL(qPrintable(failure));
}

} // namespace velarine::testing
