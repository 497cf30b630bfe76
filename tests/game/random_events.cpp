/*
 * Generates random sequences of player moves, plays them on a table, and checks a list of rules
 * about the game and the window after every event. `randomEvents` and `randomGames` draw their
 * events from a seeded `Dice`, so a seed always rebuilds the same sequence. `playChecked` feeds
 * the events to a fresh `Table` and asks `Rules` after each one for the first rule that broke. On
 * a failure, `shrink` cuts and simplifies the sequence while the same rule still breaks, and
 * `describe` prints the result as code that can be pasted into a test. The seed for a run comes
 * from the `VELARINE_RANDOM_SEED` environment variable when it parses as a number, else from the
 * system generator.
 */
#include "random_events.h"

#include "game/game_state.h"
#include "game/name_entry.h"
#include "game/player_names.h"
#include "game/texts.h"
#include "game/timed_cards.h"
#include "ui/main_window/design_layout.h"

#include <QRandomGenerator>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <random>

namespace velarine::testing {

using E = Element;

namespace {

// A short, printable view of a name for a comment.
QString preview(const QString &name)
{
    // Works on UTF-16 units, so one character outside the basic plane becomes two escapes. Only
    // the first 24 units are shown.
    QString shown;
    for (const QChar c : name.left(24)) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f && c != QLatin1Char('"') && c != QLatin1Char('\\'))
            shown += c;
        else
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    // A cut name says how long it really was, e.g. the 10000-unit name shows 24 x's, then "...
    // (10000 units)".
    if (name.size() > 24)
        shown += QStringLiteral("... (%1 units)").arg(name.size());
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

// A name as code: its place in the pool, or a literal.
QString nameCode(const QString &name)
{
    // A pool name is written by its index, with the preview as a comment, so the printed code
    // refers to the same string. This only holds while the pool keeps its order.
    const qsizetype inPool = namePool().indexOf(name);
    if (inPool >= 0)
        return QStringLiteral("namePool()[%1] /* %2 */").arg(inPool).arg(preview(name));
    // A name outside the pool is written as a UTF-16 literal built from the escaped preview.
    return QStringLiteral("QString::fromUtf16(u%1)").arg(preview(name));
}

QString cardSetItemCode(CardSetItem item)
{
    switch (item) {
    case CardSetItem::none: return QStringLiteral("CardSetItem::none");
    case CardSetItem::suggestionCards: return QStringLiteral("CardSetItem::suggestionCards");
    case CardSetItem::gameCards: return QStringLiteral("CardSetItem::gameCards");
    }
    return {};
}

QString moveCode(Move move)
{
    constexpr const char *names[] = {"heart",        "suggestionHeart", "shuffle",     "startTimer", "newGame", "info",
                                     "instructions", "about",           "cardSetMenu", "names",      "resize",  "wait",
                                     "pass",         "level",           "choose",      "forget"};
    // The array is indexed by the move's numeric value, so its entries must follow the declaration
    // order of `Move`. A new move needs its name added at the matching place.
    return QStringLiteral("Move::") + QLatin1String(names[static_cast<int>(move)]);
}

} // namespace

QString describe(const Event &event)
{
    // The message delay is printed only when a message box would stay open for some time. A zero
    // delay leaves the argument out.
    const QString message = event.messageMs > 0 ? QStringLiteral(", %1").arg(event.messageMs) : QString();
    switch (event.move) {
    // Each case prints the factory call that builds this kind of event, with the fields that kind
    // uses. Every other move goes through `Event::of`.
    case Move::wait: return QStringLiteral("Event::waitFor(%1)").arg(event.ms);
    case Move::cardSetMenu: return QStringLiteral("Event::cardSet(%1)").arg(cardSetItemCode(event.item));
    case Move::resize:
        return QStringLiteral("Event::resizeTo({%1, %2})").arg(event.size.width()).arg(event.size.height());
    case Move::names: {
        QStringList clicks;
        // Each click on "Ok" becomes a brace pair of the two typed names.
        for (const TypedNames &typed : event.okClicks)
            clicks << QStringLiteral("{%1, %2}").arg(nameCode(typed.first), nameCode(typed.second));
        return QStringLiteral("Event::namesDialog({%1}%2)").arg(clicks.join(QStringLiteral(", ")), message);
    }
    case Move::level: return QStringLiteral("Event::levelItem(%1)").arg(event.level);
    case Move::choose: return QStringLiteral("Event::choice(%1)").arg(event.answers);
    default: return QStringLiteral("Event::of(%1%2)").arg(moveCode(event.move), message);
    }
}

QString describe(const QList<Event> &events)
{
    QStringList lines;
    // Four spaces and a trailing comma per event, so the output can be pasted inside a list
    // initialiser.
    for (const Event &event : events)
        lines << QStringLiteral("    %1,").arg(describe(event));
    return lines.join(QLatin1Char('\n'));
}

const QStringList &namePool()
{
    // Built once and returned by reference. `nameCode`, `simplifyEvents` and the kept sequences
    // pick names by index, so entries must not be reordered. Index 0 and index 1 serve as the
    // plain first and second name.
    static const QStringList pool{
        // ordinary names; a blank is a name too
        QStringLiteral("Anna"), QStringLiteral("Ben"), QString::fromUtf16(u"Zo\u00eb"),
        QString::fromUtf16(u"\u674e\u96f7"), QStringLiteral(" "), QStringLiteral("O'Brien & Co"),
        // nothing typed
        QString(),
        // hostile
        QStringLiteral("<b>bold</b>"), QStringLiteral("<img src=\"/etc/hostname\">"),
        QStringLiteral("&amp; &lt;br&gt; %1 %n"), QString(10000, QLatin1Char('x')), QStringLiteral("two\nlines"),
        QStringLiteral("cr\r\nlf"), QStringLiteral("tab\there"), QString::fromUtf16(u"\u0001\u001b[31mred\u007f"),
        QString(QChar(0)) + QStringLiteral("nul"), QString::fromUtf16(u"\u202eevil\u202c"),
        QString::fromUtf16(u"\u200f\u05d3\u05e0\u05d4"), QString::fromUtf16(u"line\u2028sep"),
        QString::fromUtf16(u"\U0001F600").repeated(20),                 // emoji at the limit
        QString::fromUtf16(u"\U0001F469\u200D\U0001F467").repeated(21), // joined emoji, one beyond
        QString::fromUtf16(u"e\u0301").repeated(25),                    // accents, beyond the limit
        QStringLiteral("a") + QChar(0xD800),                            // half of a surrogate pair
    };
    return pool;
}

QSize restoredWindowSize()
{
    // The size the window is given when it is restored to its design size.
    return {designClientWidth, designClientHeight + 21}; // the design's client area below a menu bar
}

namespace {

// The draws that random sequences and random games share.
class Dice {
public:
    // Every draw below comes from this one generator. The order in which a caller draws fixes the
    // whole sequence, so adding or moving a draw changes every sequence a seed produces.
    explicit Dice(quint64 seed) : m_random(seed) { }

