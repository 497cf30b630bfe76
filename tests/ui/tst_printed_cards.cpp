// The cards printed to PDF files, as a printer would print them: the files
// turned into pictures by pdftoppm, their pages and cards counted by the
// hearts that tell the two sets apart. And the preview, opened from the menu.
#include "main_window_fixture.h"
#include "scratch_folder.h"

#include "game/card_texts.h"
#include "game/suggestion_texts.h"
#include "ui/printing/card_painter.h"
#include "ui/printing/print_cards.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace velarine;
using namespace velarine::testing;

Q_DECLARE_METATYPE(velarine::DeckFile)

namespace {

constexpr int picturesPerInch = 50;

// The pictures of a PDF file's pages, one a page, in order.
QList<QImage> pagesOf(const QString &pdf, const QString &folder)
{
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QString::number(picturesPerInch), QStringLiteral("-png"), pdf,
                    QDir(folder).filePath(QStringLiteral("page"))});
    if (!pdftoppm.waitForFinished(120000) || pdftoppm.exitCode() != 0)
        return {};
    QList<QImage> pages;
    QDir dir(folder);
    const QStringList files = dir.entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        pages << QImage(dir.filePath(file)).convertToFormat(QImage::Format_RGB32);
    return pages;
}

// The patches of a colour on a page: the hearts of one card set, each a
// patch of pixels of its colour that touch.
int patchesOf(const QImage &page, const QColor &colour)
{
    const auto near = [&](QRgb pixel) {
        return qAbs(qRed(pixel) - colour.red()) + qAbs(qGreen(pixel) - colour.green())
                   + qAbs(qBlue(pixel) - colour.blue())
               <= 12; // the heart's own colour, never the grey of a letter's soft edge
    };
    QList<bool> seen(page.width() * page.height(), false);
    int patches = 0;
    QList<QPoint> stack;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (seen[y * page.width() + x] || !near(page.pixel(x, y)))
                continue;
            int size = 0;
            stack = {QPoint(x, y)};
            seen[y * page.width() + x] = true;
            while (!stack.isEmpty()) {
                const QPoint p = stack.takeLast();
                ++size;
                for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + step;
                    if (q.x() < 0 || q.y() < 0 || q.x() >= page.width() || q.y() >= page.height())
                        continue;
                    if (!seen[q.y() * page.width() + q.x()] && near(page.pixel(q))) {
                        seen[q.y() * page.width() + q.x()] = true;
                        stack << q;
                    }
                }
            }
            if (size >= 4)
                ++patches;
        }
    }
    return patches;
}

DeckFile thousandCardDeck()
{
    DeckFile deck;
    for (int i = 1; i <= 1000; ++i)
        deck.gameCards.append({QStringLiteral("Game card %1: a kiss on the hand").arg(i), i % 7 == 0 ? 90 : 0});
    for (int i = 1; i <= 1000; ++i)
        deck.suggestionCards << QStringLiteral("Suggestion %1: a walk after dinner").arg(i);
    return deck;
}

// Runs the check once a modal window of the type opens, then closes it.
template <class Dialog>
void whenOpen(std::function<void(Dialog &)> check)
{
    QTimer::singleShot(0, [check] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            whenOpen<Dialog>(check);
            return;
        }
        check(*dialog);
        dialog->reject();
    });
}

} // namespace

