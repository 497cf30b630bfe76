/*
 * Tests the command line in two ways. parseCommandLine is fed argument lists directly, and its
 * action, deck path, PDF path, backs flag and error text are compared with table rows. runProgram
 * starts the built program, with its path taken from the VELARINE macro, and the tests check its
 * exit status, standard output and standard error. Decks read from standard input are tested by
 * putting a temporary file or a pseudo-terminal on descriptor 0, and the help and template texts
 * are measured in several locales.
 */
#include "app/command_line.h"
#include "game/card_texts.h"
#include "game/deck_format.h"
#include "game/suggestion_texts.h"
#include "program_facts.h"
#include "ui/files/deck_reading.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

using namespace velarine;
using Action = CommandLine::Action;

namespace {

struct Run {
    // Starts at -1, but runProgram always replaces it with the finished process's status.
    int exitCode = -1;
    // Empty whenever runProgram sends standard output to a file, since nothing then reaches the
    // pipe.
    QByteArray out;
    QByteArray err;
};

// The real program, without a display: whatever it prints, it prints before
// it would look for one.
Run runProgram(const QStringList &arguments, const QString &output = {}, const QString &locale = {})
{
    QProcess process;
    // aFailedWriteEndsWithStatusOne passes /dev/full here, so every write the program makes to
    // standard output fails.
    if (!output.isEmpty())
        process.setStandardOutputFile(output);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With all three variables gone Qt has no platform to choose, so any output seen was produced
    // before the program needed a display.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    if (!locale.isEmpty()) {
        // LANGUAGE gets only the part before the dot, so "de_DE.UTF-8" gives "de_DE", while LC_ALL
        // keeps the whole name, encoding included.
        environment.insert(QStringLiteral("LANGUAGE"), locale.section(QLatin1Char('.'), 0, 0));
        environment.insert(QStringLiteral("LC_ALL"), locale);
    }
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VELARINE), arguments);
    // Ten seconds at most; qFatal aborts the whole test run, so a child that hangs cannot keep the
    // suite waiting forever.
    if (!process.waitForFinished(10000))
        qFatal("velarine did not end");
    // Both streams are read after the exit, from what the pipes kept.
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the arguments, the expected action, the deck path (a null QString where there
    // is none) and the start of the expected error text, where "" means no error.
    void argumentsAreRead_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("deck");
        QTest::addColumn<QString>("error");
        QTest::newRow("nothing") << QStringList{} << Action::play << QString() << "";
        QTest::newRow("a deck") << QStringList{"ours.velarine"} << Action::play << "ours.velarine"
                                << "";
        QTest::newRow("any name") << QStringList{"Our Cards.txt"} << Action::play << "Our Cards.txt"
                                  << "";
        // After "--" an argument that begins with '-' is taken as a path, not an option.
        QTest::newRow("a deck after --") << QStringList{"--", "-odd.velarine"} << Action::play << "-odd.velarine"
                                         << "";
        QTest::newRow("--help") << QStringList{"--help"} << Action::help << QString() << "";
        QTest::newRow("-h") << QStringList{"-h"} << Action::help << QString() << "";
        QTest::newRow("--version") << QStringList{"--version"} << Action::version << QString() << "";
        QTest::newRow("-v") << QStringList{"-v"} << Action::version << QString() << "";
        QTest::newRow("--deck-template") << QStringList{"--deck-template"} << Action::deckTemplate << QString() << "";
        // Two options that take no argument: the first one named decides the action.
        QTest::newRow("the first of two") << QStringList{"--version", "--help"} << Action::version << QString() << "";
        // Qt's own options are skipped together with their values, so "offscreen", "fusion", ":1"
        // and the "ours.velarine" after -qwindowtitle are all consumed, and only the final
        // "ours.velarine" is the deck.
        QTest::newRow("Qt's options and their values")
            << QStringList{"-platform",     "offscreen",     "--style",  "fusion", "-reverse",     "-stylesheet=x.qss",
                           "-qwindowtitle", "ours.velarine", "-display", ":1",     "ours.velarine"}
            << Action::play << "ours.velarine"
            << "";
        QTest::newRow("an unknown option") << QStringList{"--bogus"} << Action::usageError << QString()
                                           << "unknown option --bogus (velarine --help lists the options)";
        QTest::newRow("our option with a value") << QStringList{"--deck-template=x"} << Action::usageError << QString()
                                                 << "unknown option --deck-template=x";
        // Only a prefix is compared, so this row holds as long as the message starts with "unknown
        // option -platform=x".
        QTest::newRow("a Qt option that takes no =")
            << QStringList{"-platform=xcb"} << Action::usageError << QString() << "unknown option -platform=x";
        QTest::newRow("two decks") << QStringList{"a.velarine", "b.velarine"} << Action::usageError << QString()
                                   << "one deck at a time, but a.velarine and b.velarine were named";
        // An unknown option anywhere gives a usage error, even after --help has been read.
        QTest::newRow("an error beats help")
            << QStringList{"--help", "--bogus"} << Action::usageError << QString() << "unknown option --bogus";
        // "-" on its own is a deck path, which readDeckFile takes as standard input.
        QTest::newRow("standard input as the deck") << QStringList{"-"} << Action::play << "-"
                                                    << "";
        QTest::newRow("an argument to --deck-template")
            << QStringList{"--deck-template", "extra"} << Action::usageError << QString()
            << "--deck-template takes no argument, but extra was named";
        // The position does not matter: a path given before -h still counts as an argument to -h.
        QTest::newRow("an argument before --help") << QStringList{"ours.velarine", "-h"} << Action::usageError
                                                   << QString() << "-h takes no argument, but ours.velarine was named";
        QTest::newRow("an argument to --version after --")
            << QStringList{"--version", "--", "-"} << Action::usageError << QString()
            << "--version takes no argument, but - was named";
    }

    void argumentsAreRead()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        // QTEST compares each field with the current row's column of the same name.
        const CommandLine read = parseCommandLine(arguments);
        QTEST(read.action, "action");
        QTEST(read.deckPath, "deck");
        // usageErrorText is called even without an error, and the check below expects an empty
        // text in that case.
        const QString said = usageErrorText(read.error);
        QCOMPARE(bool(read.error), !error.isEmpty());
        // The message only has to start with the row's text, so rows can leave out the variable
        // tail.
        QVERIFY2(error.isEmpty() ? said.isEmpty() : said.startsWith(error), qPrintable(said));
    }

    // One line on standard error and status 2, with no window: the program
    // gets no further than that even without a display.
    // --print-cards takes the PDF file to write, next or after "=", and a
    // deck as the game does; --card-backs goes with it alone.
    void printCardsIsRead_data()
    {
        // "pdf", "backs" and "deck" are checked only on rows without an error.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("pdf");
        QTest::addColumn<bool>("backs");
        QTest::addColumn<QString>("deck");
        QTest::addColumn<QString>("error");
        QTest::newRow("the built-in cards")
            << QStringList{"--print-cards", "cards.pdf"} << "cards.pdf" << false << QString() << "";
        QTest::newRow("a deck, with backs") << QStringList{"ours.velarine", "--card-backs", "--print-cards=cards.pdf"}
                                            << "cards.pdf" << true << "ours.velarine"
                                            << "";
        QTest::newRow("standard input's deck")
            << QStringList{"--print-cards", "cards.pdf", "-"} << "cards.pdf" << false << "-"
            << "";
        QTest::newRow("no file") << QStringList{"--print-cards"} << QString() << false << QString()
                                 << "--print-cards needs the PDF file to write, such as --print-cards ours.pdf";
        // A following option is not taken as the file name, so "--card-backs" leaves --print-cards
        // without one.
        QTest::newRow("an option where the file goes") << QStringList{"--print-cards", "--card-backs"} << QString()
                                                       << false << QString() << "--print-cards needs the PDF file";
        // "--print-cards=" names an empty file, which counts as no file at all.
        QTest::newRow("an empty file name")
            << QStringList{"--print-cards="} << QString() << false << QString() << "--print-cards needs the PDF file";
        QTest::newRow("backs without a print") << QStringList{"--card-backs", "ours.velarine"} << QString() << false
                                               << QString() << "--card-backs goes with --print-cards";
        QTest::newRow("two decks") << QStringList{"--print-cards", "cards.pdf", "a.velarine", "b.velarine"} << QString()
                                   << false << QString()
                                   << "one deck at a time, but a.velarine and b.velarine were named";
    }

    void printCardsIsRead()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        const CommandLine read = parseCommandLine(arguments);
        // The action is printCards exactly when the row expects no error, and usageError
        // otherwise.
        QCOMPARE(read.action, error.isEmpty() ? Action::printCards : Action::usageError);
        const QString said = usageErrorText(read.error);
        QVERIFY2(error.isEmpty() ? said.isEmpty() : said.startsWith(error), qPrintable(said));
        // A failed parse leaves the paths and the flag unchecked.
        if (error.isEmpty()) {
            QTEST(read.pdfPath, "pdf");
            QTEST(read.cardBacks, "backs");
            QTEST(read.deckPath, "deck");
        }
    }

    void aUsageErrorEndsTheProgramAtOnce_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("an unknown option") << QStringList{"--bogus", "ours.velarine"};
        QTest::newRow("--print-cards without a file") << QStringList{"--print-cards"};
        QTest::newRow("--card-backs without --print-cards") << QStringList{"--card-backs"};
        QTest::newRow("two decks") << QStringList{"a.velarine", "b.velarine"};
        QTest::newRow("an argument to --deck-template") << QStringList{"--deck-template", "extra"};
        // "extra" counts as an argument to --help, so help is not printed.
        QTest::newRow("an argument to --help") << QStringList{"--help", "extra"};
    }

    void aUsageErrorEndsTheProgramAtOnce()
    {
        QFETCH(QStringList, arguments);
        const Run run = runProgram(arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        // Exactly one newline, at the very end, and the "velarine: " prefix: a single line of
        // text.
        QVERIFY2(run.err.startsWith("velarine: ") && run.err.count('\n') == 1 && run.err.endsWith('\n'), run.err);
    }

    // A full disk: status 1 and why on standard error, never a cut-off text
    // behind a status of 0.
    void aFailedWriteEndsWithStatusOne_data()
    {
        QTest::addColumn<QString>("option");
        QTest::newRow("--help") << "--help";
        QTest::newRow("--version") << "--version";
        QTest::newRow("--deck-template") << "--deck-template";
    }

    void aFailedWriteEndsWithStatusOne()
    {
        QFETCH(QString, option);
        // Any write to /dev/full fails as if the disk were full, so printing help, the version or
        // the template must fail.
        const Run run = runProgram({option}, QStringLiteral("/dev/full"));
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.startsWith("velarine: cannot write the output: ") && run.err.endsWith('\n'), run.err);
    }

    // "-" reads the deck from standard input, with a file's limit.
    void standardInputIsReadAsADeck_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<bool>("used");
        QTest::addColumn<QString>("problem");
        // writeDeck of the built-in cards and suggestions, read back through "-", must give an
        // equal DeckFile: a round trip.
        QTest::newRow("the template") << writeDeck({builtInGameCards(), builtInSuggestions()}) << true << QString();
        // "# " is 2 bytes, plus fileBytes - 3 'x' characters, plus '\n', makes exactly fileBytes
        // bytes. The size is accepted, but the single comment line holds no cards.
        QTest::newRow("the largest file")
            << QByteArray("# ").append(QByteArray(deckLimits::fileBytes - 3, 'x')).append('\n') << false
            << "the file holds no cards";
        // fileBytes + 1 bytes, one past the limit, so the size alone rejects it with
        // fileTooLarge().
        QTest::newRow("one byte too many") << QByteArray(deckLimits::fileBytes + 1, '#') << false << fileTooLarge();
        QTest::newRow("nothing") << QByteArray() << false << "the file holds no cards";
    }

    void standardInputIsReadAsADeck()
    {
        QFETCH(QByteArray, input);
        QFETCH(bool, used);
        QFETCH(QString, problem);
        QTemporaryFile file;
        QVERIFY(file.open());
        // Flushed, so that the second descriptor opened by name below sees every byte.
        QCOMPARE(file.write(input), input.size());
        QVERIFY(file.flush());
        // The real standard input is kept aside, so it can be put back once the read is done.
        const int savedInput = ::dup(STDIN_FILENO);
        const int opened = ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY);
        QVERIFY(savedInput >= 0 && opened >= 0);
        // The file now sits on descriptor 0; the extra descriptor is closed, and readDeckFile
        // reads the file through "-".
        QCOMPARE(::dup2(opened, STDIN_FILENO), STDIN_FILENO);
        ::close(opened);
        const DeckReading reading = readDeckFile(QStringLiteral("-"));
        ::dup2(savedInput, STDIN_FILENO);
        ::close(savedInput);
        // Rows that succeed compare the whole deck. Rows that fail compare the problem text
        // exactly, not just its start.
        QCOMPARE(reading.deck.has_value(), used);
        if (used)
            QCOMPARE(*reading.deck, (DeckFile{builtInGameCards(), builtInSuggestions()}));
        else
            QCOMPARE(reading.problem.what, problem);
    }

    // "-" read from a terminal, as any command-line tool reads it: one line
    // on standard error says how to end the deck; the deck then typed, ended
    // by Ctrl-D, is the one used.
    void aDeckTypedOnATerminalIsEndedByControlD()
    {
        // A pseudo-terminal pair: the test writes on the master side, and the child reads the
        // slave side as a terminal. O_NOCTTY keeps the test from taking it as its controlling
        // terminal.
        const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(terminal >= 0 && ::grantpt(terminal) == 0 && ::unlockpt(terminal) == 0);
        const int keyboard = ::open(::ptsname(terminal), O_RDWR | O_NOCTTY);
        QVERIFY(keyboard >= 0);
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("typed.pdf"));
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        process.setProcessEnvironment(environment);
        // The modifier runs in the child between fork and exec, so only the child's standard input
        // becomes the terminal.
        process.setChildProcessModifier([keyboard] { ::dup2(keyboard, STDIN_FILENO); });
        process.start(QStringLiteral(VELARINE), {QStringLiteral("--print-cards"), pdf, QStringLiteral("-")});
        QVERIFY(process.waitForStarted());
        // Ten card lines under "[game cards]"; Ctrl-D then ends the input at the start of a line.
        const QByteArray typed = "[game cards]\n" + QByteArray("Kiss\n").repeated(10) + "\x04"; // Ctrl-D
        QCOMPARE(::write(terminal, typed.constData(), typed.size()), typed.size());
        // Both descriptors are closed before the result is checked, so a wait that fails leaves
        // none open.
        const bool ended = process.waitForFinished(20000);
        ::close(keyboard);
        ::close(terminal);
        QVERIFY(ended);
        // Standard error must hold nothing but the one prompt line. Status 0 and a non-empty PDF
        // show that the typed deck was printed.
        QCOMPARE(
            process.readAllStandardError(),
            QByteArray("velarine: reading the deck from the terminal; end it with Ctrl-D at the start of a line\n"));
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(QFileInfo(pdf).size() > 0);
    }

    // A terminal of 80 columns shows --help and the template's head without
    // wrapping, in every language: no line is longer than 79 characters (a
    // combining mark takes no column; the sample decks' folder is as long as
    // its name).
    void helpFitsEightyColumnsInEveryLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("usage");
        // Each row names a locale and the text its --help must start with, which shows the
        // translation was really loaded.
        QTest::newRow("English") << "C.UTF-8"
                                 << "Usage: velarine";
        QTest::newRow("ar") << "ar_EG.UTF-8" << QStringLiteral("الاستخدام: velarine");
        QTest::newRow("de") << "de_DE.UTF-8"
                            << "Aufruf: velarine";
        QTest::newRow("es") << "es_ES.UTF-8"
                            << "Uso: velarine";
        // French puts a no-break space, U+00A0, before the colon.
        QTest::newRow("fr") << "fr_FR.UTF-8" << QStringLiteral("Utilisation\u00A0: velarine");
        QTest::newRow("pl") << "pl_PL.UTF-8" << QStringLiteral("Użycie: velarine");
        QTest::newRow("pt_BR") << "pt_BR.UTF-8"
                               << "Uso: velarine";
    }
    void helpFitsEightyColumnsInEveryLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, usage);
        const Run help = runProgram({QStringLiteral("--help")}, {}, locale);
        QCOMPARE(help.exitCode, 0);
        const QString helpText = QString::fromUtf8(help.out);
        QVERIFY2(helpText.startsWith(usage), qPrintable(helpText.left(60)));
        const Run deckTemplate = runProgram({QStringLiteral("--deck-template")}, {}, locale);
        QCOMPARE(deckTemplate.exitCode, 0);
        // The template's head is its text up to the first blank line.
        const QString templateHead = QString::fromUtf8(deckTemplate.out).section(QStringLiteral("\n\n"), 0, 0);
        for (const QString &line : (helpText + templateHead).split(QLatin1Char('\n'))) {
            // Lines holding a path are not measured.
            if (line.contains(QLatin1Char('/')))
                continue;
            qsizetype columns = 0;
            for (const QChar c : line)
                columns += (c.category() == QChar::Mark_NonSpacing || c.isLowSurrogate()) ? 0 : 1;
            QVERIFY2(columns <= 79, qPrintable(line));
        }
    }

    void helpVersionAndTemplateNeedNoDisplay()
    {
        const Run help = runProgram({QStringLiteral("--help")});
        QCOMPARE(help.exitCode, 0);
        // The usage line must match exactly, and the list must include Qt's -platform as well as
        // the program's own options.
        QVERIFY(help.out.startsWith("Usage: velarine [OPTION]... [DECK]\n"));
        for (const char *option : {"--help", "--version", "--deck-template", "-platform"})
            QVERIFY2(help.out.contains(option), option);
        QVERIFY(help.err.isEmpty());

        const Run version = runProgram({QStringLiteral("--version")});
        QCOMPARE(version.exitCode, 0);
        // The version comes from programVersion, followed by a single newline.
        QCOMPARE(version.out, QByteArray("velarine ") + programVersion + '\n');

        // The built-in cards, timed as they are: a couple's starting point.
        const Run deckTemplate = runProgram({QStringLiteral("--deck-template")});
        QCOMPARE(deckTemplate.exitCode, 0);
        QVERIFY(deckTemplate.out.startsWith("# "));
        // Parsing the template must give back exactly the built-in cards and suggestions.
        QCOMPARE(parseDeck(deckTemplate.out), DeckParse(DeckFile{builtInGameCards(), builtInSuggestions()}));
    }
};

// No QApplication is created, so the test itself needs no display either.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
