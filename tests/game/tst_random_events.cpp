#include "game_table.h"
#include "random_events.h"

#include "game/name_entry.h"
#include "game/texts.h"
#include "ui/main_window/centred_layout.h"
#include "ui/main_window/design_layout.h"

#include <QTest>

using namespace velarine;
using namespace velarine::testing;
using E = Element;

namespace {

// The names dialog as its "Ok" sees it: two boxes, empty at each opening.
class NameBoxes final : public NameDialog {
public:
    QString text(NameBox box) const override { return box == NameBox::firstPlayer ? first : second; }
    void putFocusIn(NameBox) override { }
    void showMessage(const QString &) override { whileMessageShows(); }
    void closeDialog() override { open = false; }

    QString first;
    QString second;
    bool open = false;
    std::function<void()> whileMessageShows;
};

// The main window's handlers on in-memory elements with a virtual clock, the
// names dialog's "Ok", and the layout pass of a window the events resize.
class GameOnTable final : public Table {
public:
    // With a deck, its cards come at the next shuffle, as a deck opened at start-up.
    explicit GameOnTable(const std::optional<DeckFile> &deck = std::nullopt)
    {
        if (deck)
            m_table.handlers.useDeck(*deck);
        // Timers go on ticking while a message box waits for its answer.
        const auto messageOpen = [this] { m_table.elements.advance(m_messageMs); };
        m_table.elements.whileMessageShows = messageOpen;
        m_boxes.whileMessageShows = messageOpen;
        m_table.elements.caption = texts::appTitle(); // as the window starts
        m_layout.record(loaded().width(), loaded().height());
        m_window = loaded();
    }

    void play(const Event &event) override
    {
        MainWindowHandlers &handlers = m_table.handlers;
        FakeElements &elements = m_table.elements;
        m_messageMs = event.messageMs;
        switch (event.move) {
        case Move::heart:
            if (elements.isVisible(E::gameHeart))
                handlers.onGameHeartClick();
            break;
        case Move::suggestionHeart:
            if (elements.isVisible(E::suggestionHeart))
                handlers.onSuggestionHeartClick();
            break;
        case Move::shuffle: {
            const int reseeds = m_table.random.reseeds;
            handlers.onShuffleClick();
            if (m_table.random.reseeds > reseeds) // the game cards were dealt
                m_allowedForDeal = m_allowedNext;
            break;
        }
        case Move::startTimer:
            if (elements.isVisible(E::timerPanel) && elements.isVisible(E::startTimerButton))
                handlers.onStartTimerClick();
            break;
        case Move::newGame: handlers.onNewGameChosen(); break;
        case Move::info: break; // the splash window: nothing of the main window changes
        case Move::instructions: handlers.onInstructionsChosen(); break;
        case Move::about: handlers.onAboutChosen(); break;
        case Move::cardSetMenu:
            handlers.onCardSetMenuOpen();
            if (event.item == CardSetItem::suggestionCards)
                handlers.onSuggestionCardsChosen();
            else if (event.item == CardSetItem::gameCards)
                handlers.onGameCardsChosen();
            break;
        case Move::names:
            if (elements.choosePlayerAvailable)
                enterNames(event.okClicks);
            break;
        case Move::resize:
            m_window = QSizeF(toTwips(event.size.width()), toTwips(event.size.height()));
            m_layout.centreElements(m_window.width(), m_window.height());
            break;
        case Move::wait: elements.advance(event.ms); break;
        case Move::pass:
            if (elements.passCardAvailable)
                handlers.onPassCardChosen();
            break;
        case Move::level: chooseLevelItem(event.level); break;
        case Move::choose: {
            const RoundAnswers answers = randomAnswers(event.answers, int(handlers.deckInUse().gameCards.size()));
            handlers.onCardsChosenTogether(agreedCards(answers.first, answers.second));
            m_allowedNext = cardsBothAllow(answers);
            break;
        }
        case Move::forget:
            if (elements.forgetChoicesAvailable) {
                handlers.onForgetChoicesChosen();
                m_allowedNext.reset();
            }
            break;
        }
        elements.messages.clear();
        elements.sounds.clear();
        if (fault)
            fault(m_table);
    }

