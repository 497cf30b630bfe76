#include "main_window_fixture.h"

#include "app/application.h"
#include "game/object_names.h"
#include "ui/consent/card_choice_row.h"
#include "ui/consent/choose_cards_window.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace velarine;
using namespace velarine::testing;
using Step = ChooseCardsWindow::Step;

namespace {

// Game cards "Card 1" to "Card <count>"; with levels, the cards go round them.
DeckFile deckOf(int count, const QStringList &levels = {})
{
    DeckFile deck;
    deck.levels = levels;
    for (int card = 1; card <= count; ++card)
        deck.gameCards << GameCard{QStringLiteral("Card %1").arg(card), 0,
                                   levels.isEmpty() ? 0 : 1 + (card - 1) % int(levels.size())};
    return deck;
}

QString message(const QWidget &window)
{
    return window.findChild<QLabel *>(QString::fromLatin1(objectNames::consentStepMessage))->text();
}

// A key to the widget with the focus, as a player presses it, and the queued step it may bring.
void press(QWidget &window, Qt::Key key)
{
    QWidget *focus = window.focusWidget();
    QTest::keyClick(focus ? focus : &window, key);
    QCoreApplication::processEvents();
}

void press(QWidget &window, const QList<Qt::Key> &keys)
{
    for (const Qt::Key key : keys)
        press(window, key);
}

QList<Answer> answers(const ChooseCardsWindow &window)
{
    QList<Answer> all;
    for (const CardChoiceRow *row : window.rows())
        all << row->answer();
    return all;
}

// Everything a screen reader can find in the window: each object's name,
// description, value and text, with whether it is checked.
QStringList accessibleTree(QAccessibleInterface *node)
{
    QStringList found;
    if (!node)
        return found;
    found << node->text(QAccessible::Name) + u'|' + node->text(QAccessible::Description) + u'|'
                 + node->text(QAccessible::Value) + u'|' + (node->state().checked ? u'x' : u'-');
    for (int i = 0; i < node->childCount(); ++i)
        found << accessibleTree(node->child(i));
    return found;
}

// Each string and bool property, and each accessible text, of every object of the window.
QStringList everythingHeld(const QWidget &window)
{
    QStringList held;
    for (const QObject *object : window.findChildren<QObject *>()) {
        const QMetaObject *meta = object->metaObject();
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QVariant value = meta->property(i).read(object);
            if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::Bool)
                held << QString::fromLatin1(meta->property(i).name()) + u'=' + value.toString();
        }
        for (const QByteArray &name : object->dynamicPropertyNames())
            held << QString::fromLatin1(name) + u'=' + object->property(name).toString();
    }
    held << accessibleTree(QAccessible::queryAccessibleInterface(const_cast<QWidget *>(&window)));
    return held;
}

} // namespace

class TestChooseCardsWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    // A whole round with the keyboard alone: Enter on each step's default
    // button, Y, M and N on the focused card, Tab and the arrows between
    // cards. The result tells how many cards are for both, and no more.
    void aWholeRoundByKeyboard()
    {
        ChooseCardsWindow window(deckOf(10), PlayerNames{});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.step(), Step::privacy);
        QCOMPARE(message(window), QStringLiteral("Player 1 chooses first. Player 2, please look away."));
        QCOMPARE(window.focusWidget()->objectName(), QStringLiteral("startChoosingButton"));

        press(window, Qt::Key_Return);
        QCOMPARE(window.step(), Step::firstChoices);
        QCOMPARE(window.rows().size(), 10);
        QCOMPARE(window.focusWidget(), window.rows()[0]);
        // Card 1 No, card 2 Maybe (Down), card 3 Maybe (Tab), card 4 No then Yes, card 3 Maybe again (Up).
        press(window, {Qt::Key_N, Qt::Key_Down, Qt::Key_M, Qt::Key_Tab, Qt::Key_M, Qt::Key_Down, Qt::Key_N, Qt::Key_Y,
                       Qt::Key_Up});
        QCOMPARE(window.focusWidget(), window.rows()[2]);
        QCOMPARE(window.rows()[0]->accessibleDescription(), QStringLiteral("No"));
        QCOMPARE(window.rows()[0]->accessibleName(), QStringLiteral("Card 1"));
        QCOMPARE(answers(window).first(4), (QList<Answer>{Answer::no, Answer::maybe, Answer::maybe, Answer::yes}));

        press(window, Qt::Key_Return);
        QCOMPARE(window.step(), Step::handOver);
        QCOMPARE(message(window), QStringLiteral("Now Player 2 chooses. Player 1, please look away."));
        press(window, Qt::Key_Return);
        QCOMPARE(window.step(), Step::secondChoices);
        QCOMPARE(answers(window), QList<Answer>(10, Answer::yes));
        // Card 1 Yes (the first said No), card 2 Maybe (Maybe with Maybe), card 3 Yes.
        press(window, {Qt::Key_Down, Qt::Key_M});
        press(window, Qt::Key_Return);
        QCOMPARE(window.step(), Step::result);
        QCOMPARE(message(window), QStringLiteral("8 of the 10 cards are for both of you."));
        QVERIFY(window.isVisible());
        press(window, Qt::Key_Return);
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(window.agreed(), (QSet<qint16>{3, 4, 5, 6, 7, 8, 9, 10}));
    }

    // The second partner's list is made anew: every card at Yes, and no
    // widget, property or accessible text of the window holds what the first
    // partner chose, not even the first list itself.
    void theSecondPartnerFindsNoTraceOfTheFirstsAnswers()
    {
        const auto round = [](bool choose) {
            ChooseCardsWindow window(deckOf(12, {QStringLiteral("gentle"), QStringLiteral("hot")}),
                                     PlayerNames{QStringLiteral("Ann"), QStringLiteral("Ben")});
            window.show();
            if (!QTest::qWaitForWindowExposed(&window))
                qWarning("the window never showed");
            press(window, Qt::Key_Return);
            if (choose) {
                window.findChild<QPushButton *>(QStringLiteral("allMaybeButton"))->click();
                press(window, {Qt::Key_N, Qt::Key_Down, Qt::Key_N, Qt::Key_Down, Qt::Key_Y});
                window.findChild<QLineEdit *>(QStringLiteral("cardSearchBox"))->setText(QStringLiteral("Card 1"));
            }
            window.findChild<QPushButton *>(QStringLiteral("choicesDoneButton"))->click();
            QCoreApplication::processEvents();
            const QStringList handOver = everythingHeld(window);
            press(window, Qt::Key_Return);
            return std::tuple(window.step(), answers(window), handOver, everythingHeld(window));
        };
        const auto [step, second, handOver, held] = round(true);
        const auto [untouchedStep, untouched, untouchedHandOver, untouchedHeld] = round(false);
        QCOMPARE(step, Step::secondChoices);
        QCOMPARE(second, QList<Answer>(12, Answer::yes));
        QCOMPARE(handOver, untouchedHandOver);
        QCOMPARE(held, untouchedHeld);
        QVERIFY(held.join(u'\n').contains(QStringLiteral("Ben, which of these cards may come?")));
    }

    // Escape at any step ends the round, and the game is as it was: the
    // menu item opens the window over the main window, by its key.
    void escapeAtAnyStepChangesNothing_data()
    {
        QTest::addColumn<int>("enters"); // the steps gone through before Escape
        QTest::newRow("privacy") << 0;
        QTest::newRow("first partner's choices") << 1;
        QTest::newRow("hand-over") << 2;
        QTest::newRow("second partner's choices") << 3;
        QTest::newRow("result") << 4;
    }
    void escapeAtAnyStepChangesNothing()
    {
        QFETCH(int, enters);
        Window table;
        table.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&table.window));
        table.handlers().onCardsChosenTogether({1, 2, 3}); // a round before this one
        auto *forget = table.window.findChild<QAction *>(QStringLiteral("forgetChoicesItem"));
        QVERIFY(forget->isEnabled());
        std::optional<Step> escapedAt;
        QTimer::singleShot(0, &table.window, [&] {
            auto *window = qobject_cast<ChooseCardsWindow *>(QApplication::activeModalWidget());
            QVERIFY(window);
            for (int step = 0; step < enters; ++step) {
                if (step == 1)
                    press(*window, Qt::Key_N); // the first card turned down
                press(*window, Qt::Key_Return);
            }
            escapedAt = window->step();
            press(*window, Qt::Key_Escape);
        });
        QTest::keyClick(&table.window, Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(escapedAt, std::optional(Step(enters)));
        QCOMPARE(table.state().cardsAgreed, (QSet<qint16>{1, 2, 3}));
        QVERIFY(forget->isEnabled());
        QVERIFY(!table.window.findChild<ChooseCardsWindow *>());
    }

    // The round's end reaches the game, and the window is gone with every answer.
    void aRoundThroughTheMenuItemReachesTheGame()
    {
        Window table;
        auto *forget = table.window.findChild<QAction *>(QStringLiteral("forgetChoicesItem"));
        QVERIFY(!forget->isEnabled());
        QTimer::singleShot(0, &table.window, [&] {
            auto *window = qobject_cast<ChooseCardsWindow *>(QApplication::activeModalWidget());
            QVERIFY(window);
            press(*window, {Qt::Key_Return, Qt::Key_N, Qt::Key_Return, Qt::Key_Return, Qt::Key_Down, Qt::Key_N,
                            Qt::Key_Return, Qt::Key_Return});
        });
        table.window.findChild<QAction *>(QStringLiteral("chooseCardsItem"))->trigger();
        QSet<qint16> agreed{3, 4, 5, 6, 7, 8, 9, 10};
        QCOMPARE(table.state().cardsAgreed, agreed);
        QVERIFY(forget->isEnabled());
        QVERIFY(!table.window.findChild<ChooseCardsWindow *>());
        forget->trigger();
        QVERIFY(!table.state().cardsAgreed);
        QVERIFY(!forget->isEnabled());
    }

    // A long list of levels: the search keeps the cards that hold what is
    // typed, and "All Yes" and "All Maybe" go for a level or the whole list.
    void searchAndAllButtonsInALongListOfLevels()
    {
        ChooseCardsWindow window(deckOf(30, {QStringLiteral("gentle"), QStringLiteral("warm"), QStringLiteral("hot")}),
                                 PlayerNames{});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        press(window, Qt::Key_Return);
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("choicesHeading"))->text(),
                 QStringLiteral("Player 1, which of these cards may come?"));
        const QList<CardChoiceRow *> rows = window.rows();
        QCOMPARE(rows.size(), 30);
        // The cards under their levels: card 1, 4, 7... gentle; 2, 5, 8... warm.
        QCOMPARE(rows[0]->text(), QStringLiteral("Card 1"));
        QCOMPARE(rows[10]->text(), QStringLiteral("Card 2"));

        window.findChild<QPushButton *>(QStringLiteral("levelAllMaybeButton2"))->click();
        for (const CardChoiceRow *row : rows) {
            const int number = row->text().mid(5).toInt();
            QCOMPARE(row->answer(), (number - 1) % 3 == 1 ? Answer::maybe : Answer::yes);
        }
        window.findChild<QPushButton *>(QStringLiteral("allMaybeButton"))->click();
        QCOMPARE(answers(window), QList<Answer>(30, Answer::maybe));
        window.findChild<QPushButton *>(QStringLiteral("levelAllYesButton3"))->click();
        QCOMPARE(answers(window).count(Answer::yes), 10);
        window.findChild<QPushButton *>(QStringLiteral("allYesButton"))->click();
        QCOMPARE(answers(window), QList<Answer>(30, Answer::yes));

        auto *search = window.findChild<QLineEdit *>(QStringLiteral("cardSearchBox"));
        search->setText(QStringLiteral("card 2"));
        QStringList shown;
        for (const CardChoiceRow *row : rows) {
            if (!row->isHidden())
                shown << row->text();
        }
        shown.sort();
        QCOMPARE(shown.join(u','), QStringLiteral("Card 2,Card 20,Card 21,Card 22,Card 23,Card 24,Card 25,Card 26,"
                                                  "Card 27,Card 28,Card 29"));
        // The arrows pass the hidden cards by.
        rows[10]->setFocus(); // card 2
        press(window, Qt::Key_Down);
        QCOMPARE(qobject_cast<CardChoiceRow *>(window.focusWidget())->text(), QStringLiteral("Card 20"));
        search->clear();
        QVERIFY(std::none_of(rows.begin(), rows.end(), [](const CardChoiceRow *row) { return row->isHidden(); }));

        ChooseCardsWindow shortList(deckOf(10), PlayerNames{});
        press(shortList, Qt::Key_Return);
        QVERIFY(!shortList.findChild<QLineEdit *>(QStringLiteral("cardSearchBox")));
    }

    // The card with the focus is told apart at a glance, by a border in the
    // highlight colour that moves with the focus.
    void theFocusedCardStandsOut()
    {
        ChooseCardsWindow window(deckOf(10), PlayerNames{});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        press(window, Qt::Key_Return);
        const QColor highlight = window.palette().color(QPalette::Highlight);
        const auto bordered = [&](int row) {
            const QImage picture = window.rows()[row]->grab().toImage();
            return picture.pixelColor(1, picture.height() / 2) == highlight
                   && picture.pixelColor(picture.width() / 2, picture.height() - 2) == highlight;
        };
        QVERIFY(bordered(0));
        QVERIFY(!bordered(1));
        press(window, Qt::Key_Down);
        QVERIFY(!bordered(0));
        QVERIFY(bordered(1));
    }

    // A card of 500 characters shows whole, wrapped in the list's width.
    void aLongCardWraps()
    {
        DeckFile deck = deckOf(10);
        deck.gameCards[0].text = QString(100, u'x').replace(u'x', QStringLiteral("word ")).trimmed();
        ChooseCardsWindow window(deck, PlayerNames{});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        press(window, Qt::Key_Return);
        const CardChoiceRow *row = window.rows().first();
        auto *label = row->findChild<QLabel *>();
        QCOMPARE(label->text().size(), 499);
        QVERIFY(label->wordWrap());
        QVERIFY(row->width() <= window.width());
        QVERIFY(label->height() > 3 * label->fontMetrics().lineSpacing());
    }
};

QTEST_MAIN(TestChooseCardsWindow)
#include "tst_choose_cards_window.moc"