class TestPrintedCards : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty(),
                 "pdftoppm (poppler-utils, scripts/install-deps test) turns the printed pages into pictures");
    }

    void aPdfHoldsEveryCardOnItsPages_data()
    {
        QTest::addColumn<DeckFile>("deck");
        QTest::addColumn<int>("paper");
        QTest::addColumn<bool>("backs");
        QTest::addColumn<int>("pages");
        const DeckFile builtIn{builtInGameCards(), builtInSuggestions()};
        QTest::newRow("the built-in deck on A4") << builtIn << int(QPageSize::A4) << false << 6;
        QTest::newRow("the built-in deck on Letter") << builtIn << int(QPageSize::Letter) << false << 6;
        QTest::newRow("the built-in deck with backs") << builtIn << int(QPageSize::A4) << true << 12;
        QTest::newRow("1,000 game cards and 1,000 suggestions") << thousandCardDeck() << int(QPageSize::A4) << false << 223;
    }

    void aPdfHoldsEveryCardOnItsPages()
    {
        QFETCH(DeckFile, deck);
        QFETCH(int, paper);
        QFETCH(bool, backs);
        QFETCH(int, pages);
        ScratchFolder folder;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.path(QStringLiteral("cards.pdf")));
        printer.setPageSize(QPageSize(QPageSize::PageSizeId(paper)));
        QCOMPARE(printCards(printer, printedCards(deck), {.backs = backs}), QString());

        const QList<QImage> pictures = pagesOf(folder.path(QStringLiteral("cards.pdf")), folder.folderPath());
        QCOMPARE(pictures.size(), pages);
        const QSizeF paperInches = QPageSize(QPageSize::PageSizeId(paper)).size(QPageSize::Inch);
        QVERIFY(qAbs(pictures[0].width() - paperInches.width() * picturesPerInch) <= 1);
        QVERIFY(qAbs(pictures[0].height() - paperInches.height() * picturesPerInch) <= 1);
        int gameHearts = 0;
        int suggestionHearts = 0;
        for (const QImage &picture : pictures) {
            gameHearts += patchesOf(picture, cardSetColour(CardKind::game));
            suggestionHearts += patchesOf(picture, cardSetColour(CardKind::suggestion));
        }
        // One heart on each card's face, and one more on its back.
        const int sides = backs ? 2 : 1;
        QCOMPARE(gameHearts, int(deck.gameCards.size()) * sides);
        QCOMPARE(suggestionHearts, int(deck.suggestionCards.size()) * sides);
    }

    // A PDF file that cannot be written says so and leaves the file that was
    // there whole.
    void aFailedPrintLeavesTheOldFileWhole_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("folder");
        QTest::newRow("a folder's path") << QStringLiteral("a folder") << true;
        QTest::newRow("in a folder that is not there") << QStringLiteral("missing/cards.pdf") << false;
    }

    void aFailedPrintLeavesTheOldFileWhole()
    {
        QFETCH(QString, name);
        QFETCH(bool, folder);
        ScratchFolder scratch;
        const QString path = scratch.path(name);
        if (folder) {
            QVERIFY(QDir().mkpath(path));
            QVERIFY(scratch.write(QStringLiteral("a folder/old.pdf"), "old"));
        }
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        const QString problem = printCards(printer, printedCards({builtInGameCards(), {}}), {});
        QVERIFY(problem.contains(QDir::toNativeSeparators(path)));
        if (folder) {
            QFile old(scratch.path(QStringLiteral("a folder/old.pdf")));
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), QByteArray("old"));
            QCOMPARE(QDir(path).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{QStringLiteral("old.pdf")});
        } else {
            QVERIFY(!QFile::exists(path));
        }
    }

    // File > Print Cards... previews the deck in use on A4, and its backs at
    // a switch of the preview's own.
    void theMenuItemPreviewsTheDeckInUse()
    {
        Window w;
        auto *item = w.window.findChild<QAction *>(QStringLiteral("mnuPrintCards"));
        QVERIFY(item);
        QVERIFY(item->isEnabled());
        QCOMPARE(item->shortcut(), QKeySequence(QKeySequence::Print));
        int pages = 0;
        int pagesWithBacks = 0;
        QString title;
        whenOpen<QPrintPreviewDialog>([&](QPrintPreviewDialog &dialog) {
            QCOMPARE(dialog.objectName(), QStringLiteral("dlgPrintPreview"));
            title = dialog.windowTitle();
            QCOMPARE(dialog.printer()->pageLayout().pageSize().id(), QPageSize::A4);
            auto *preview = dialog.findChild<QPrintPreviewWidget *>();
            QVERIFY(preview);
            preview->updatePreview();
            pages = preview->pageCount();
            auto *backs = dialog.findChild<QAction *>(QStringLiteral("actCardBacks"));
            QVERIFY(backs);
            backs->setChecked(true);
            pagesWithBacks = preview->pageCount();
        });
        item->trigger();
        QCOMPARE(title, QStringLiteral("Print Cards"));
        QCOMPARE(pages, 6); // ten game cards and 36 suggestions, nine a page
        QCOMPARE(pagesWithBacks, 12);
    }
};

QTEST_MAIN(TestPrintedCards)
#include "tst_printed_cards.moc"