    bool shown(Element element) const override { return m_table.elements.isVisible(element); }
    QString text(Element element) const override { return m_table.elements.text(element); }
    QString caption() const override { return m_table.elements.caption; }
    bool choosePlayerAvailable() const override { return m_table.elements.choosePlayerAvailable; }
    Rgb timerPanelColour() const override { return m_table.elements.timerPanelColour; }
    bool timerOn(Timer timer) const override { return m_table.elements.isTimerOn(timer); }
    const GameState &state() const override { return m_table.state; }
    const PlayerNames &names() const override { return m_table.names; }
    QPointF place(Element element) const override
    {
        const ElementPlace place = m_layout.place(element);
        return {place.left, place.top};
    }
    QSizeF windowSize() const override { return m_window; }
    QSizeF loadedSize() const override { return loaded(); }
    std::optional<QSet<qint16>> cardsBothAllowed() const override { return m_allowedForDeal; }

    // Breaks the table on purpose after each event, to show that a broken rule is found.
    std::function<void(GameTable &)> fault;

private:
    static QSizeF loaded() { return QSizeF(restoredWindowSize()) * twipsPerPixel; }

    // The Levels submenu shows only with a deck of levels; a checkable item
    // changes its check at each choice.
    void chooseLevelItem(int level)
    {
        const FakeElements &elements = m_table.elements;
        const GameState &state = m_table.state;
        if (elements.levels.isEmpty())
            return;
        if (level == 0)
            m_table.handlers.onWarmUpChosen(!state.warmUp);
        else if (level <= elements.levels.size())
            m_table.handlers.onLevelChosen(level, !state.levelsChosen.value(level - 1));
    }

    // Each click on "Ok" finds what was pasted into the boxes, as the boxes
    // keep it; the dialog's title bar closes it after a refused click.
    void enterNames(const QList<TypedNames> &okClicks)
    {
        m_boxes.open = true;
        for (const TypedNames &typed : okClicks) {
            m_boxes.first = fitName(typed.first, int(typed.first.size())).text;
            m_boxes.second = fitName(typed.second, int(typed.second.size())).text;
            m_nameEntry.onOkClick();
            if (!m_boxes.open)
                break;
        }
        m_boxes.open = false;
    }

    GameTable m_table;
    NameBoxes m_boxes;
    NameEntry m_nameEntry{m_boxes, m_table.names, m_table.handlers.turnDisplay()};
    CentredLayout m_layout;
    QSizeF m_window;
    int m_messageMs = 0;
    // The cards both partners allowed in the last round, and in the round
    // that stood when the deal on the table was dealt.
    std::optional<QSet<qint16>> m_allowedNext;
    std::optional<QSet<qint16>> m_allowedForDeal;
};

std::unique_ptr<Table> newGameOnTable() { return std::make_unique<GameOnTable>(); }

// An own deck in three levels, with two cards of no level and a timed card in
// two of the levels: sixteen cards, so that one level left out leaves enough
// for a game and two left out do not.
DeckFile deckInLevels()
{
    DeckFile deck;
    deck.levels = QStringList{QStringLiteral("gentle"), QStringLiteral("warm"), QStringLiteral("hot")};
    const int cardsOfLevel[] = {2, 5, 5, 4}; // no level, then the three levels
    for (int level = 0; level <= 3; ++level) {
        for (int card = 1; card <= cardsOfLevel[level]; ++card)
            deck.gameCards << GameCard{QStringLiteral("Level %1, card %2").arg(level).arg(card),
                                       card == 1 && (level == 1 || level == 2) ? 30 : 0, level};
    }
    return deck;
}

std::unique_ptr<Table> newGameOnTableWithLevels() { return std::make_unique<GameOnTable>(deckInLevels()); }

// A million events a run from the fixed seeds, and a fresh seed: a second
// or two, some more under the sanitizers.
constexpr int sequencesPerSeed = 100;
constexpr int eventsPerSequence = 2000;
constexpr quint64 fixedSeeds[] = {1, 2, 3, 4, 5};

RunFigures figures;

} // namespace

class TestRandomEvents : public QObject {
    Q_OBJECT

private slots:
    // Each row is a share of the sequences of one fixed seed, or one
    // sequence of a fresh seed.
    void theRulesHoldUnderRandomEvents_data()
    {
        QTest::addColumn<QList<quint64>>("seeds");
        if (const std::optional<quint64> replayed = replayedSeed()) {
            QTest::addRow("seed %llu, replayed", *replayed) << QList<quint64>{*replayed};
            return;
        }
        constexpr int rowsPerSeed = 2;
        for (const quint64 seed : fixedSeeds) {
            for (int row = 0; row < rowsPerSeed; ++row) {
                QList<quint64> seeds;
                for (int sequence = row; sequence < sequencesPerSeed; sequence += rowsPerSeed)
                    seeds << sequenceSeed(seed, sequence);
                QTest::addRow("seed %llu, part %d", seed, row + 1) << seeds;
            }
        }
        const quint64 fresh = freshSeed();
        QTest::addRow("fresh seed %llu", fresh) << QList<quint64>{fresh};
    }

