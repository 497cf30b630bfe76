// The cards printed to PDF files, as a printer would print them: the files
// turned into pictures by pdftoppm, their pages and cards counted by the
// hearts that tell the two sets apart. And the preview, opened from the menu.
#include "in_language.h"
#include "main_window_fixture.h"
#include "scratch_folder.h"
#include "small_disk.h"

#include "game/card_texts.h"
#include "game/deck_format.h"
#include "game/suggestion_texts.h"
#include "tests/game/deck_lines.h"
#include "ui/printing/card_painter.h"
#include "ui/printing/print_cards.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <functional>

#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace velarine;
using namespace velarine::testing;

// Lets a whole deck be a column of the data-driven tests: QTest::addColumn<DeckFile> and QFETCH
// need the type registered this way.
Q_DECLARE_METATYPE(velarine::DeckFile)

namespace {

// The resolution handed to pdftoppm, and the scale for the paper-size check. An A4 page of 8.27 by
// 11.69 inches comes out about 413 by 585 pixels, and a Letter page of 8.5 inches is 425 pixels
// wide.
constexpr int picturesPerInch = 50;

// The pictures of a PDF file's pages, one a page, in order.
QList<QImage> pagesOf(const QString &pdf, const QString &folder)
{
    // pdftoppm writes one PNG a page, named from the "page" prefix, into the given folder. Every
    // page-*.png already in that folder is read back as well, so each print needs a folder of its
    // own.
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QString::number(picturesPerInch), QStringLiteral("-png"), pdf,
                    QDir(folder).filePath(QStringLiteral("page"))});
    // Waits up to two minutes. A program that does not start, does not end in time or exits
    // non-zero gives an empty list, and the callers' page counts then fail.
    if (!pdftoppm.waitForFinished(120000) || pdftoppm.exitCode() != 0)
        return {};
    QList<QImage> pages;
    QDir dir(folder);
    // Sorting by name keeps the pages in order because pdftoppm pads the page numbers to one
    // width. For 223 pages, page-007 comes before page-010.
    const QStringList files = dir.entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        pages << QImage(dir.filePath(file)).convertToFormat(QImage::Format_RGB32);
    return pages;
}

// The patches of a colour on a page: the hearts of one card set, each a
// patch of pixels of its colour that touch.
int patchesOf(const QImage &page, const QColor &colour)
{
    // The distance is the sum of the three channel differences. For the colour (200, 40, 80), the
    // pixel (205, 36, 80) is 5 + 4 + 0 = 9 away and counts.
    const auto near = [&](QRgb pixel) {
        return qAbs(qRed(pixel) - colour.red()) + qAbs(qGreen(pixel) - colour.green())
                   + qAbs(qBlue(pixel) - colour.blue())
               <= 12; // the heart's own colour, never the grey of a letter's soft edge
    };
    // One flag a pixel, indexed y * width + x, so each pixel joins at most one patch.
    QList<bool> seen(page.width() * page.height(), false);
    int patches = 0;
    QList<QPoint> stack;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (seen[y * page.width() + x] || !near(page.pixel(x, y)))
                continue;
            int size = 0;
            // A flood fill with its own stack instead of recursion, so a large patch never deepens
            // the call stack. A pixel is marked when pushed, not when popped, so none is pushed
            // twice.
            stack = {QPoint(x, y)};
            seen[y * page.width() + x] = true;
            while (!stack.isEmpty()) {
                const QPoint p = stack.takeLast();
                ++size;
                // Only the four straight neighbours join a patch, so two patches that touch only
                // at a corner count as two.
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
            // Patches of fewer than four pixels are left out, so a stray speck near the colour is
            // not counted as a heart.
            if (size >= 4)
                ++patches;
        }
    }
    return patches;
}

// A file that cannot be opened gives a marker instead of empty bytes. A comparison with an old
// file's contents then fails and shows why.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// True only if the file opens and every byte is written and flushed. A short write on a full disk
// gives false.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// The mode from stat, or 0 when stat fails. A 0 makes both the S_ISFIFO and the S_ISCHR checks
// fail.
mode_t modeOf(const QString &path)
{
    struct stat status { };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode : 0;
}

