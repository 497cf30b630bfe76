/*
 * Tests the player names and the turn label that names whose card is on show. A fake name dialog
 * records what NameEntry's Ok does, and the other tests follow the label through shuffles, draws,
 * New Game and visits to the suggestion cards. pressOk wires a fresh dialog and NameEntry to the
 * table's names and turn display for one click. The availability of choosing names is traced one
 * sign per step, and ChoosePlayerSwitch is checked alone on FakeElements. The last test passes
 * edited texts, with a cursor mark, through fitName and expects one line of at most twenty
 * characters as readers count them.
 */
#include "player_moves.h"

#include "game/choose_player_switch.h"
#include "game/name_entry.h"
#include "game/turn_display.h"

#include <QTest>

using namespace velarine;
using namespace velarine::testing;
using E = Element;

namespace {

// The fake dialog records each call as one of these strings, so each expected event list is built
// from them in order.
const QString askForPlayer1 = QStringLiteral("message: Please type a name for player1");
const QString askForPlayer2 = QStringLiteral("message: Please type a name for player2");
const QString focus1 = QStringLiteral("focus: txtPlayer1");
const QString focus2 = QStringLiteral("focus: txtPlayer2");
const QString closed = QStringLiteral("closed");

// The dialog with two filled-in boxes; records what "Ok" does with it, in
// order, and what the stored names were when it first asked for anything.
class FakeNameDialog final : public NameDialog {
public:
    // The stored names are held by reference, so the dialog sees them as NameEntry changes them;
    // the PlayerNames given must outlive the dialog.
    FakeNameDialog(const PlayerNames &stored, QString first, QString second)
        : m_stored(stored), m_first(std::move(first)), m_second(std::move(second))
    { }

    // Returns what was typed in the given box; the fake never changes it.
    QString text(NameBox box) const override { return box == NameBox::firstPlayer ? m_first : m_second; }
    void putFocusIn(NameBox box) override { record(box == NameBox::firstPlayer ? focus1 : focus2); }
    void showMessage(const QString &text) override { record(QStringLiteral("message: ") + text); }
    void closeDialog() override { record(closed); }

    QStringList events;
    PlayerNames storedAtFirstEvent;

private:
    // The stored names are copied only at the first event, which shows whether both were stored
    // before any message, focus or close.
    void record(const QString &event)
    {
        if (events.isEmpty())
            storedAtFirstEvent = m_stored;
        events << event;
    }

    const PlayerNames &m_stored;
    QString m_first;
    QString m_second;
};

QStringList pressOk(GameTable &table, const QString &first, const QString &second)
{
    // A dialog and NameEntry live for one click only; the returned events are the only trace of
    // it.
    FakeNameDialog dialog(table.names, first, second);
    NameEntry(dialog, table.names, table.handlers.turnDisplay()).onOkClick();
    return dialog.events;
}

// The turn label as the players see it: its text, or "-" while it is hidden.
QString turnLabel(const GameTable &table)
{
    // A hidden label shows as "-", which can't be told apart from a name that is a single dash.
    return table.elements.isVisible(E::turnLabel) ? table.elements.text(E::turnLabel) : QStringLiteral("-");
}

// The label after the shuffle and after each of the next `draws` clicks on the heart.
QStringList labelsThroughTheDeck(GameTable &table, int draws)
{
    // The first entry is taken right after the shuffle, so the list has draws + 1 labels.
    shuffle(table);
    QStringList seen{turnLabel(table)};
    for (int i = 0; i < draws; ++i) {
        table.handlers.onGameHeartClick();
        seen << turnLabel(table);
    }
    return seen;
}

// Expected labels are written as one string with single blanks between them, so no expected name
// here may contain a blank.
QStringList split(const char *labels) { return QString::fromUtf8(labels).split(QLatin1Char(' ')); }

} // namespace

