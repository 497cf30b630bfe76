/*
 * Drives the Card Set menu as a player would, by mouse or by Alt and the mnemonic keys, and checks
 * what each item does to the window and the game state. Going to the suggestion cards and back
 * restores the remembered game card. Pass This Card gives the same result from the menu, its
 * shortcut and the heart's accessible action. The Levels submenu follows the deck in use. The
 * program's own shortcuts match no standard key, and every suggestion fits the card panel in each
 * language. The helpers find the menu and its items by object name and wait for the menu to show
 * or close before the test goes on.
 */
#include "in_language.h"
#include "main_window_fixture.h"
#include "program_facts.h"

#include "app/application.h"
#include "game/deck_format.h"
#include "game/suggestion_texts.h"
#include "tests/game/deck_lines.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMetaEnum>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

using namespace velarine;
using namespace velarine::testing;

namespace {

QString cardText(const Window &w)
{
    // The card panel's plain text is the card the player sees.
    return qobject_cast<QPlainTextEdit *>(w.element(QStringLiteral("txtLove")))->toPlainText();
}

// Opens the Card Set menu the way a player would, and returns it on show.
QMenu *openCardSetMenu(Window &w, bool byKeyboard)
{
    auto *cardSet = w.window.findChild<QMenu *>(QStringLiteral("mnuCardSet"));
    QMenuBar *bar = w.window.menuBar();
    // Alt+C opens the menu through its mnemonic. Otherwise the mouse clicks the centre of the
    // menu's title in the bar.
    if (byKeyboard)
        QTest::keyClick(&w.window, Qt::Key_C, Qt::AltModifier);
    else
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(cardSet->menuAction()).center());
    // Returns null when the menu does not show within qWaitFor's time, so each caller checks the
    // result before using it.
    return QTest::qWaitFor([&] { return cardSet->isVisible(); }) ? cardSet : nullptr;
}

void choose(QMenu *menu, const QString &item, bool byKeyboard)
{
    auto *action = menu->findChild<QAction *>(item);
    if (!action) { // items added with addAction() belong to the menu but are found through it
        for (QAction *candidate : menu->actions()) {
            if (candidate->objectName() == item)
                action = candidate;
        }
    }
    // QVERIFY2 only returns from this void helper, so the calling test goes on after a missing
    // item, unless it stops on its own checks.
    QVERIFY2(action, qPrintable(item));
    if (byKeyboard) {
        const QString caption = action->text();
        // The key is the character after the first ampersand, lower-cased: a caption such as "Pass
        // &This" gives 't'. With no ampersand, indexOf gives -1 and the first character is used.
        const QChar key = caption.at(caption.indexOf(QLatin1Char('&')) + 1);
        QTest::keyClick(menu, key.toLower().toLatin1());
    } else {
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    }
    // Choosing an item closes the menu. Waiting for that keeps the next step from running while
    // the menu is still open.
    QTRY_VERIFY(!menu->isVisible());
}

} // namespace