// The size of the PDF file of the cards, printed to a scratch path.
qint64 pdfSize(const QList<PrintedCard> &cards, const QString &path)
{
    // Prints with default options. A problem reported by printCards gives -1, which the caller's
    // size > 4096 check rejects.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return printCards(printer, cards, {}).isEmpty() ? QFileInfo(path).size() : -1;
}

// The exit code stays -1 unless the process reports one.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// The real program, without a display and, for a language, in its locale;
// the input, when there is one, on its standard input.
Run runVelarine(const QStringList &arguments, const QString &language = {}, const QByteArray &input = {})
{
    QProcess process;
    // Starts from this test's own environment, then removes the display, session and language
    // variables, so only LANG and the row's language reach the program.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // As from a terminal with no desktop session at all.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR", "XDG_SESSION_TYPE",
                             "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    // LANG alone picks no language and keeps text in UTF-8.
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    if (!language.isEmpty()) {
        environment.insert(QStringLiteral("LANGUAGE"), language);
        // The locale is the language doubled: "de" gives de_DE.UTF-8. Arabic alone is given as
        // ar_EG.UTF-8.
        environment.insert(
            QStringLiteral("LC_ALL"),
            (language == QLatin1String("ar") ? QStringLiteral("ar_EG") : language + u'_' + language.toUpper())
                + QStringLiteral(".UTF-8"));
    }
    process.setProcessEnvironment(environment);
    // The program's path comes from the VELARINE string macro.
    process.start(QStringLiteral(VELARINE), arguments);
    // Closing the write channel gives the program end of input. With no input it sees the end at
    // once, so a program reading standard input never waits.
    process.write(input);
    process.closeWriteChannel();
    // A program that hangs stops the whole test run, not just one row.
    if (!process.waitForFinished(30000))
        qFatal("velarine did not end");
    // Both streams are read only after the exit, so each holds everything the program wrote.
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// A PDF writer that takes the first pages it is given and refuses a new one after.
class RefusingPdf : public QPdfWriter {
public:
    // The first page needs no newPage call, so only later pages are counted.
    RefusingPdf(QIODevice *device, int pages) : QPdfWriter(device), m_pages(pages) { }
    bool newPage() override
    {
        ++asked;
        // With m_pages of 2: the first call makes asked 1, and 1 < 2 gives a second page. The next
        // call makes asked 2, and 2 < 2 refuses, so two pages are painted.
        return asked < m_pages && QPdfWriter::newPage();
    }
    // Public, so the test can read how many new pages were asked for.
    int asked = 0;

private:
    int m_pages;
};

// 2,000 cards in all, enough for hundreds of pages.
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
template<class Dialog> void whenOpen(std::function<void(Dialog &)> check)
{
    // A zero timer runs once the event loop turns, which is inside the modal dialog's own loop,
    // since opening it blocks.
    QTimer::singleShot(0, [check] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        // If the dialog is not open yet, the check is scheduled again, so it polls until the
        // dialog appears.
        if (!dialog) {
            whenOpen<Dialog>(check);
            return;
        }
        // A failed QVERIFY inside the check returns only from the check. The dialog is still
        // rejected, and the caller goes on.
        check(*dialog);
        // Rejecting the dialog ends its loop, so the action that opened it returns.
        dialog->reject();
    });
}

} // namespace