class TestPlayers : public QObject {
    Q_OBJECT

private slots:
    void okStoresBothNamesThenAsksForEachMissingOne_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QString>("label");
        QTest::newRow("both given") << "Cleo"
                                    << "Dan" << QStringList{closed} << "Cleo";
        // Blanks are not trimmed away: a name of only blanks is accepted and shown as it was
        // typed.
        QTest::newRow("blanks are names") << "  "
                                          << " " << QStringList{closed} << "  ";
        // A missing name refuses the click: the dialog stays open and the label keeps the earlier
        // Ann.
        QTest::newRow("first missing") << ""
                                       << "Dan" << QStringList{askForPlayer1, focus1} << "Ann";
        QTest::newRow("second missing") << "Cleo"
                                        << "" << QStringList{askForPlayer2, focus2} << "Ann";
        QTest::newRow("both missing, in order")
            << ""
            << "" << QStringList{askForPlayer1, focus1, askForPlayer2, focus2} << "Ann";
    }

    // Names were entered before (Ann and Ben); a refused click still replaces them.
    void okStoresBothNamesThenAsksForEachMissingOne()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        GameTable table;
        // Ann and Ben are stored first, so a refused click can be seen to leave the label on the
        // old name.
        pressOk(table, QStringLiteral("Ann"), QStringLiteral("Ben"));

        FakeNameDialog dialog(table.names, first, second);
        NameEntry(dialog, table.names, table.handlers.turnDisplay()).onOkClick();
        QTEST(dialog.events, "events");
        // Even when the click is refused, the typed names, empty ones included, are already stored
        // when the dialog first asks for anything.
        QCOMPARE(dialog.storedAtFirstEvent.first, first);
        QCOMPARE(dialog.storedAtFirstEvent.second, second);
        QCOMPARE(table.names.first, first);
        QCOMPARE(table.names.second, second);
        QTEST(turnLabel(table), "label");
        QVERIFY(table.elements.messages.isEmpty()); // the dialog's messages, not the main window's
    }

    void okShowsTheLabelAtOnceEvenWhenHidden()
    {
        GameTable table;
        // Before any names the label is hidden.
        QCOMPARE(turnLabel(table), "-");
        pressOk(table, QStringLiteral("Ann"), QStringLiteral("Ben"));
        QCOMPARE(turnLabel(table), "Ann");
    }

    void playersTakeTurnsThroughTheDeck()
    {
        GameTable table;
        pressOk(table, QStringLiteral("A"), QStringLiteral("B"));
        QCOMPARE(turnLabel(table), "A");
        // The shuffle, the ten cards, the click that ends the deck.
        QCOMPARE(labelsThroughTheDeck(table, cardCount + 1), split("A A B A B A B A B A B B"));
        // The closing click counts as the eleventh draw, and the label stays with the tenth card's
        // player.
        QCOMPARE(table.state.deal.drawCounter(), 11);
        // A new shuffle starts again with the first player.
        QCOMPARE(labelsThroughTheDeck(table, 2), split("A A B"));
    }

    void withoutNamesTheLabelNeverShows()
    {
        GameTable table;
        // Eleven draws and the shuffle give cardCount + 2 labels, all hidden.
        QCOMPARE(labelsThroughTheDeck(table, cardCount + 1), QStringList(cardCount + 2, QStringLiteral("-")));
        QCOMPARE(labelsThroughTheDeck(table, 1), split("- -"));
        // The label is empty too, not just hidden.
        QVERIFY(table.elements.text(E::turnLabel).isEmpty());
    }

    void anEmptyStoredNameIsShownAsAnEmptyLabel_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QStringList>("labels");
        // The label is on show with the old names; the refused click's names take over at the shuffle.
        QTest::newRow("second missing") << "Cleo"
                                        << "" << QStringList{"Cleo", "Cleo", "", "Cleo", ""};
        // Trace: the shuffle and the odd draws show the empty first name, and the even draws show
        // Dan.
        QTest::newRow("first missing") << ""
                                       << "Dan" << QStringList{"", "", "Dan", "", "Dan"};
    }

    void anEmptyStoredNameIsShownAsAnEmptyLabel()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        GameTable table;
        pressOk(table, QStringLiteral("Ann"), QStringLiteral("Ben"));
        pressOk(table, first, second); // refused; the dialog is then closed some other way
        // The refused click changed the stored names but not the label already on show.
        QCOMPARE(turnLabel(table), "Ann");
        QTEST(labelsThroughTheDeck(table, 4), "labels");
    }

    void newGameForgetsThePlayersUntilNamesAreEnteredAgain()
    {
        GameTable table;
        pressOk(table, QStringLiteral("Ann"), QStringLiteral("Ben"));
        labelsThroughTheDeck(table, 3);
        table.handlers.onNewGameChosen();
        QCOMPARE(turnLabel(table), "-");
        QVERIFY2(table.elements.text(E::turnLabel).isEmpty(), "the forgotten name goes with the players");
        // After New Game the label stays hidden through a deck until names are entered again.
        QCOMPARE(labelsThroughTheDeck(table, 2), split("- - -"));

        table.handlers.onNewGameChosen();
        // The new names show at once, and the next shuffle starts with Cleo.
        pressOk(table, QStringLiteral("Cleo"), QStringLiteral("Dan"));
        QCOMPARE(labelsThroughTheDeck(table, 2), split("Cleo Cleo Dan"));
    }

    void chooseNamesIsAvailableOnlyBetweenDecks_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("available");
        // Ten draws of a whole deck, during which the item stays off.
        const QStringList tenCards(cardCount, QStringLiteral("draw"));
        const QString tenOff = QStringLiteral("----------");
        // On at the shuffle, off through the ten cards, on again at the click that ends the deck
        // and at the next shuffle, then off at its first card.
        QTest::newRow("a whole game, then the next")
            << QStringList{"shuffle"} + tenCards + QStringList{"draw", "shuffle", "draw"} << "+" + tenOff + "++-";
        // A shuffle straight after the tenth card, with no closing click, keeps the item off into
        // the next deck until that deck's own closing click.
        QTest::newRow("shuffled straight after the tenth card")
            << QStringList{"shuffle"} + tenCards + QStringList{"shuffle"} + tenCards + QStringList{"draw"}
            << "+" + tenOff + "-" + tenOff + "+";
        // New Game turns the item on, and a draw with no deal under way leaves it on.
        QTest::newRow("New Game in the middle of a deck")
            << QStringList{"shuffle", "draw", "draw", "new game", "draw", "shuffle", "draw"} << "+--+++-";
        QTest::newRow("New Game after an early shuffle")
            << QStringList{"shuffle"} + tenCards + QStringList{"shuffle", "new game"} << "+" + tenOff + "-+";
    }

    // One sign per step: + while "&Choose Player Names" can be chosen.
    void chooseNamesIsAvailableOnlyBetweenDecks()
    {
        QFETCH(QStringList, steps);
        GameTable table;
        QString available;
        for (const QString &step : steps) {
            if (step == QLatin1String("shuffle"))
                shuffle(table);
            else if (step == QLatin1String("draw"))
                table.handlers.onGameHeartClick();
            else
                table.handlers.onNewGameChosen();
            available += table.elements.choosePlayerAvailable ? QLatin1Char('+') : QLatin1Char('-');
        }
        QTEST(available, "available");
    }

    void chooseNamesNeedsBothSwitchesOn()
    {
        FakeElements elements;
        ChoosePlayerSwitch item(elements);
        // The item is on only while both switches are on: turning the card-set switch on while the
        // game switch is off leaves it off.
        item.setCardSetSwitch(false);
        QVERIFY(!elements.choosePlayerAvailable);
        item.setGameSwitch(false);
        item.setCardSetSwitch(true);
        QVERIFY2(!elements.choosePlayerAvailable, "the game switch is still off");
        item.setGameSwitch(true);
        QVERIFY(elements.choosePlayerAvailable);
    }

    void theLabelAcrossACardSetVisit_data()
    {
        QTest::addColumn<QString>("before");    // how the game came to this point
        QTest::addColumn<QString>("labelGone"); // during the visit to the suggestion cards
        QTest::addColumn<QString>("labelBack"); // after returning to the game cards
        // The label comes back after the visit only in the rows where both names are stored and
        // not forgotten; every row hides it during the visit.
        QTest::newRow("names, in a game") << "names, shuffle, draw"
                                          << "-"
                                          << "Ann";
        QTest::newRow("names, before a shuffle") << "names"
                                                 << "-"
                                                 << "Ann";
        QTest::newRow("New Game, names forgotten") << "names, shuffle, draw, new game"
                                                   << "-"
                                                   << "-";
        QTest::newRow("New Game, then shuffled") << "names, new game, shuffle"
                                                 << "-"
                                                 << "-";
        QTest::newRow("no names") << "shuffle, draw"
                                  << "-"
                                  << "-";
        QTest::newRow("refused first name, shuffled") << "names, first missing, shuffle"
                                                      << "-"
                                                      << "-";
        QTest::newRow("New Game, then a refused second name") << "names, shuffle, draw, new game, second missing"
                                                              << "-"
                                                              << "-";
    }

    void theLabelAcrossACardSetVisit()
    {
        QFETCH(QString, before);
        GameTable table;
        for (const QString &step : before.split(QStringLiteral(", "))) {
            if (step == QLatin1String("names"))
                pressOk(table, QStringLiteral("Ann"), QStringLiteral("Ben"));
            else if (step == QLatin1String("first missing"))
                pressOk(table, QString(), QStringLiteral("Ben"));
            else if (step == QLatin1String("second missing"))
                pressOk(table, QStringLiteral("Cleo"), QString());
            else if (step == QLatin1String("shuffle"))
                shuffle(table);
            else if (step == QLatin1String("draw"))
                table.handlers.onGameHeartClick();
            else
                table.handlers.onNewGameChosen();
        }
        TurnDisplay &turn = table.handlers.turnDisplay();
        turn.onSuggestionCards();
        QTEST(turnLabel(table), "labelGone");
        turn.onGameCards();
        QTEST(turnLabel(table), "labelBack");
        // Choosing the game cards while already on them must leave the label as it is.
        turn.onGameCards(); // chosen again while already showing the game cards
        QTEST(turnLabel(table), "labelBack");
    }

    void nameBoxesKeepOneLineOfTwentyCharacters_data()
    {
        QTest::addColumn<QString>("edited"); // the box's text after an edit, '|' at the cursor
        QTest::addColumn<QString>("kept");
        const QString e = QStringLiteral("e\u0301"); // e and a combining acute: one character
        const QString heart = QStringLiteral("\u2764\uFE0F");
        const QString family = QStringLiteral("\U0001F469\u200D\U0001F469\u200D\U0001F467"); // one emoji of five
        const QString flag = QStringLiteral("\U0001F1EB\U0001F1F7");                         // two regional letters
        const QString smile = QStringLiteral("\U0001F600");                                  // a surrogate pair
        const QString full = QStringLiteral("abcdefghijklmnopqrst");
        QTest::newRow("short name") << "Ann|"
                                    << "Ann|";
        // full holds twenty letters, so the twenty-first typed letter is dropped and the cursor
        // stays at the end.
        QTest::newRow("typed past the limit") << full + "u|" << full + "|";
        // The typed X would make 21, so it is dropped and the cursor goes back to just after abc.
        QTest::newRow("typed into a full box") << "abc" + QStringLiteral("X|") + "defghijklmnopqrst"
                                               << "abc|defghijklmnopqrst";
        QTest::newRow("accents count once") << e.repeated(20) + "|" << e.repeated(20) + "|";
        // The accent joins the twentieth letter, so the count stays at twenty and nothing is
        // dropped.
        QTest::newRow("an accent on the last letter") << full + "\u0301|" << full + "\u0301|";
        QTest::newRow("no letter loses its accent") << e.repeated(21) + "|" << e.repeated(20) + "|";
        QTest::newRow("emoji count once") << smile.repeated(21) + "|" << smile.repeated(20) + "|";
        QTest::newRow("joined emoji count once") << family.repeated(21) + "|" << family.repeated(20) + "|";
        QTest::newRow("flags count once") << flag.repeated(21) + "|" << flag.repeated(20) + "|";
        // Each heart with its selector counts once, so of 22 two are dropped.
        QTest::newRow("emoji with variation selector") << heart.repeated(22) + "|" << heart.repeated(20) + "|";
        // Ann plus 26 pasted characters make 29; the paste keeps its first 17, which bring the
        // text to twenty, and the cursor follows them.
        QTest::newRow("a long paste keeps its beginning")
            << "Ann" + QStringLiteral("0123456789abcdefghijklmnop|") << "Ann0123456789abcdefg|";
        // Text after the cursor is kept, so the paste loses its end: An, 17 pasted characters and
        // n make twenty.
        QTest::newRow("a paste into the middle") << "An" + QStringLiteral("0123456789abcdefghij|") + "n"
                                                 << "An0123456789abcdefg|n";
        // Each break becomes one blank, and a CR LF pair becomes a single blank.
        QTest::newRow("line breaks and tabs become blanks") << "Ann\r\nLou\rJo\tX\u2028Y\u2029Z\u0085|"
                                                            << "Ann Lou Jo X Y Z |";
        QTest::newRow("cursor after a line break") << "A\r\n|B"
                                                   << "A |B";
        // A cursor between CR and LF lands after the single blank that replaces the pair.
        QTest::newRow("cursor inside a CR LF") << "A\r|\nB"
                                               << "A |B";
        // Markup counts character by character: the first twenty are kept and no tag is read.
        QTest::newRow("markup is just text") << "<b>x</b> & <img src=x>|"
                                             << "<b>x</b> & <img src=|";
        QTest::newRow("right to left") << QStringLiteral("\u05E9\u05E8\u05D4|")
                                       << QStringLiteral("\u05E9\u05E8\u05D4|");
        QTest::newRow("empty") << "|"
                               << "|";
    }

    void nameBoxesKeepOneLineOfTwentyCharacters()
    {
        QFETCH(QString, edited);
        QFETCH(QString, kept);
        // The '|' marks the cursor: it is removed before fitName and put back at the returned
        // cursor, so one comparison checks both the text and the cursor.
        const qsizetype cursor = edited.indexOf(QLatin1Char('|'));
        edited.remove(cursor, 1);
        const NameEdit fitted = fitName(edited, int(cursor));
        QString shown = fitted.text;
        shown.insert(fitted.cursor, QLatin1Char('|'));
        QCOMPARE(shown, kept);
    }
};

// Runs the slots with a QCoreApplication only, since the elements and the dialog are fakes.
QTEST_GUILESS_MAIN(TestPlayers)
#include "tst_players.moc"