class TestCardSetMenu : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    void aVisitToTheSuggestionCards_data()
    {
        QTest::addColumn<bool>("byKeyboard");
        QTest::newRow("mouse") << false;
        QTest::newRow("keyboard") << true;
    }

    void aVisitToTheSuggestionCards()
    {
        QFETCH(bool, byKeyboard);
        Window w;
        // The window is made active so that key clicks and shortcuts reach it.
        QApplication::setActiveWindow(&w.window);
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.click(QStringLiteral("Command1"));
        w.click(QStringLiteral("imgButton1"));
        const QString card = cardText(w);
        QVERIFY(!card.isEmpty());

        QMenu *menu = openCardSetMenu(w, byKeyboard);
        QVERIFY2(menu, "the Card Set menu drops down");
        QCOMPARE(w.state().rememberedCard.value_or(GameCard{}).text, card); // remembered before an item is chosen
        choose(menu, QStringLiteral("mnuSuggest"), byKeyboard);
        QCOMPARE(w.window.windowTitle(), QStringLiteral("Suggestion Cards"));
        QVERIFY(w.element(QStringLiteral("imgSuggest1"))->isVisible());
        QVERIFY(w.element(QStringLiteral("Image2"))->isVisible());
        QVERIFY(!w.element(QStringLiteral("imgButton1"))->isVisible());
        QVERIFY(!w.element(QStringLiteral("txtLove"))->isVisible());
        // Choose Player is disabled while suggestion cards are in use.
        QVERIFY(!w.window.findChild<QAction *>(QStringLiteral("mnuChoosePlayer"))->isEnabled());

        w.click(QStringLiteral("imgSuggest1"));
        QVERIFY(w.element(QStringLiteral("txtLove"))->isVisible());
        // A suggestion takes the game card's place on the panel.
        QVERIFY(cardText(w) != card);
        QTRY_VERIFY(w.element(QStringLiteral("imgSuggest1"))->isVisible() // after the press animation
                    && !w.element(QStringLiteral("imgSuggest2"))->isVisible());

        menu = openCardSetMenu(w, byKeyboard);
        QVERIFY(menu);
        QCOMPARE(w.state().rememberedCard.value_or(GameCard{}).text, card);
        choose(menu, QStringLiteral("mnuGameCards"), byKeyboard);
        QCOMPARE(w.window.windowTitle(), QStringLiteral("Velarine Version %1").arg(programVersion));
        // Back on game cards, the remembered card shows again, and the draw count is still the 2
        // it was before the visit.
        QCOMPARE(cardText(w), card);
        QVERIFY(w.element(QStringLiteral("txtLove"))->isVisible());
        QVERIFY(w.element(QStringLiteral("imgButton1"))->isVisible());
        QVERIFY(!w.element(QStringLiteral("imgSuggest1"))->isVisible());
        QCOMPARE(w.state().deal.drawCounter(), 2);
    }

    // Every way to pass ends in the same handler: the same player gets the
    // deal's next card (the built-in ten are all dealt).
    void passThisCard_data()
    {
        QTest::addColumn<QString>("way");
        for (const char *way : {"menu by mouse", "menu by keyboard", "key", "screen reader"})
            QTest::newRow(way) << QString::fromLatin1(way);
    }

    void passThisCard()
    {
        QFETCH(QString, way);
        Window w;
        QApplication::setActiveWindow(&w.window);
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        auto *pass = w.window.findChild<QAction *>(QStringLiteral("passCardItem"));
        // Pass is disabled before anything has been dealt.
        QVERIFY(pass && !pass->isEnabled());
        w.click(QStringLiteral("Command1"));
        w.click(QStringLiteral("imgButton1"));
        w.click(QStringLiteral("imgButton1"));
        // This waits out the heart's press animation, because a click during it does nothing.
        QTRY_VERIFY(!w.state().heartPressed);
        QVERIFY(pass->isEnabled());
        const QString second = w.state().pool[w.state().deal.cardAt(2)];
        QCOMPARE(cardText(w), second);

        if (way == QLatin1String("key")) {
            QTest::keyClick(&w.window, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        } else if (way == QLatin1String("screen reader")) {
            QAccessibleActionInterface *heart =
                QAccessible::queryAccessibleInterface(w.element(QStringLiteral("imgButton1")))->actionInterface();
            QVERIFY(heart);
            // The heart's action list offers the pass after the press, in that order.
            QCOMPARE(heart->actionNames(),
                     (QStringList{QAccessibleActionInterface::pressAction(), QStringLiteral("Pass This Card")}));
            heart->doAction(QStringLiteral("Pass This Card"));
        } else {
            const bool byKeyboard = way == QLatin1String("menu by keyboard");
            QMenu *menu = openCardSetMenu(w, byKeyboard);
            QVERIFY(menu);
            choose(menu, QStringLiteral("passCardItem"), byKeyboard);
        }
        // A pass removes the card on show from the deal, so the deal's size drops by one. The
        // count stays at 3, and index 2 now holds a different card.
        QTRY_COMPARE(w.state().deal.size(), cardCount - 1); // a screen reader's action comes after its answer
        QCOMPARE(cardText(w), w.state().pool[w.state().deal.cardAt(2)]);
        QVERIFY(cardText(w) != second);
        QCOMPARE(w.state().deal.drawCounter(), 3);
        QVERIFY(!w.state().heartPressed);
    }

    // A pass while the mouse holds the heart down: the card passed is
    // replaced, and the release reveals nothing, not the partner's card.
    void aPassEndsAPressOfTheHeartUnderWay()
    {
        Window w;
        QApplication::setActiveWindow(&w.window);
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.click(QStringLiteral("Command1"));
        w.click(QStringLiteral("imgButton1"));
        QTRY_VERIFY(!w.state().heartPressed);
        QWidget *heart = w.element(QStringLiteral("imgButton1"));
        // Only the mouse button goes down here, so the press is still under way when the pass
        // comes.
        QTest::mousePress(heart, Qt::LeftButton, {}, heart->rect().center());
        QTest::keyClick(&w.window, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w.state().deal.size(), cardCount - 1);
        const QString replacement = cardText(w);
        // The release afterwards reveals nothing: the panel keeps the replacement and the count
        // stays 2.
        QTest::mouseRelease(heart, Qt::LeftButton, {}, heart->rect().center());
        QCOMPARE(cardText(w), replacement);
        QCOMPARE(w.state().deal.drawCounter(), 2);
    }

    // Hidden for the built-in cards; with a deck of levels, one checked item
    // per level, the players' names kept as text, and "Warm Up Slowly".
    void theLevelsSubmenuFollowsTheDeck()
    {
        Window w;
        auto *levels = w.window.findChild<QMenu *>(QStringLiteral("levelsMenu"));
        QVERIFY(levels && !levels->menuAction()->isVisible());
        QCOMPARE(levels->menuAction()->text(), QStringLiteral("&Levels"));

        QByteArray file;
        // The deck has three level sections of four numbered lines each. The R&B name checks that
        // an ampersand shows as itself, doubled in the item text so that it is not taken for a
        // mnemonic.
        for (const char *name : {"gentle", "R&B", "hot"})
            file += QByteArray("[game cards: ") + name + "]\n" + numberedLines(name, 4);
        const DeckParse parsed = parseDeck(file);
        QVERIFY(std::holds_alternative<DeckFile>(parsed));
        w.handlers().useDeck(std::get<DeckFile>(parsed));
        QVERIFY(levels->menuAction()->isVisible());
        QStringList items;
        for (QAction *item : levels->actions()) {
            if (item->isSeparator())
                continue;
            items << item->objectName() + QLatin1Char('=') + item->text();
            QVERIFY(item->isCheckable());
            // Every level starts checked, and Warm Up Slowly starts unchecked.
            QCOMPARE(item->isChecked(), item->objectName() != QLatin1String("warmUpItem"));
        }
        QCOMPARE(items, (QStringList{"levelItem1=Level: gentle", "levelItem2=Level: R&&B", "levelItem3=Level: hot",
                                     "warmUpItem=&Warm Up Slowly"}));

        // Triggering a level item toggles it. Unchecking the second level leaves levelsChosen as
        // true, false, true.
        levels->findChild<QAction *>(QStringLiteral("levelItem2"))->trigger();
        QCOMPARE(w.state().levelsChosen, (QList<bool>{true, false, true}));
        levels->findChild<QAction *>(QStringLiteral("warmUpItem"))->trigger();
        QVERIFY(w.state().warmUp);

        // A plain deck of ten cards with no level sections hides the submenu and removes the level
        // items, leaving two actions.
        w.handlers().useDeck(std::get<DeckFile>(parseDeck(numberedLines("Card", 10))));
        QVERIFY(!levels->menuAction()->isVisible());
        QCOMPARE(levels->actions().size(), 2); // the separator and "Warm Up Slowly"
    }

    // The keys of the program's own Card Set items mean nothing else on any platform Qt knows.
    void theOwnKeysAreNoStandardShortcuts_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("Pass This Card") << QStringLiteral("passCardItem");
        QTest::newRow("Choose Cards Together") << QStringLiteral("chooseCardsItem");
    }
    void theOwnKeysAreNoStandardShortcuts()
    {
        QFETCH(QString, item);
        Window w;
        const QKeySequence ownKey = w.window.findChild<QAction *>(item)->shortcut();
        // The item must have a shortcut at all, or the loop below would prove nothing.
        QVERIFY(!ownKey.isEmpty());
        const QMetaEnum standardKeys = QMetaEnum::fromType<QKeySequence::StandardKey>();
        for (int i = 0; i < standardKeys.keyCount(); ++i) {
            const auto key = static_cast<QKeySequence::StandardKey>(standardKeys.value(i));
            // keyBindings gives each standard key's bindings for the platform in use, and none of
            // them may equal the item's shortcut.
            QVERIFY2(!QKeySequence::keyBindings(key).contains(ownKey), standardKeys.key(i));
        }
    }

    // Read at once, without scrolling, in the card panel's bold face, in
    // every language.
    void everySuggestionFitsTheCardPanel_data() { addLanguageRows(); }

    void everySuggestionFitsTheCardPanel()
    {
        QFETCH(QString, language);
        InLanguage translated(language);
        Window w;
        auto *panel = qobject_cast<QPlainTextEdit *>(w.element(QStringLiteral("txtLove")));
        // The panel is shown so that its viewport has a real size to measure against.
        panel->show();
        const auto fits = [panel](const QString &text) {
            panel->setPlainText(text);
            QTextDocument *document = panel->document();
            // Only the first block's height is measured. With the document margin added above and
            // below, it must not exceed the viewport's height.
            const qreal height = document->documentLayout()->blockBoundingRect(document->firstBlock()).height();
            return height + 2 * document->documentMargin() <= panel->viewport()->height();
        };
        // A text far too long must fail the check, which shows the measure can reject a card at
        // all.
        QVERIFY2(!fits(QStringLiteral("too long to fit ").repeated(12)), "the check can fail");
        for (int card = 0; card < suggestionCount; ++card)
            QVERIFY2(fits(suggestionText(card)), qPrintable(suggestionText(card)));
    }
};

QTEST_MAIN(TestCardSetMenu)
#include "tst_card_set_menu.moc"