    // Returns 0 to bound - 1 by taking the remainder. `bound` must be positive, since zero would
    // divide by zero.
    int below(int bound) { return int(m_random() % quint64(bound)); }
    // Both ends are included: `between(1, 3)` returns 1, 2 or 3.
    int between(int low, int high) { return low + below(high - low + 1); }

    // Waits mostly short enough to land inside a press animation, some of
    // seconds, and some long enough for a countdown to run out.
    int waitMs()
    {
        // One draw picks the kind: 0 to 4 (half the waits) give 1 to 200 ms, 5 to 7 give 200 to
        // 3000 ms, and 8 or 9 give 1 to 200 seconds.
        const int kind = below(10);
        if (kind < 5)
            return between(1, 200);
        if (kind < 8)
            return between(200, 3000);
        return between(1000, 200'000);
    }

    // Players who let a countdown run do something around the second of its alarm.
    Event waitForTheAlarm()
    {
        // Half the time the wait is 30 to 32.5 seconds, otherwise 179 to 182.5 seconds. Both
        // ranges straddle the end of a thirty-second and a three-minute countdown.
        return Event::waitFor(below(2) == 0 ? between(30'000, 32'500) : between(179'000, 182'500));
    }

    // Seven times in ten the message box is answered at once (0 ms). Otherwise it stays open for 1
    // to 2000 ms.
    int messageMs() { return below(10) < 7 ? 0 : between(1, 2000); }

    // Every pool name, hostile or plain, is equally likely.
    QString name() { return namePool()[below(int(namePool().size()))]; }

    Event namesDialog()
    {
        QList<TypedNames> clicks;
        // One to three clicks on "Ok", each with two names drawn independently, so the same name
        // may go in both boxes.
        for (int click = between(1, 3); click > 0; --click)
            clicks << TypedNames{name(), name()};
        return Event::namesDialog(clicks, messageMs());
    }

    Event resize()
    {
        // One time in four the window returns to its design size. Otherwise any size from 1x1 up
        // to 2600x2000 is chosen.
        return Event::resizeTo(below(4) == 0 ? restoredWindowSize() : QSize(between(1, 2600), between(1, 2000)));
    }

private:
    std::mt19937_64 m_random;
};

} // namespace

QList<Event> randomEvents(quint64 seed, int count)
{
    Dice dice(seed);
    struct Weighted {
        Move move;
        int weight;
    };
    // The weights sum to 107. Heart presses and waits are 30 each, so each makes up a little over
    // a quarter of the moves.
    static constexpr Weighted moves[] = {
        {Move::heart, 30}, {Move::suggestionHeart, 8}, {Move::shuffle, 8}, {Move::startTimer, 6},  {Move::newGame, 2},
        {Move::info, 1},   {Move::instructions, 2},    {Move::about, 2},   {Move::cardSetMenu, 6}, {Move::names, 3},
        {Move::resize, 3}, {Move::wait, 30},           {Move::pass, 2},    {Move::level, 2},       {Move::choose, 1},
        {Move::forget, 1},
    };
    // Summed at run time, so changing a weight needs no other edit.
    int totalWeight = 0;
    for (const Weighted &w : moves)
        totalWeight += w.weight;

    QList<Event> events;
    events.reserve(count);
    // The loop stops at exactly `count` events, because the extra alarm wait below is added only
    // while there is room.
    while (events.size() < count) {
        // Walks the table, subtracting each weight until the pick falls inside one. A pick of 40
        // passes heart (40 - 30 = 10) and the suggestion heart (10 - 8 = 2), then lands on shuffle
        // because 2 < 8. The `Move::wait` default is never used, since every pick is below the
        // total.
        int pick = dice.below(totalWeight);
        Move move = Move::wait;
        for (const Weighted &w : moves) {
            if (pick < w.weight) {
                move = w.move;
                break;
            }
            pick -= w.weight;
        }
        switch (move) {
        case Move::wait: events << Event::waitFor(dice.waitMs()); break;
        // Draws 0, 1 or 2, read as the item's numeric value. The menu may also be opened with
        // nothing chosen.
        case Move::cardSetMenu: events << Event::cardSet(CardSetItem(dice.below(3))); break;
        case Move::resize: events << dice.resize(); break;
        case Move::names: events << dice.namesDialog(); break;
        // A level item from 0 to 3.
        case Move::level: events << Event::levelItem(dice.below(4)); break;
        // A number from 0 to 999999 for the choice event, passed as `Event::choice` takes it.
        case Move::choose: events << Event::choice(dice.below(1'000'000)); break;
        // Every move not handled above carries only a message delay.
        default: events << Event::of(move, dice.messageMs()); break;
        }
        // Players who start a countdown often let it run to its end.
        if (move == Move::startTimer && dice.below(2) == 0 && events.size() < count)
            events << dice.waitForTheAlarm();
    }
    return events;
}

RoundAnswers randomAnswers(int seed, int cards)
{
    Dice dice{quint64(seed)};
    // Per card and partner: draws 0 to 6 mean yes, 7 and 8 mean maybe, and 9 means no.
    const auto answer = [&] {
        const int kind = dice.below(10);
        return kind < 7 ? Answer::yes : kind < 9 ? Answer::maybe : Answer::no;
    };
    RoundAnswers answers;
    // The first and second answers for a card are drawn one after the other. The same seed and
    // card count therefore give the same answers, but a different count changes the answers for
    // every card.
    for (int card = 0; card < cards; ++card) {
        answers.first << answer();
        answers.second << answer();
    }
    return answers;
}

QSet<qint16> cardsBothAllow(const RoundAnswers &answers)
{
    QSet<qint16> allowed;
    for (qsizetype card = 0; card < answers.first.size(); ++card) {
        const Answer first = answers.first[card];
        const Answer second = answers.second[card];
        // A card is allowed when neither partner said no and at least one said yes. So yes/maybe
        // passes, while maybe/maybe and yes/no do not. Card numbers count from 1, the list index
        // from 0.
        if (first != Answer::no && second != Answer::no && (first == Answer::yes || second == Answer::yes))
            allowed.insert(qint16(card + 1));
    }
    return allowed;
}

QList<Event> randomGames(quint64 seed, int games)
{
    Dice dice(seed);
    QList<Event> events;
    // Waits 160 to 2000 ms after a press before the next move.
    const auto pause = [&] { events << Event::waitFor(dice.between(160, 2000)); }; // the press animation ends
    for (int game = 0; game < games; ++game) {
        // Before each shuffle, each of these may happen or not: one time in three a names dialog,
        // one in three a level item, one in four a choice. Only when no choice was made is there a
        // one-in-eight chance to forget the choices.
        if (dice.below(3) == 0)
            events << dice.namesDialog();
        if (dice.below(3) == 0)
            events << Event::levelItem(dice.below(4));
        if (dice.below(4) == 0)
            events << Event::choice(dice.below(1'000'000));
        else if (dice.below(8) == 0)
            events << Event::of(Move::forget);
        events << Event::of(Move::shuffle);
        // One heart press per card of a full deal, each followed by the pause.
        for (int card = 1; card <= cardCount; ++card) {
            events << Event::of(Move::heart);
            pause();
            // One card in eight is passed. `messageMs` decides how long the message box, if any,
            // stays open.
            if (dice.below(8) == 0)
                events << Event::of(Move::pass, dice.messageMs()); // the last card's pass may end the game
            // One card in four starts the countdown and then waits around the time its alarm
            // sounds.
            if (dice.below(4) == 0)
                events << Event::of(Move::startTimer) << dice.waitForTheAlarm();
            // One card in twenty opens both help panels, one in twenty resizes the window around
            // the info move, and one in twenty visits the suggestion cards. A visit shuffles them,
            // presses that heart one to four times, and returns to the game cards. The other
            // seventeen values do nothing.
            switch (dice.below(20)) {
            case 0: events << Event::of(Move::instructions) << Event::of(Move::about); break;
            case 1: events << dice.resize() << Event::of(Move::info) << Event::resizeTo(restoredWindowSize()); break;
            case 2:
                events << Event::cardSet(CardSetItem::suggestionCards) << Event::of(Move::shuffle);
                for (int suggestion = dice.between(1, 4); suggestion > 0; --suggestion) {
                    events << Event::of(Move::suggestionHeart);
                    pause();
                }
                events << Event::cardSet(CardSetItem::gameCards);
                break;
            default: break;
            }
        }
        // The extra press after the last card, here given a random message delay.
        events << Event::of(Move::heart, dice.messageMs()); // the closing message
        pause();
        // One game in ten ends with New Game.
        if (dice.below(10) == 0)
            events << Event::of(Move::newGame);
    }
    return events;
}

QList<std::pair<const char *, QList<Event>>> keptRegressionSequences()
{
    // Each entry pairs a name with a sequence. `playKeptSequence` replays these fixed sequences
    // unshrunk.
    const Event heart = Event::of(Move::heart);
    const Event suggestionHeart = Event::of(Move::suggestionHeart);
    const Event shuffle = Event::of(Move::shuffle);
    const Event newGame = Event::of(Move::newGame);
    const Event toSuggestions = Event::cardSet(CardSetItem::suggestionCards);
    const Event toGameCards = Event::cardSet(CardSetItem::gameCards);
    // 80 ms falls inside the press animation that `drawCards` runs for 200 ms.
    const Event pressed = Event::waitFor(80); // the pressed picture is on show
    return {
        // Each left a pressed picture beside the heart it put on show, or let
        // the animation's second step bring the other set's heart back.
        {"New Game while the game heart is pressed", {shuffle, heart, pressed, newGame}},
        {"Game Cards while the game heart is pressed", {shuffle, heart, pressed, toGameCards}},
        {"New Game while the suggestion heart is pressed", {toSuggestions, suggestionHeart, pressed, newGame, pressed}},
        {"Suggestion Cards while the suggestion heart is pressed",
         {toSuggestions, suggestionHeart, pressed, toSuggestions}},
        // The turn label kept the forgotten name, and a refused "Ok" that
        // stored another first name let the return to the game cards show it.
        {"New Game, a refused Ok, Game Cards",
         {Event::namesDialog({{namePool()[0], namePool()[1]}}), newGame,
          Event::namesDialog({{namePool()[2], QString()}}), toGameCards}},
    };
}

namespace {

bool anyOf(const Table &table, std::initializer_list<Element> elements)
{
    // True when at least one of the listed elements is shown.
    return std::any_of(elements.begin(), elements.end(), [&](Element e) { return table.shown(e); });
}

int countShown(const Table &table, std::initializer_list<Element> elements)
{
    // How many of the listed elements are shown. Used to check that alternatives exclude each
    // other.
    return int(std::count_if(elements.begin(), elements.end(), [&](Element e) { return table.shown(e); }));
}

// The cards of a game, passed ones included: different cards of the pool,
// ten at the most, each once.
QList<qint16> cardsOfTheGame(const GameState &state)
{
    // The passed cards come first, then the cards at positions 1 to size of the deal.
    QList<qint16> cards = state.deal.passed();
    for (int position = 1; position <= state.deal.size(); ++position)
        cards << state.deal.cardAt(position);
    return cards;
}

// The cards the deal on the table could take: of the levels and of the
// cards chosen together that stood at its shuffle.
int cardsToDealFrom(const GameState &state)
{
    int count = 0;
    for (int card = 1; card <= state.pool.size(); ++card) {
        // Level 0 means the card has no level and is always dealable. For a level past the end of
        // `levelsDealt`, the default of true counts it as chosen.
        const int level = state.pool.card(card).level;
        const bool inLevel = level == 0 || state.levelsDealt.value(level - 1, true);
        // Adds the bool as 0 or 1. Without a stored agreement (`cardsAgreedDealt` empty) every
        // card in the chosen levels counts.
        count += inLevel && (!state.cardsAgreedDealt || state.cardsAgreedDealt->contains(qint16(card)));
    }
    return count;
}

bool deckHoldsEachCardOnce(const GameState &state)
{
    // One slot per card number, from 1 to the pool size. Slot 0 is left unused.
    QList<bool> seen(state.pool.size() + 1, false);
    const QList<qint16> cards = cardsOfTheGame(state);
    for (const qint16 card : cards) {
        // A card number outside the pool fails before `seen` is indexed, so no slot out of range
        // is read. Any card seen before fails as a repeat.
        if (card < 1 || card > state.pool.size() || seen[card])
            return false;
        seen[card] = true;
    }
    // The deal must still fit ten cards, and the game must hold at least as many cards as it could
    // take, up to ten. With only six cards allowed, six are enough.
    return state.deal.size() <= cardCount && cards.size() >= std::min(cardCount, cardsToDealFrom(state));
}

// Every card a deal plays is of a level chosen when it was dealt, or of no level.
bool dealtFromChosenLevels(const GameState &state)
{
    const QList<qint16> cards = cardsOfTheGame(state);
    return std::all_of(cards.begin(), cards.end(), [&](qint16 card) {
        // Here a level past the end of `levelsDealt` reads as false, so such a card counts as not
        // chosen.
        const int level = state.pool.card(card).level;
        return level == 0 || state.levelsDealt.value(level - 1);
    });
}

// Every card a deal plays, passed ones included, is one both partners allowed
// in the round that stood at its shuffle.
bool dealtFromCardsBothAllowed(const GameState &state, const std::optional<QSet<qint16>> &allowed)
{
    const QList<qint16> cards = cardsOfTheGame(state);
    // Without a round of answers (`allowed` empty) nothing is restricted and the rule holds.
    return !allowed || std::all_of(cards.begin(), cards.end(), [&](qint16 card) { return allowed->contains(card); });
}

// Under "Warm Up Slowly" the cards revealed so far never go down in level.
bool levelsNeverGoDown(const GameState &state)
{
    // Compares each revealed card with the one before it. With fewer than two revealed the loop
    // does not run and the rule holds.
    for (int position = 2; position <= state.deal.revealedCount(); ++position) {
        if (state.pool.card(state.deal.cardAt(position)).level < state.pool.card(state.deal.cardAt(position - 1)).level)
            return false;
    }
    return true;
}

// Minutes as a plain number (a card runs at most three), seconds as two
// digits from 00 to 59; both empty before any timed card.
bool showsATime(const QString &minutes, const QString &seconds)
{
    // Minutes must be one digit from 0 to 3. An empty string is allowed.
    const bool minutesOk = minutes.isEmpty() || (minutes.size() == 1 && minutes[0] >= u'0' && minutes[0] <= u'3');
    // Seconds must be two digits, the first 0 to 5: "07" passes, while "60", "5" and "-1" fail.
    const bool secondsOk = seconds.isEmpty()
                           || (seconds.size() == 2 && seconds[0] >= u'0' && seconds[0] <= u'5' && seconds[1] >= u'0'
                               && seconds[1] <= u'9');
    return minutesOk && secondsOk;
}

int charactersAsAPersonCountsThem(const QString &text)
{
    int count = 0;
    // Counts grapheme clusters, so "e" followed by a combining acute accent counts once, and a
    // joined emoji sequence counts as one character.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    // Each step moves to the next boundary after the current position. The loop ends when no
    // boundary remains.
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

bool oneLine(const QString &text)
{
    // Tab, newline, carriage return and the other control characters all fall in `Other_Control`,
    // so any of them makes a name not one line.
    return std::none_of(text.begin(), text.end(), [](QChar c) {
        const auto category = c.category();
        return category == QChar::Other_Control || category == QChar::Separator_Line
               || category == QChar::Separator_Paragraph;
    });
}

// `nameLimit` is counted in graphemes, not in UTF-16 units, so 20 emoji of two units each still
// count as 20.
bool isAName(const QString &name) { return oneLine(name) && charactersAsAPersonCountsThem(name) <= nameLimit; }

// Every moved element lies half the window's change since the load step away
// from its designed place; the backgrounds never move, "Shuffle Cards" only
// up and down, and the timer panel's parts move with it.
bool centred(const Table &table)
{
    // Moved elements should have shifted by half the size change. Making the window 100 wider and
    // 40 taller moves them 50 right and 20 down, and the shuffle button 20 down only.
    const QSizeF change = table.windowSize() - table.loadedSize();
    for (const Placement &design : designLayout) {
        QPointF expected(design.left, design.top);
        // The backgrounds and the parts inside the timer panel are expected exactly at their
        // designed place.
        const bool fixed = design.element == E::gameBackground || design.element == E::suggestionBackground
                           || insideTimerPanel(design.element);
        if (!fixed)
            expected.ry() += change.height() / 2;
        if (!fixed && design.element != E::shuffleButton)
            expected.rx() += change.width() / 2;
        const QPointF actual = table.place(design.element);
        // A tolerance of 1e-6 absorbs floating-point rounding in the halved offsets.
        if (std::abs(actual.x() - expected.x()) > 1e-6 || std::abs(actual.y() - expected.y()) > 1e-6)
            return false;
    }
    return true;
}

// The rules decide by the model alone; what they decide by must be what the
// players see.
bool modelAgreesWithWindow(const Table &table, bool gameCards)
{
    const GameState &s = table.state();
    // Takes the game card's text when one is in the panel, else the suggestion's, else an empty
    // string. This is compared with what the card panel's label says.
    const QString inPanel = s.gameCardInPanel ? s.gameCardInPanel->text : s.suggestionInPanel.value_or(QString());
    const bool pressed = anyOf(table, {E::gameHeartPressed, E::suggestionHeartPressed});
    // The red alarm phase must match a red timer panel, and every other model field must match its
    // element.
    return (s.cardSet == CardSet::game) == gameCards && s.heartPressed == pressed && inPanel == table.text(E::cardPanel)
           && s.turnLabel.shown == table.shown(E::turnLabel) && s.turnLabel.name == table.text(E::turnLabel)
           && (s.alarm == AlarmPhase::red) == (table.timerPanelColour() == red);
}

} // namespace

// The names change only at "Ok" and New Game; long names are looked at only then.
QString Rules::brokenAfter(const Event &event, const Table &table)
{
    const PlayerNames &names = table.names();
    // Compares lengths first, then the shared data pointer, and reads the characters only when
    // neither settles it. This keeps the 10000-unit name cheap to check on every event.
    const auto same = [](const QString &a, const QString &b) {
        return a.size() == b.size() && (a.constData() == b.constData() || a == b);
    };
    // The list is cleared before the current names are added below, so names stored just before
    // New Game stay in it.
    if (event.move == Move::newGame)
        m_namesSinceNewGame.clear();
    // The names are looked at again only when one of them changed or New Game was played. Between
    // those events `m_storedNamesFit` keeps its last value.
    if (event.move == Move::newGame || !same(names.first, m_lastNames.first)
        || !same(names.second, m_lastNames.second)) {
        m_lastNames = names;
        m_namesSinceNewGame << names.first << names.second;
        m_storedNamesFit = isAName(names.first) && isAName(names.second);
    }
    // The counts are taken before the rules. They cover every event, even the one that breaks a
    // rule.
    count(event, table);
    return brokenRule(event, table);
}

void Rules::count(const Event &event, const Table &table)
{
    // `count` keeps the values from the previous event in `m_lastNum`, `m_ranOut` and
    // `m_wasGameCards`, so it must run after every event to see changes from one to the next.
    const qint16 num = table.state().deal.drawCounter();
    const bool ranOut = table.state().countdown.secondsLeft < 0;
    const bool gameCards = table.shown(E::gameHeart) || table.shown(E::gameHeartPressed);
    // A deck counts as finished when the draw counter reaches 11 from anywhere in 2 to 10. A pass
    // can skip a step, so the counter need not come from 10.
    reached.decksFinished +=
        num == cardCount + 1 && m_lastNum >= 2 && m_lastNum <= cardCount; // a pass may shorten a deal
    // Counted once when the seconds left go negative, not on each event while they stay so.
    reached.countdownsRunOut += ranOut && !m_ranOut;
    reached.namesShown += event.move == Move::names && table.shown(E::turnLabel);
    // Counted when the window switches from the game cards to the suggestion cards.
    reached.suggestionVisits += !gameCards && m_wasGameCards;
    reached.newGames += event.move == Move::newGame;
    m_lastNum = num;
    m_ranOut = ranOut;
    m_wasGameCards = gameCards;
}

Rules::Reached &Rules::Reached::operator+=(const Reached &other)
{
    decksFinished += other.decksFinished;
    countdownsRunOut += other.countdownsRunOut;
    namesShown += other.namesShown;
    suggestionVisits += other.suggestionVisits;
    newGames += other.newGames;
    return *this;
}

QString Rules::brokenRule(const Event &event, const Table &table)
{
    const GameState &s = table.state();
    const bool gameCards = anyOf(table, {E::gameHeart, E::gameHeartPressed});
    const bool helpOpen = anyOf(table, {E::instructionsPanel, E::aboutPanel});
    // The three parts inside Frame1 show with it; hidden, it hides them all.
    const bool panelShown = table.shown(E::timerPanel);

    // Each rule is checked only while the ones before it hold.
    QString broken;
    // Each rule that is checked counts once in `checks`. A failing rule stores its text in
    // `broken`. That text is also the key `shrink` compares, so rewording a rule changes what
    // counts as the same failure.
    const auto holds = [&](bool ok, const char *rule) {
        ++checks;
        if (!ok)
            broken = QString::fromUtf8(rule);
        return ok;
    };
    // The rules are joined with `&&`, so a failure stops the chain. Only the first broken rule is
    // reported, and later ones are neither checked nor counted.
    holds(s.deal.drawCounter() == 0 || (s.deal.drawCounter() >= 2 && s.deal.drawCounter() <= cardCount + 1),
          "num is 0 or 2 to 11")
        && holds(!s.deal.isDealt() ? s.deal.drawCounter() == 0 : deckHoldsEachCardOnce(s),
                 "a dealt deck holds ten different cards of the pool (or all it may take, when fewer), and no card is "
                 "drawn from "
                 "an undealt one")
        && holds(!s.deal.isDealt() || dealtFromChosenLevels(s),
                 "a dealt card is of a level chosen for its deal, or of no level")
        && holds(!s.deal.isDealt() || dealtFromCardsBothAllowed(s, table.cardsBothAllowed()),
                 "a dealt card is always one both partners allowed")
        && holds(
            !panelShown
                || (table.shown(E::minutesLabel) && table.shown(E::secondsLabel) && table.shown(E::startTimerButton)),
            "the timer panel's four parts are shown or hidden together")
        && holds(s.deal.size() >= 0 && s.deal.size() <= cardCount, "a game has at most ten cards")
        && holds(deckHoldsEachCardOnce(s) || !s.deal.isDealt(), "a passed card does not come back in its game")
        && holds(!s.deal.isDealt() || !s.deal.byLevel() || levelsNeverGoDown(s),
                 "under Warm Up Slowly the levels of the cards on show never go down")
        &&
        // From the second card on: the first card keeps the name the dialog or the shuffle left.
        holds(!gameCards || !s.cardPassable() || s.deal.positionOnShow() < 2 || !table.shown(E::turnLabel)
                  || table.text(E::turnLabel)
                         == (*s.deal.positionOnShow() % 2 == 1 ? table.names().first : table.names().second),
              "the turn label names the player whose card is on show")
        && holds(!gameCards || s.deal.drawCounter() < 2 || (s.deal.closingShown() && !s.gameCardInPanel)
                     || (table.shown(E::cardPanel) && !table.text(E::cardPanel).isEmpty()),
                 "with the game cards showing, the last card revealed stays on show until the next deal")
        && holds(modelAgreesWithWindow(table, gameCards),
                 "the model and the window agree on the card set, the pressed heart, the card in the panel and the "
                 "turn label")
        && holds(!panelShown || (table.shown(E::cardPanel) && s.gameCardInPanel && s.gameCardInPanel->timed()),
                 "the timer panel shows only with a timed card on show in the card panel")
        && holds(showsATime(table.text(E::minutesLabel), table.text(E::secondsLabel)),
                 "the timer displays show a time: no negative number, no 60")
        && holds(
            countShown(table, {E::gameBackground, E::suggestionBackground}) == 1
                && countShown(table, {E::gameHeartWindow, E::suggestionHeartWindow}) == 1
                && countShown(table, {E::gameHeart, E::gameHeartPressed, E::suggestionHeart, E::suggestionHeartPressed})
                       == 1
                && countShown(table, {E::instructionsPanel, E::aboutPanel}) <= 1,
            "of each group of alternatives (backgrounds, heart windows, heart buttons with their pressed "
            "pictures, help panels) at most one shows")
        && holds(table.caption() == (gameCards ? texts::appTitle() : texts::suggestionCardsCaption())
                     && table.shown(E::gameBackground) == gameCards && table.shown(E::gameHeartWindow) == gameCards,
                 "caption, background, heart window and heart button agree on one card set")
        && holds(!table.choosePlayerAvailable()
                     || (gameCards && (s.deal.drawCounter() == 0 || s.deal.drawCounter() == cardCount + 1)),
                 "\"&Choose Player Names\" is available only while both its switches are on")
        && holds(table.shown(E::heading) == (!gameCards || helpOpen)
                     && (helpOpen || table.text(E::heading) == texts::suggestionCardHeading()),
                 "the heading shows with the suggestion cards or a help panel, and rests unless a help panel is open")
        && holds((table.timerPanelColour() == red) == table.timerOn(Timer::alarmEnd),
                 "the timer panel is red exactly while the flash lasts")
        && holds(m_storedNamesFit, "a stored name is one line of at most 20 characters")
        && holds(!table.shown(E::turnLabel) || m_namesSinceNewGame.contains(table.text(E::turnLabel)),
                 "the turn label shows only names stored since the last New Game")
        && holds(event.move != Move::newGame
                     || (gameCards && s.deal.drawCounter() == 0 && !s.deal.isDealt() && table.names().first.isEmpty()
                         && table.names().second.isEmpty() && !table.shown(E::turnLabel) && !table.shown(E::cardPanel)
                         && table.text(E::cardPanel).isEmpty() && !helpOpen && !panelShown
                         && table.choosePlayerAvailable()),
                 "New Game leaves an unshuffled deck on the game cards, no names, no panels, the names item available")
        && holds(centred(table), "the design area stays centred in the window");
    // The table's own rule is asked only when every shared rule holds, and it counts as one more
    // check.
    if (broken.isEmpty()) {
        ++checks;
        broken = table.ownRuleBroken();
    }
    return broken;
}

Played playChecked(const NewTable &newTable, const QList<Event> &events)
{
    Played played;
    // Each call builds a new table, so every play starts from the same state on load.
    const std::unique_ptr<Table> table = newTable();
    Rules rules;
    for (qsizetype i = 0; i < events.size(); ++i) {
        // Each event is played and then checked, so `failure.after` is the 0-based index of the
        // event after which the rule broke.
        table->play(events[i]);
        ++played.events;
        const QString broken = rules.brokenAfter(events[i], *table);
        if (!broken.isEmpty()) {
            played.failure = Failure{i, broken};
            break;
        }
    }
    // The checks and counts so far are returned even when a rule broke.
    played.checks = rules.checks;
    played.reached = rules.reached;
    return played;
}

namespace {

// The sequence up to the event that breaks the rule, or nothing when it does not.
std::optional<QList<Event>> stillBreaks(const NewTable &newTable, const QList<Event> &events, const QString &rule)
{
    const Played played = playChecked(newTable, events);
    // Only the same rule counts. A sequence that breaks another rule, or none, is rejected.
    if (!played.failure || played.failure->rule != rule)
        return std::nullopt;
    // The prefix up to the breaking event, which may be shorter than the sequence that was tried.
    return events.first(played.failure->after + 1);
}

// Removes blocks of events, halving the block until single events, as long
// as the rule still breaks.
QList<Event> removeEvents(const NewTable &newTable, QList<Event> events, const QString &rule)
{
    // Block sizes halve from half the length: 12 events try blocks of 6, 3 and 1.
    for (qsizetype block = std::max<qsizetype>(events.size() / 2, 1); block >= 1; block /= 2) {
        for (qsizetype start = 0; start < events.size();) {
            QList<Event> fewer = events;
            // The last block may be shorter than `block`. On success `start` stays put, because
            // the events after the removed block have moved up into its place.
            fewer.remove(start, std::min(block, events.size() - start));
            if (auto shorter = stillBreaks(newTable, fewer, rule))
                events = *shorter;
            else
                start += block;
        }
    }
    return events;
}

// Shorter waits, messages answered at once, fewer clicks on "Ok".
QList<Event> simplifyEvents(const NewTable &newTable, QList<Event> events, const QString &rule)
{
    // Swaps in one simpler event and keeps the change only if the same rule still breaks. A
    // success may shorten `events`, which is why the loops below check `i` against the current
    // size.
    const auto tryWith = [&](qsizetype i, const Event &simpler) {
        QList<Event> candidate = events;
        if (i >= candidate.size())
            return false;
        candidate[i] = simpler;
        if (auto shorter = stillBreaks(newTable, candidate, rule)) {
            events = *shorter;
            return true;
        }
        return false;
    };
    // Two waits in a row are merged into one wait of their total length.
    for (qsizetype i = 0; i + 1 < events.size(); ++i) { // two waits in a row as one
        if (events[i].move == Move::wait && events[i + 1].move == Move::wait) {
            QList<Event> merged = events;
            merged[i] = Event::waitFor(events[i].ms + events[i + 1].ms);
            merged.remove(i + 1);
            if (auto shorter = stillBreaks(newTable, merged, rule))
                events = *shorter;
        }
    }
    for (qsizetype i = 0; i < events.size(); ++i) {
        // A message box answered at once replaces one that stays open.
        if (events[i].messageMs > 0) {
            Event simpler = events[i];
            simpler.messageMs = 0;
            tryWith(i, simpler);
        }
        // The shortest wait that still does it, if shorter waits stop doing it from some length down.
        for (int shortest = 1; i < events.size() && events[i].move == Move::wait && shortest < events[i].ms;) {
            // Halves toward the shortest wait that still breaks the rule. Every success lowers
            // `events[i].ms` to `middle`, and every failure raises `shortest`. A 1000 ms wait that
            // breaks the rule from 300 ms on goes 500, then fails at 250, and ends at 300.
            const int middle = shortest + (events[i].ms - shortest) / 2;
            if (!tryWith(i, Event::waitFor(middle)))
                shortest = middle + 1;
        }
        for (qsizetype click = 0; i < events.size() && click < events[i].okClicks.size(); ++click) {
            const QStringList &pool = namePool();
            // The first box tries `pool[0]` and the second `pool[1]`. Empty names and names
            // already plain are left alone.
            for (int box = 0; box < 2; ++box) { // plain names where plain names do
                Event simpler = events[i];
                QString &name = box == 0 ? simpler.okClicks[click].first : simpler.okClicks[click].second;
                if (name.isEmpty() || name == pool[box])
                    continue;
                name = pool[box];
                tryWith(i, simpler);
            }
        }
        for (qsizetype click = 0; i < events.size() && click < events[i].okClicks.size();) {
            Event simpler = events[i];
            simpler.okClicks.remove(click);
            // One click on "Ok" always stays. After a successful removal `click` stays put,
            // because the next click has moved into its place.
            if (simpler.okClicks.isEmpty() || !tryWith(i, simpler))
                ++click;
        }
    }
    return events;
}

} // namespace

QList<Event> shrink(const NewTable &newTable, QList<Event> events, const Failure &failure)
{
    // Everything after the breaking event is dropped first.
    events = events.first(failure.after + 1);
    // Up to three rounds of removal and simplification. The second round always runs, and a round
    // that leaves the length unchanged after it ends the loop.
    for (int round = 0; round < 3; ++round) {
        const qsizetype before = events.size();
        events = removeEvents(newTable, events, failure.rule);
        events = simplifyEvents(newTable, events, failure.rule);
        if (events.size() == before && round > 0)
            break;
    }
    return events;
}

QString failureReport(quint64 seed, const NewTable &newTable, const QList<Event> &events, const Failure &failure)
{
    // Event numbers in the report count from 1, and the whole sequence's length is given for
    // comparison.
    const QList<Event> shortest = shrink(newTable, events, failure);
    return QStringLiteral("Rule broken: %1\n"
                          "Seed %2, after event %3 of %4. The shortest sequence found (%5 events):\n%6")
        .arg(failure.rule)
        .arg(seed)
        .arg(failure.after + 1)
        .arg(events.size())
        .arg(shortest.size())
        .arg(describe(shortest));
}

QString RunFigures::summary() const
{
    // Totals over every sequence played in a run.
    return QStringLiteral("%1 events in %2 sequences, %3 rule checks; reached: %4 decks finished, %5 countdowns run "
                          "out, %6 names shown, %7 visits to the suggestion cards, %8 New Games")
        .arg(events)
        .arg(sequences)
        .arg(checks)
        .arg(reached.decksFinished)
        .arg(reached.countdownsRunOut)
        .arg(reached.namesShown)
        .arg(reached.suggestionVisits)
        .arg(reached.newGames);
}

QString playRandomSequence(quint64 seed, int count, const NewTable &newTable, RunFigures &figures)
{
    // The sequence is rebuilt from the seed alone, so the report's seed is enough to play it
    // again.
    const QList<Event> events = randomEvents(seed, count);
    const Played played = playChecked(newTable, events);
    figures.events += played.events;
    figures.checks += played.checks;
    figures.reached += played.reached;
    ++figures.sequences;
    // An empty string means no rule broke. Otherwise the report includes the shrunk sequence.
    return played.failure ? failureReport(seed, newTable, events, *played.failure) : QString();
}

QString playKeptSequence(const QList<Event> &events, const NewTable &newTable)
{
    const Played played = playChecked(newTable, events);
    if (!played.failure)
        return {};
    // Kept sequences are reported whole, without shrinking.
    return QStringLiteral("Rule broken: %1\nafter event %2 of:\n%3")
        .arg(played.failure->rule)
        .arg(played.failure->after + 1)
        .arg(describe(events));
}

// Unsigned arithmetic wraps modulo 2^64. Seed 2 and sequence 5 give 2 * 1000003 + 5 = 2000011.
quint64 sequenceSeed(quint64 seed, int sequence) { return seed * 1'000'003 + quint64(sequence); }

std::optional<quint64> replayedSeed()
{
    bool given = false;
    // An unset or non-numeric variable leaves `given` false, and the caller gets no seed.
    const quint64 seed = qEnvironmentVariable("VELARINE_RANDOM_SEED").toULongLong(&given);
    return given ? std::optional(seed) : std::nullopt;
}

// The shift clears the top bit, so the seed is below 2^63 and also fits a signed 64-bit value.
quint64 freshSeed() { return QRandomGenerator::system()->generate64() >> 1; }

} // namespace velarine::testing
