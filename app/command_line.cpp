#include "command_line.h"

#include "application.h"
#include "game/deck_format.h"
#include "game/deck_text.h"
#include "ui/desktop/data_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace velarine {

namespace {

// Qt's own command-line options, as Qt 6 reads them with one dash or two.
const QStringList qtOptionsWithValue{
    QStringLiteral("platform"),
    QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"),
    QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"),
    QStringLiteral("geometry"),
    QStringLiteral("qwindowicon"),
    QStringLiteral("icon"),
    QStringLiteral("qwindowtitle"),
    QStringLiteral("title"),
    QStringLiteral("session"),
    QStringLiteral("style"),
    QStringLiteral("stylesheet"),
    QStringLiteral("display"),
    QStringLiteral("name"),
    QStringLiteral("visual"),
    QStringLiteral("qmljsdebugger"),
};
const QStringList qtFlags{QStringLiteral("reverse"), QStringLiteral("testability"), QStringLiteral("widgetcount"),
                          QStringLiteral("nograb"),  QStringLiteral("dograb"),      QStringLiteral("sync")};
const QStringList qtOptionsWithEquals{QStringLiteral("style"), QStringLiteral("stylesheet"),
                                      QStringLiteral("qmljsdebugger")};

CommandLine::Action ownAction(const QString &option)
{
    if (option == QLatin1String("-h") || option == QLatin1String("--help"))
        return CommandLine::Action::help;
    if (option == QLatin1String("-v") || option == QLatin1String("--version"))
        return CommandLine::Action::version;
    if (option == QLatin1String("--deck-template"))
        return CommandLine::Action::deckTemplate;
    return CommandLine::Action::play;
}

CommandLine usageError(UsageError::Kind kind, const QString &first, const QString &second = {})
{
    CommandLine refused;
    refused.action = CommandLine::Action::usageError;
    refused.error = {kind, first, second};
    return refused;
}

const QString printOption = QStringLiteral("--print-cards");
const QString backsOption = QStringLiteral("--card-backs");

// The file named to --print-cards, as its next argument or after "=": null
// when there is none, or an option stands there instead.
QString printFile(const QStringList &arguments, qsizetype &i)
{
    const QString &argument = arguments[i];
    if (argument.startsWith(printOption + QLatin1Char('=')))
        return argument.mid(printOption.size() + 1);
    if (i + 1 >= arguments.size())
        return {};
    const QString &next = arguments[i + 1];
    if (next.startsWith(QLatin1Char('-')) && next != QLatin1String("-"))
        return {};
    return arguments[++i];
}

bool takesNoDeck(CommandLine::Action action)
{
    return action == CommandLine::Action::help || action == CommandLine::Action::version
           || action == CommandLine::Action::deckTemplate;
}

// Where the installed sample decks lie.
QString sampleDecksFolder()
{
    const QString folder = findInDataFolders(QStringLiteral("decks"));
    return QFileInfo(folder).isDir() ? folder : QString();
}

// The deck's limits in the help and the template.
QString withDeckFacts(const QString &text)
{
    using namespace deckLimits;
    return text.arg(fewestGameCards).arg(mostCardsOfAKind).arg(fewestSuggestionCards).arg(mostCardsOfAKind);
}

QString helpText()
{
    //: The output of velarine --help. The option names, "velarine", FILE.pdf and the deck
    //: file's keywords [suggestion cards] and [game cards] stay as they are; "File > Print
    //: Cards" is the menu item as the window shows it; keep each line under 80 characters.
    //: A deck holds %1 to %2 game cards and %3 to %4 suggestion cards.
    QString help = QCoreApplication::translate(
        "CommandLine", "Usage: velarine [OPTION]... [DECK]\n"
                       "Velarine, a card game for two partners.\n"
                       "\n"
                       "  DECK             your own deck of cards, played instead of the built-in one;\n"
                       "                   - reads it from standard input\n"
                       "  -h, --help       print this help and exit\n"
                       "  -v, --version    print the version and exit\n"
                       "  --deck-template  print the built-in cards as a deck, to start your own from\n"
                       "  --print-cards FILE.pdf\n"
                       "                   write the cards of DECK, or the built-in ones, to a PDF\n"
                       "                   file as File > Print Cards prints them, and exit\n"
                       "  --card-backs     with --print-cards: a page of card backs after each page\n"
                       "\n"
                       "A deck file is UTF-8 text with one card a line; lines that start with # are\n"
                       "comments. A game card may end in its time, such as {3:00} or {0:30}. The line\n"
                       "[suggestion cards] starts the suggestion cards, [game cards] the game cards.\n"
                       "A deck holds %1 to %2 game cards, or none, and %3 to %4 suggestion cards,\n"
                       "or none; each game deals ten of its game cards.\n"
                       "\n"
                       "Qt's own options, such as -platform and -style, work as in any Qt program.\n");
    help = withDeckFacts(help);
    if (const QString samples = sampleDecksFolder(); !samples.isEmpty())
        help += QCoreApplication::translate("CommandLine", "Sample decks: %1\n").arg(samples);
    return help;
}

// Standard output in full, or status 1 and why on standard error: a full
// disk must not leave a cut-off help or deck template behind a status of 0.
int print(const QByteArray &text)
{
    const std::size_t size = static_cast<std::size_t>(text.size());
    if (std::fwrite(text.constData(), 1, size, stdout) == size && std::fflush(stdout) == 0)
        return 0;
    const int error = errno;
    //: On the terminal, when the help or the deck template cannot be written
    //: (such as to a full disk): %1 is the system's reason.
    const QString line = QCoreApplication::translate("CommandLine", "velarine: cannot write the output: %1\n")
                             .arg(QString::fromLocal8Bit(std::strerror(error)));
    std::fputs(line.toLocal8Bit().constData(), stderr);
    return 1;
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments)
{
    CommandLine result;
    QString actionOption; // the first of --help, --version and --deck-template named
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (optionsEnded || !argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
            if (!result.deckPath.isNull())
                return usageError(UsageError::Kind::twoDecks, result.deckPath, argument);
            result.deckPath = argument;
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (argument == printOption || argument.startsWith(printOption + QLatin1Char('='))) {
            const QString file = printFile(arguments, i);
            if (file.isEmpty())
                return usageError(UsageError::Kind::missingFile, printOption);
            if (result.pdfPath.isNull())
                result.pdfPath = file;
            if (result.action == CommandLine::Action::play) // the first action named
                result.action = CommandLine::Action::printCards;
            continue;
        }
        if (argument == backsOption) {
            result.cardBacks = true;
            continue;
        }
        if (const CommandLine::Action action = ownAction(argument); action != CommandLine::Action::play) {
            if (result.action == CommandLine::Action::play) { // the first one named
                result.action = action;
                actionOption = argument;
            }
            continue;
        }
        const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        if (qtOptionsWithValue.contains(name))
            ++i;
        else if (!qtFlags.contains(name) && !qtOptionsWithEquals.contains(name.section(QLatin1Char('='), 0, 0)))
            return usageError(UsageError::Kind::unknownOption, argument);
    }
    // Help, the version and the template take no deck: a word after them is a mistake.
    if (takesNoDeck(result.action) && !result.deckPath.isNull())
        return usageError(UsageError::Kind::argumentToAnAction, actionOption, result.deckPath);
    if (result.cardBacks && result.pdfPath.isNull())
        return usageError(UsageError::Kind::backsWithoutPrint, backsOption);
    return result;
}

CommandLine parseCommandLine(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    return parseCommandLine(arguments);
}

QString usageErrorText(const UsageError &error)
{
    switch (error.kind) {
    case UsageError::Kind::unknownOption:
        return QCoreApplication::translate("CommandLine", "unknown option %1 (velarine --help lists the options)")
            .arg(error.first);
    case UsageError::Kind::twoDecks:
        //: A usage error on the terminal: %1 and %2 are the two decks named.
        return QCoreApplication::translate("CommandLine", "one deck at a time, but %1 and %2 were named")
            .arg(error.first, error.second);
    case UsageError::Kind::argumentToAnAction:
        //: A usage error on the terminal: %1 is an option such as --help, %2 the word named after it.
        return QCoreApplication::translate("CommandLine", "%1 takes no argument, but %2 was named")
            .arg(error.first, error.second);
    case UsageError::Kind::missingFile:
        //: A usage error on the terminal: %1 is the option, --print-cards.
        return QCoreApplication::translate("CommandLine", "%1 needs the PDF file to write, such as %1 ours.pdf")
            .arg(error.first);
    case UsageError::Kind::backsWithoutPrint:
        //: A usage error on the terminal: %1 is --card-backs; --print-cards stays as it is.
        return QCoreApplication::translate("CommandLine", "%1 goes with --print-cards").arg(error.first);
    case UsageError::Kind::none: break;
    }
    return {};
}

int runCommandLineAction(const CommandLine &commandLine)
{
    switch (commandLine.action) {
    case CommandLine::Action::help: return print(helpText().toUtf8());
    case CommandLine::Action::version: return print(QByteArray("velarine ") + programVersion + '\n');
    case CommandLine::Action::deckTemplate: return print(builtInDeckText());
    case CommandLine::Action::usageError:
        std::fputs(QStringLiteral("velarine: %1\n").arg(usageErrorText(commandLine.error)).toLocal8Bit().constData(),
                   stderr);
        return 2;
    case CommandLine::Action::play:
    case CommandLine::Action::printCards: break;
    }
    return 0;
}

} // namespace velarine