    void theRulesHoldUnderRandomEvents()
    {
        QFETCH(QList<quint64>, seeds);
        for (const quint64 seed : seeds) {
            const QString failure = playRandomSequence(seed, eventsPerSequence, newGameOnTable, figures);
            if (!failure.isEmpty())
                QFAIL(qPrintable(failure));
        }
    }

    // An own deck of levels: levels, Warm Up Slowly and rounds of choices at
    // random between passes and whole games; no card comes twice in a game,
    // each is of a level chosen for its deal or of none and one both partners
    // allowed, a game has at most ten, and the turn label names the player
    // whose card is on show.
    void theRulesHoldUnderRandomEventsWithLevels_data()
    {
        QTest::addColumn<QList<quint64>>("seeds");
        QTest::addColumn<bool>("wholeGames");
        if (const std::optional<quint64> replayed = replayedSeed()) {
            QTest::addRow("seed %llu, replayed as random events", *replayed) << QList<quint64>{*replayed} << false;
            QTest::addRow("seed %llu, replayed as whole games", *replayed) << QList<quint64>{*replayed} << true;
            return;
        }
        for (const quint64 seed : fixedSeeds) {
            QList<quint64> seeds;
            for (int sequence = 0; sequence < 20; ++sequence)
                seeds << sequenceSeed(seed, sequence);
            QTest::addRow("seed %llu, random events", seed) << seeds << false;
            QTest::addRow("seed %llu, whole games", seed) << seeds << true;
        }
    }

    void theRulesHoldUnderRandomEventsWithLevels()
    {
        QFETCH(QList<quint64>, seeds);
        QFETCH(bool, wholeGames);
        Rules::Reached reached;
        for (const quint64 seed : seeds) {
            const QList<Event> events = wholeGames ? randomGames(seed, 20) : randomEvents(seed, eventsPerSequence);
            const Played played = playChecked(newGameOnTableWithLevels, events);
            if (played.failure)
                QFAIL(qPrintable(failureReport(seed, newGameOnTableWithLevels, events, *played.failure)));
            reached += played.reached;
        }
        QVERIFY2(reached.decksFinished > 0, "games with levels were played to their end");
    }

    // Random events that never finished a deck or ran out a countdown would
    // pass without having tried the rules where they matter.
    void theRandomRunsReachTheDeepStates()
    {
        if (figures.events < 100'000)
            QSKIP("a replay of one sequence");
        const Rules::Reached &r = figures.reached;
        const qint64 perHundredThousand = figures.events / 100'000;
        QVERIFY(r.decksFinished >= 300 * perHundredThousand);
        QVERIFY(r.countdownsRunOut >= 100 * perHundredThousand);
        QVERIFY(r.namesShown >= 500 * perHundredThousand);
        QVERIFY(r.suggestionVisits >= 500 * perHundredThousand);
        QVERIFY(r.newGames >= 500 * perHundredThousand);
    }

    // What the random runs once found, each kept as it was shrunk.
    void sequencesThatOnceBrokeARule_data() { addKeptSequenceRows(); }
    void sequencesThatOnceBrokeARule() { checkKeptSequence(newGameOnTable); }

    // A run that can fail: a fault planted in the table is found and shrunk
    // to the few events that show it.
    void aBrokenRuleIsReportedWithItsShortestSequence()
    {
        const NewTable faulty = [] {
            auto table = std::make_unique<GameOnTable>();
            table->fault = [](GameTable &game) {
                if (game.state.deal.drawCounter() == 4) { // the third card: the panel shows without its seconds
                    game.elements.show(E::timerPanel);
                    game.elements.hide(E::secondsLabel);
                }
            };
            return std::unique_ptr<Table>(std::move(table));
        };
        const QList<Event> events = randomEvents(7, eventsPerSequence);
        const Played played = playChecked(faulty, events);
        QVERIFY(played.failure);
        QCOMPARE(played.failure->rule, QStringLiteral("the timer panel's four parts are shown or hidden together"));
        const QList<Event> shortest = shrink(faulty, events, *played.failure);
        const QList<Event> expected{Event::of(Move::shuffle), Event::of(Move::heart), Event::of(Move::heart),
                                    Event::of(Move::heart)};
        QCOMPARE(describe(shortest), describe(expected));
        QVERIFY(failureReport(7, faulty, events, *played.failure).contains(describe(expected)));
    }

    void cleanupTestCase() { qInfo("%s", qPrintable(figures.summary())); }
};

QTEST_GUILESS_MAIN(TestRandomEvents)
#include "tst_random_events.moc"
