// The printed cards' layout: the grid on the paper, every text whole on its
// face, the backs where a turned sheet puts them.
#include "game/card_texts.h"
#include "game/deck_in_use.h"
#include "game/game_state.h"
#include "game/suggestion_texts.h"
#include "ui/printing/card_sheet.h"

#include <QApplication>
#include <QPageSize>
#include <QTest>
#include <QTextLayout>

using namespace velarine;

namespace {

// Builds count cards named "Card 1" to "Card <count>", each with 0 seconds; even indexes are game
// cards and odd ones suggestion cards, so index 0 is a game card and index 1 a suggestion.
QList<PrintedCard> manyCards(int count)
{
    QList<PrintedCard> cards;
    for (int i = 0; i < count; ++i)
        cards.append({QStringLiteral("Card %1").arg(i + 1), 0, i % 2 ? CardKind::suggestion : CardKind::game});
    return cards;
}

// Gives the paper size in points, the unit every layout check below compares against.
QSizeF paper(QPageSize::PageSizeId id) { return QPageSize(id).sizePoints(); }

QString repeated(const QString &piece, int times) { return piece.repeated(times); }

} // namespace

class TestCardSheet : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the paper, how many cards, whether backs are printed, and the expected grid
    // and page count; pages are the cards divided by the slots per page, rounded up: 46 cards on a
    // 3 by 3 grid need 6 pages, 12 when each front page gets a back page, 4 by 2 sideways still
    // needs 6, and 2,000 cards need 223 because 222 pages hold only 1,998.
    void aPageHoldsAGridOfPlayingCardsInsideTheMarks_data()
    {
        QTest::addColumn<QSizeF>("page");
        QTest::addColumn<int>("cards");
        QTest::addColumn<bool>("backs");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("pages");
        QTest::newRow("A4, the built-in deck") << paper(QPageSize::A4) << 46 << false << 3 << 3 << 6;
        QTest::newRow("Letter, the built-in deck") << paper(QPageSize::Letter) << 46 << false << 3 << 3 << 6;
        QTest::newRow("A4, with backs") << paper(QPageSize::A4) << 46 << true << 3 << 3 << 12;
        QTest::newRow("A4 turned sideways") << paper(QPageSize::A4).transposed() << 46 << false << 4 << 2 << 6;
        QTest::newRow("A4, nine cards") << paper(QPageSize::A4) << 9 << false << 3 << 3 << 1;
        QTest::newRow("Letter, 2,000 cards") << paper(QPageSize::Letter) << 2000 << false << 3 << 3 << 223;
        QTest::newRow("a page smaller than a card") << QSizeF(100, 120) << 3 << false << 1 << 1 << 3;
    }

    void aPageHoldsAGridOfPlayingCardsInsideTheMarks()
    {
        QFETCH(QSizeF, page);
        QFETCH(int, cards);
        QFETCH(bool, backs);
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, pages);
        const CardSheet sheet = layOutCardSheet(manyCards(cards), page, {.backs = backs, .direction = Qt::LeftToRight});
        QCOMPARE(sheet.columns, columns);
        QCOMPARE(sheet.rows, rows);
        QCOMPARE(sheet.pages.size(), pages);
        // The grid must keep clear of the marks' margin on real paper; the 100 by 120 page, at
        // most 200 points wide, is only held to the paper's own edges.
        const QRectF paperRect(QPointF(0, 0), page);
        const QRectF markRoom =
            paperRect.adjusted(cardSheet::margin, cardSheet::margin, -cardSheet::margin, -cardSheet::margin);
        if (page.width() > 200)
            QVERIFY(markRoom.contains(sheet.grid));
        else
            QVERIFY(paperRect.contains(sheet.grid));
        int faces = 0;
        QList<int> printed;
        for (const SheetPage &sheetPage : sheet.pages) {
            for (int i = 0; i < sheetPage.faces.size(); ++i) {
                const CardFace &face = sheetPage.faces[i];
                // The 0.01 point slack absorbs floating rounding where a face ends exactly on the
                // grid's edge.
                QVERIFY(sheet.grid.adjusted(-0.01, -0.01, 0.01, 0.01).contains(face.rect));
                // Every pair of faces on a page is checked: faces may touch along an edge, so an
                // overlap thinner than 0.01 point in either direction counts as none.
                for (int j = 0; j < i; ++j)
                    QVERIFY(!face.rect.intersected(sheetPage.faces[j].rect).isValid()
                            || face.rect.intersected(sheetPage.faces[j].rect).width() < 0.01
                            || face.rect.intersected(sheetPage.faces[j].rect).height() < 0.01);
                // Only front pages are collected, so the order check below sees each card once in
                // deck order while back pages add to the face count alone.
                if (!sheetPage.back)
                    printed << face.card;
                ++faces;
            }
        }
        // Every card once, in the deck's order, and each once more on a back.
        QCOMPARE(printed.size(), cards);
        for (int i = 0; i < cards; ++i)
            QCOMPARE(printed[i], i);
        QCOMPARE(faces, backs ? 2 * cards : cards);
        // The standard card size is only required on real paper; the tiny page is exempt.
        if (page.width() > 200)
            QCOMPARE(sheet.cardSize, cardSheet::cardSize);
    }

    // A card's back lies where the card lies once the sheet is turned over its
    // long edge: in the mirrored column of the same row.
    void aBackLiesBehindItsCard()
    {
        // Five cards fill part of one 3 by 3 A4 page, so with backs there are exactly two pages,
        // the front first and its back second.
        const CardSheet sheet = layOutCardSheet(manyCards(5), paper(QPageSize::A4), {.backs = true});
        QCOMPARE(sheet.pages.size(), 2);
        const SheetPage &front = sheet.pages[0];
        const SheetPage &back = sheet.pages[1];
        QVERIFY(!front.back);
        QVERIFY(back.back);
        QCOMPARE(back.faces.size(), front.faces.size());
        for (int i = 0; i < front.faces.size(); ++i) {
            QCOMPARE(back.faces[i].card, front.faces[i].card);
            QCOMPARE(back.faces[i].row, front.faces[i].row);
            // With 3 columns the back's column is 2 minus the front's: 0 and 2 swap, 1 stays.
            QCOMPARE(back.faces[i].column, sheet.columns - 1 - front.faces[i].column);
            // The back's left edge is the page width less the front's right edge: a face ending at
            // 200 points on a 595 point page has its back starting at 395.
            const qreal mirroredLeft = sheet.pageSize.width() - front.faces[i].rect.right();
            QVERIFY(qAbs(back.faces[i].rect.left() - mirroredLeft) < 0.01);
        }
    }

    // In a right-to-left language the first card sits at the top right.
    void theGridRunsTheLanguagesWay()
    {
        // Empty options give the left-to-right order that the first two comparisons expect.
        const CardSheet leftToRight = layOutCardSheet(manyCards(4), paper(QPageSize::A4), {});
        const CardSheet rightToLeft =
            layOutCardSheet(manyCards(4), paper(QPageSize::A4), {.direction = Qt::RightToLeft});
        QCOMPARE(leftToRight.pages[0].faces[0].column, 0);
        QCOMPARE(leftToRight.pages[0].faces[1].column, 1);
        // Right to left, the first card takes column 2 of 3 and the second column 1; the fourth
        // card starts row 1, again at column 2.
        QCOMPARE(rightToLeft.pages[0].faces[0].column, 2);
        QCOMPARE(rightToLeft.pages[0].faces[1].column, 1);
        QCOMPARE(rightToLeft.pages[0].faces[3].row, 1);
        QCOMPARE(rightToLeft.pages[0].faces[3].column, 2);
    }

    // Whatever a card holds, its text is laid out whole inside the room for
    // it, at the largest size that does so: a short card at the largest size
    // of all, a long one smaller.
    void everyTextFitsItsFaceWhole_data()
    {
        // The direction column is the expected outcome, not an input: the sheet below is laid out
        // with empty options, so each face's direction comes from its text, right to left for
        // Arabic or text starting in Hebrew, left to right for text starting in Latin letters.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("largest");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        const QString arabic = QStringLiteral("امسك يد شريكك وانظر في عينيه");
        QTest::newRow("short") << QStringLiteral("Kiss.") << true << Qt::LeftToRight;
        QTest::newRow("a built-in card") << cardText(6) << true << Qt::LeftToRight;
        QTest::newRow("500 letters without a space") << repeated(QStringLiteral("x"), 500) << false << Qt::LeftToRight;
        QTest::newRow("500 wide capitals") << repeated(QStringLiteral("W"), 500) << false << Qt::LeftToRight;
        QTest::newRow("500 characters of words")
            << repeated(QStringLiteral("love me "), 62).left(500) << false << Qt::LeftToRight;
        QTest::newRow("Arabic") << arabic << true << Qt::RightToLeft;
        QTest::newRow("Arabic at length")
            << repeated(arabic + QLatin1Char(' '), 17).left(500) << false << Qt::RightToLeft;
        QTest::newRow("right to left and left to right mixed")
            << repeated(QStringLiteral("שלום Hello مرحبا 123 "), 24).left(500) << false << Qt::RightToLeft;
        QTest::newRow("left to right with Arabic inside")
            << repeated(QStringLiteral("Hello مرحبا "), 41).left(500) << false << Qt::LeftToRight;
        QTest::newRow("emoji") << repeated(QStringLiteral("💋❤️‍🔥👩‍❤️‍👨"), 40) << false
                               << Qt::LeftToRight;
        // 100 copies of a letter with four combining marks make 500 characters but only 100
        // visible clusters, and this row still expects the largest size.
        QTest::newRow("combining marks") << repeated(QStringLiteral("e\u0301\u0302\u0303\u0323"), 100) << true
                                         << Qt::LeftToRight;
        QTest::newRow("a line break and a tab") << QStringLiteral("one\ttwo\u2028three") << true << Qt::LeftToRight;
    }

    void everyTextFitsItsFaceWhole()
    {
        QFETCH(QString, text);
        QFETCH(bool, largest);
        QFETCH(Qt::LayoutDirection, direction);
        // One card on A4 with empty options, so its face is the first on the first page.
        const CardSheet sheet = layOutCardSheet({{text, 0, CardKind::game}}, paper(QPageSize::A4), {});
        const CardFace &face = sheet.pages[0].faces[0];
        QCOMPARE(face.direction, direction);
        QVERIFY(face.rect.contains(face.textRect));
        QVERIFY(face.points >= cardSheet::smallestPoints);
        QCOMPARE(face.points == cardSheet::largestPoints, largest);

        // Laying the text out again at the face's chosen size and width checks the fit on its own;
        // the character count equal to the text's length shows nothing was cut or dropped.
        const CardText laidOut = layOutCardText(text, face.points, face.textRect.width(), face.direction);
        QCOMPARE(laidOut.characters, text.size());
        QVERIFY2(laidOut.height <= face.textRect.height(), qPrintable(QString::number(laidOut.height)));
        QVERIFY(laidOut.width <= face.textRect.width());
        // Every line's ink inside the room, not only its advance.
        for (int i = 0; i < laidOut.layout->lineCount(); ++i) {
            const QTextLine line = laidOut.layout->lineAt(i);
            QVERIFY(line.naturalTextRect().left() >= -0.01);
            QVERIFY(line.naturalTextRect().right() <= face.textRect.width() + 0.01);
        }
        // A quarter point larger would not fit: the size is the largest.
        if (!largest) {
            const CardText larger = layOutCardText(text, face.points + 0.25, face.textRect.width(), face.direction);
            QVERIFY(larger.height > face.textRect.height() || larger.width > face.textRect.width());
        }
    }

    // What the preview and the printer print: the game cards the next shuffle
    // deals from, then the suggestion cards in use.
    void theDeckInUseIsTheNextDealsCardsAndTheSuggestions()
    {
        // With no next pool set, the deck in use comes from the current pool.
        GameState state;
        state.pool = CardPool(builtInGameCards());
        state.suggestions = builtInSuggestions();
        DeckFile deck = deckInUse(state);
        QCOMPARE(deck.gameCards, builtInGameCards());
        QCOMPARE(deck.suggestionCards, builtInSuggestions());

        // Twelve own cards, the one at index 3 timed at 90 seconds so its seconds can be traced
        // into the printed list.
        QList<GameCard> own;
        for (int i = 0; i < 12; ++i)
            own.append({QStringLiteral("own %1").arg(i), i == 3 ? 90 : 0});
        // Setting a next pool makes it, not the current pool, the source of the deck's game cards.
        state.nextPool = CardPool(own);
        state.suggestions = QStringList{QStringLiteral("a"), QStringLiteral("b")};
        deck = deckInUse(state);
        QCOMPARE(deck.gameCards, own);
        QCOMPARE(deck.suggestionCards, state.suggestions);

        // Game cards come first, then suggestions: 12 plus 2 gives 14, index 11 is the last game
        // card, 12 the first suggestion and 13 the suggestion "b".
        const QList<PrintedCard> cards = printedCards(deck);
        QCOMPARE(cards.size(), 14);
        QCOMPARE(cards[3].seconds, 90);
        QCOMPARE(cards[11].kind, CardKind::game);
        QCOMPARE(cards[12].kind, CardKind::suggestion);
        QCOMPARE(cards[13].text, QStringLiteral("b"));
    }
};

// With QApplication included, QTEST_MAIN creates a QApplication before any slot runs.
QTEST_MAIN(TestCardSheet)
#include "tst_card_sheet.moc"