class TestPrintedCards : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Every page check needs pdftoppm, so its absence fails the run at once with a hint
        // instead of row after row.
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
        // 10 game cards and 36 suggestions at nine a page: 46 / 9 is about 5.1, so 6 pages.
        QTest::newRow("the built-in deck on A4") << builtIn << int(QPageSize::A4) << false << 6;
        QTest::newRow("the built-in deck on Letter") << builtIn << int(QPageSize::Letter) << false << 6;
        // A page of backs for each page of faces doubles the count to 12.
        QTest::newRow("the built-in deck with backs") << builtIn << int(QPageSize::A4) << true << 12;
        QTest::newRow("1,000 game cards and 1,000 suggestions")
            << thousandCardDeck() << int(QPageSize::A4) << false << 223;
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
        // The page size travels as an int in the data column and is cast back to its id here.
        printer.setPageSize(QPageSize(QPageSize::PageSizeId(paper)));
        // An empty message means the print succeeded; any text is the problem shown to the player.
        QCOMPARE(printCards(printer, printedCards(deck), {.backs = backs}), QString());

        const QList<QImage> pictures = pagesOf(folder.path(QStringLiteral("cards.pdf")), folder.folderPath());
        QCOMPARE(pictures.size(), pages);
        const QSizeF paperInches = QPageSize(QPageSize::PageSizeId(paper)).size(QPageSize::Inch);
        // The first picture's size must match the paper's size times the resolution, within one
        // pixel for rounding.
        QVERIFY(qAbs(pictures[0].width() - paperInches.width() * picturesPerInch) <= 1);
        QVERIFY(qAbs(pictures[0].height() - paperInches.height() * picturesPerInch) <= 1);
        int gameHearts = 0;
        int suggestionHearts = 0;
        for (const QImage &picture : pictures) {
            // Each card set has its own heart colour, so counting patches of each colour over
            // every page counts each set's cards.
            gameHearts += patchesOf(picture, cardSetColour(CardKind::game));
            suggestionHearts += patchesOf(picture, cardSetColour(CardKind::suggestion));
        }
        // One heart on each card's face, and one more on its back.
        const int sides = backs ? 2 : 1;
        QCOMPARE(gameHearts, int(deck.gameCards.size()) * sides);
        QCOMPARE(suggestionHearts, int(deck.suggestionCards.size()) * sides);
    }

    // A PDF file that cannot be written says so, and leaves the file that was
    // there whole: a folder, a named pipe or a device of that name is refused
    // as a save is, and a disk that fills, even in the new file's last bytes,
    // leaves the old file byte for byte. That the old file is as it was is
    // said only where there was one; the file's name shows no control character.
    void aFailedPrintLeavesTheOldFileWhole_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder's path") << "a folder"
                                         << "folder"
                                         << "It is a folder, not a file";
        QTest::newRow("in a folder that is not there") << "missing/cards.pdf"
                                                       << ""
                                                       << "There is no such folder";
        QTest::newRow("a named pipe's path") << "pipe.pdf"
                                             << "fifo"
                                             << "It is a named pipe, not a file";
        QTest::newRow("a device's path") << "device.pdf"
                                         << "device"
                                         << "It is a device, not a file";
        QTest::newRow("a name with control characters") << QStringLiteral("missing/car\nds\x1b[2J\u2028.pdf") << ""
                                                        << "There is no such folder";
        QTest::newRow("over an old file on a full disk") << "cards.pdf"
                                                         << "full"
                                                         << "The disk is full";
        QTest::newRow("over an old file, the disk full within the new file's last bytes") << "cards.pdf"
                                                                                          << "nearly full"
                                                                                          << "The disk is full";
        QTest::newRow("a new file on a full disk") << "cards.pdf"
                                                   << "new on a full disk"
                                                   << "The disk is full";
    }

    void aFailedPrintLeavesTheOldFileWhole()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        // Only the built-in game cards are used, with no suggestions: a smaller print, measured
        // below for the full-disk rows.
        const QList<PrintedCard> cards = printedCards({builtInGameCards(), {}});
        ScratchFolder scratch;
        // Made for every row but used only by the full-disk rows, which skip when it is not
        // mounted.
        SmallDisk disk(64);
        // Starts in the scratch folder; the full-disk rows move it onto the small disk.
        QString path = scratch.path(name);
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
            // A file inside the folder, to check below that the folder's contents survive the
            // refused print.
            QVERIFY(scratch.write(QStringLiteral("a folder/old.pdf"), "old"));
        } else if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QLatin1String("device")) {
            if (::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
                QSKIP("only root makes a device of its own (one like /dev/null)");
        } else if (kind.contains(QLatin1String("full"))) {
            if (!disk.isMounted())
                QSKIP("a small tmpfs is mounted by root only");
            // Room for all but the last page of the new file: the write gets that far.
            const qint64 size = pdfSize(cards, scratch.path(QStringLiteral("measured.pdf")));
            QVERIFY(size > 4096);
            path = disk.path(name);
            // "full" and "nearly full" first write an old 4000-byte file to be kept; "new on a
            // full disk" has none.
            if (!kind.startsWith(QLatin1String("new")))
                QVERIFY(writeFile(path, QByteArray(4000, '%')));
            // "nearly full" leaves size - 1 rounded down to whole 4096-byte blocks. A 10,000-byte
            // print leaves 9999 / 4096 = 2 blocks, 8192 bytes, so the write fails in its last
            // 1,808 bytes. The other full rows leave nothing.
            QVERIFY(disk.fillLeaving(kind == QLatin1String("nearly full") ? (size - 1) / 4096 * 4096 : 0));
        }
        // Taken before printing: whether a regular file was there decides the expected message and
        // the checks after.
        const QFileInfo before(path);
        const QByteArray oldBytes = before.isFile() ? contents(path) : QByteArray();

        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        const QString problem = printCards(printer, cards, {});

        const QString shown = QDir::toNativeSeparators(path).replace(
            QRegularExpression(QStringLiteral("[\\n\\x1b\\x{2028}]")), QStringLiteral("\uFFFD"));
        // The message's parts are joined by carriage returns.
        const QString said = QStringLiteral("The cards could not be printed to %1:\r%2").arg(shown, reason);
        // The sentence about the old file is added only when a regular file was there before the
        // print.
        QCOMPARE(problem, before.isFile()
                              ? said + QStringLiteral("\r\rAny file that was there before is left as it was.")
                              : said);
        const QFileInfo after(path);
        // A refused print neither makes a file where there was none nor turns a folder into a
        // file.
        QCOMPARE(after.isFile(), before.isFile());
        QCOMPARE(after.isDir(), before.isDir());
        if (before.isFile())
            QCOMPARE(contents(path), oldBytes);
        // The named pipe and the device must still be what they were, not replaced by a file.
        if (kind == QLatin1String("fifo"))
            QVERIFY(S_ISFIFO(modeOf(path)));
        if (kind == QLatin1String("device"))
            QVERIFY(S_ISCHR(modeOf(path)));
        if (kind == QLatin1String("folder")) {
            QCOMPARE(contents(scratch.path(QStringLiteral("a folder/old.pdf"))), QByteArray("old"));
            // The folder still holds only old.pdf: nothing was left inside it.
            QCOMPARE(QDir(path).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{QStringLiteral("old.pdf")});
        }
    }

    // The print dialog's page range, numbered as the preview shows the pages
    // (backs included): a PDF file of exactly those pages, each as it is in
    // the whole print. A range beyond the last page prints nothing and says so.
    void aPageRangeGivesExactlyThosePages_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("backs");
        // Pages are numbered as the full print numbers them, so each row's pages are chosen from
        // the 6 pages of the built-in deck.
        QTest::newRow("pages 2 to 3") << 2 << 3 << false;
        QTest::newRow("the first page") << 1 << 1 << false;
        QTest::newRow("the last page") << 6 << 6 << false;
        QTest::newRow("pages 2 to 3 with backs: a page of backs and one of cards") << 2 << 3 << true;
        // A range that runs past the last page gives the pages that exist: 5 and 6.
        QTest::newRow("pages 5 to 9 of 6") << 5 << 9 << false;
    }

    void aPageRangeGivesExactlyThosePages()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, backs);
        const QList<PrintedCard> cards = printedCards({builtInGameCards(), builtInSuggestions()});
        ScratchFolder folder;
        QPrinter all(QPrinter::HighResolution);
        all.setOutputFormat(QPrinter::PdfFormat);
        all.setOutputFileName(folder.path(QStringLiteral("all.pdf")));
        QCOMPARE(printCards(all, cards, {.backs = backs}), QString());
        // Two folders, because pagesOf reads every page-*.png in the folder it is given.
        QVERIFY(QDir(folder.folderPath()).mkdir(QStringLiteral("all"))
                && QDir(folder.folderPath()).mkdir(QStringLiteral("chosen")));
        const QList<QImage> whole = pagesOf(folder.path(QStringLiteral("all.pdf")), folder.path(QStringLiteral("all")));

        QPrinter chosen(QPrinter::HighResolution);
        chosen.setOutputFormat(QPrinter::PdfFormat);
        chosen.setOutputFileName(folder.path(QStringLiteral("chosen.pdf")));
        // Without PageRange, the printer ignores the from and to pages.
        chosen.setPrintRange(QPrinter::PageRange); // as the print dialog sets them
        chosen.setFromTo(from, to);
        QCOMPARE(printCards(chosen, cards, {.backs = backs}), QString());
        const QList<QImage> pages =
            pagesOf(folder.path(QStringLiteral("chosen.pdf")), folder.path(QStringLiteral("chosen")));
        // The count stops at the last page: for 5 to 9 of 6, min(9, 6) - 5 + 1 = 2 pages.
        QCOMPARE(pages.size(), std::min(to, int(whole.size())) - from + 1);
        for (int page = 0; page < pages.size(); ++page)
            QVERIFY2(pages[page] == whole[from - 1 + page], qPrintable(QStringLiteral("page %1").arg(from + page)));
    }

    void aRangeBeyondTheLastPagePrintsNothing()
    {
        ScratchFolder folder;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.path(QStringLiteral("cards.pdf")));
        printer.setPrintRange(QPrinter::PageRange);
        // Pages 7 to 9 lie wholly past the 6 pages, so nothing is printed, the player is told the
        // real count, and no file is made.
        printer.setFromTo(7, 9);
        QCOMPARE(printCards(printer, printedCards({builtInGameCards(), builtInSuggestions()}), {}),
                 QStringLiteral("The pages chosen hold none of the cards: they fill 6 pages."));
        QVERIFY(!QFile::exists(folder.path(QStringLiteral("cards.pdf"))));
    }

    // A device that refuses a new page (a printer gone wrong) is a failed
    // print: nothing more is painted on it.
    void aRefusedNewPageFailsThePrint()
    {
        // An in-memory device, so the refused page touches no file.
        QBuffer buffer;
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        RefusingPdf pdf(&buffer, 2);
        // The painting is called directly at the writer's own resolution, so a refusal is seen as
        // a result instead of through printCards.
        const PaintedSheet painted =
            paintCardSheet(pdf, pdf.resolution(), printedCards({builtInGameCards(), builtInSuggestions()}), {});
        QVERIFY(painted.failed);
        // Two pages were painted before the refusal; none is painted after it.
        QCOMPARE(painted.painted, 2);
        // After the refusal no more new pages are asked for.
        QCOMPARE(pdf.asked, 2);
    }

    // velarine --print-cards FILE.pdf [DECK], with no display at all: the
    // pages the preview shows, picture for picture, in the players' language
    // and reading direction; an own deck's game cards beside the built-in
    // suggestion cards, as the game takes them; a deck from standard input.
    void theCommandLinePrintsWhatThePreviewShows_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("deck"); // "" none, "-" standard input, else a file's name
        QTest::addColumn<bool>("backs");
        QTest::addColumn<int>("pages");
        // The default language is given with no LANGUAGE or LC_ALL, only C.UTF-8.
        QTest::newRow("the built-in cards") << QString() << QString() << false << 6;
        QTest::newRow("with card backs") << QString() << QString() << true << 12;
        QTest::newRow("in Arabic, right to left") << QStringLiteral("ar") << QString() << false << 6;
        QTest::newRow("in German, with backs") << QStringLiteral("de") << QString() << true << 12;
        // The own deck's twelve game cards and the 36 built-in suggestions make 48 cards: 48 / 9
        // is about 5.3, so 6 pages.
        QTest::newRow("an own deck of twelve game cards") << QString() << QStringLiteral("ours.velarine") << false << 6;
        QTest::newRow("a deck from standard input") << QString() << QStringLiteral("-") << false << 6;
    }

    void theCommandLinePrintsWhatThePreviewShows()
    {
        QFETCH(QString, language);
        QFETCH(QString, deck);
        QFETCH(bool, backs);
        QFETCH(int, pages);
        ScratchFolder folder;
        // Written in every row, and used only by the rows that name a deck.
        const QByteArray ours = numberedLines("Ours", 12);
        QVERIFY(folder.write(QStringLiteral("ours.velarine"), ours));
        QStringList arguments{QStringLiteral("--print-cards"), folder.path(QStringLiteral("cli.pdf"))};
        if (backs)
            arguments << QStringLiteral("--card-backs");
        if (!deck.isEmpty())
            arguments << (deck == QLatin1String("-") ? deck : folder.path(deck));
        // Standard input holds the deck only for "-"; the other rows give it nothing.
        const Run run = runVelarine(arguments, language, deck == QLatin1String("-") ? ours : QByteArray());
        // Standard error must be empty: a print that succeeds says nothing there.
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);

        // The same cards, printed here as the preview's Print button prints them.
        InLanguage inLanguage(language);
        DeckFile inUse{builtInGameCards(), builtInSuggestions()};
        if (!deck.isEmpty())
            inUse.gameCards = std::get<DeckFile>(parseDeck(ours)).gameCards;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.path(QStringLiteral("preview.pdf")));
        // A4, as the preview uses (see the menu test below), so the two prints can be compared
        // page by page.
        printer.setPageSize(QPageSize(QPageSize::A4));
        const SheetOptions options{.backs = backs,
                                   .direction = language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight};
        QCOMPARE(printCards(printer, printedCards(inUse), options), QString());

        QVERIFY(QDir(folder.folderPath()).mkdir(QStringLiteral("cli"))
                && QDir(folder.folderPath()).mkdir(QStringLiteral("preview")));
        const QList<QImage> printed =
            pagesOf(folder.path(QStringLiteral("cli.pdf")), folder.path(QStringLiteral("cli")));
        const QList<QImage> previewed =
            pagesOf(folder.path(QStringLiteral("preview.pdf")), folder.path(QStringLiteral("preview")));
        QCOMPARE(printed.size(), pages);
        QCOMPARE(previewed.size(), pages);
        // The program's pages must equal the preview's pages, picture for picture.
        for (int page = 0; page < pages; ++page)
            QVERIFY2(printed[page] == previewed[page], qPrintable(QStringLiteral("page %1").arg(page + 1)));
    }

    // A refusal is one line on standard error and status 1, and no file is
    // written: an old one stays byte for byte.
    void theCommandLineRefusesWithOneLine_data()
    {
        QTest::addColumn<QString>("pdf");
        QTest::addColumn<QString>("deck");
        // %1 is filled with the scratch folder's path when the line is compared.
        QTest::addColumn<QString>("said"); // the line, %1 standing for the scratch folder
        QTest::newRow("a deck that is not there")
            << "cards.pdf"
            << "missing.velarine"
            << "velarine: cannot use the deck %1/missing.velarine: there is no such file";
        QTest::newRow("a deck that cannot be used") << "cards.pdf"
                                                    << "few.velarine"
                                                    << "velarine: cannot use the deck %1/few.velarine: line 3: the "
                                                       "deck has only 3 game cards; it needs at least 10, "
                                                       "or none";
        QTest::newRow("a folder's path") << "folder"
                                         << ""
                                         << "velarine: cannot print the cards to %1/folder: it is a folder, not a file";
        QTest::newRow("a named pipe's path")
            << "pipe.pdf"
            << ""
            << "velarine: cannot print the cards to %1/pipe.pdf: it is a named pipe, not a file";
        QTest::newRow("in a folder that is not there")
            << "missing/cards.pdf"
            << ""
            << "velarine: cannot print the cards to %1/missing/cards.pdf: there is no such folder";
    }

    void theCommandLineRefusesWithOneLine()
    {
        QFETCH(QString, pdf);
        QFETCH(QString, deck);
        QFETCH(QString, said);
        ScratchFolder folder;
        // An old cards.pdf is there in every row, so each refusal can be checked for leaving it as
        // it was.
        QVERIFY(folder.write(QStringLiteral("cards.pdf"), "old"));
        QVERIFY(folder.write(QStringLiteral("few.velarine"), numberedLines("Ours", 3)));
        QVERIFY(QDir(folder.folderPath()).mkdir(QStringLiteral("folder")));
        // The pipe is made in every row, so the folder looks the same whichever path is refused.
        QCOMPARE(::mkfifo(QFile::encodeName(folder.path(QStringLiteral("pipe.pdf"))).constData(), 0600), 0);
        // System is included so that the named pipe is listed too.
        const QStringList before =
            QDir(folder.folderPath()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        QStringList arguments{QStringLiteral("--print-cards"), folder.path(pdf)};
        if (!deck.isEmpty())
            arguments << folder.path(deck);
        const Run run = runVelarine(arguments);
        QCOMPARE(run.exitCode, 1);
        // Exactly one line with its newline: no second line, and no other message.
        QCOMPARE(QString::fromLocal8Bit(run.err), said.arg(folder.folderPath()) + QLatin1Char('\n'));
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(contents(folder.path(QStringLiteral("cards.pdf"))), QByteArray("old"));
        // No new entry in the folder, so no temporary or partial file was left.
        QCOMPARE(QDir(folder.folderPath()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), before);
        QVERIFY(S_ISFIFO(modeOf(folder.path(QStringLiteral("pipe.pdf")))));
    }

    // File > Print Cards... previews the deck in use on A4, and its backs at
    // a switch of the preview's own.
    void theMenuItemPreviewsTheDeckInUse()
    {
        Window w;
        // The menu item is found by its object name, not by its visible text, so this test works
        // in any language.
        auto *item = w.window.findChild<QAction *>(QStringLiteral("printCardsItem"));
        QVERIFY(item);
        QVERIFY(item->isEnabled());
        // The item answers the platform's standard Print shortcut.
        QCOMPARE(item->shortcut(), QKeySequence(QKeySequence::Print));
        int pages = 0;
        int pagesWithBacks = 0;
        QString title;
        // Scheduled before the trigger, because triggering blocks inside the dialog until the
        // dialog is closed.
        whenOpen<QPrintPreviewDialog>([&](QPrintPreviewDialog &dialog) {
            QCOMPARE(dialog.objectName(), QStringLiteral("printPreviewDialog"));
            title = dialog.windowTitle();
            QCOMPARE(dialog.printer()->pageLayout().pageSize().id(), QPageSize::A4);
            auto *preview = dialog.findChild<QPrintPreviewWidget *>();
            QVERIFY(preview);
            // Lays the preview out now, so the page count below is of the real pages.
            preview->updatePreview();
            pages = preview->pageCount();
            auto *backs = dialog.findChild<QAction *>(QStringLiteral("cardBacksAction"));
            QVERIFY(backs);
            // Turning the backs on should double the preview's pages, read again just after.
            backs->setChecked(true);
            pagesWithBacks = preview->pageCount();
        });
        item->trigger();
        // Compared here, after the dialog closes, so a failure is reported by this test and not
        // lost inside the check.
        QCOMPARE(title, QStringLiteral("Print Cards"));
        QCOMPARE(pages, 6); // ten game cards and 36 suggestions, nine a page
        QCOMPARE(pagesWithBacks, 12);
    }
};

// QTEST_MAIN builds a QApplication, because widgets are included, and runs every private slot in
// order.
QTEST_MAIN(TestPrintedCards)
#include "tst_printed_cards.moc"
