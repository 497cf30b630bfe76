#include "command_line.h"

#include "application.h"
#include "game/card_texts.h"
#include "game/deck_format.h"
#include "game/suggestion_texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace velarine {

namespace {

// Qt's own command-line options, as Qt 6 reads them with one dash or two.
const QStringList qtOptionsWithValue{
    QStringLiteral("platform"), QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
    QStringLiteral("plugin"),   QStringLiteral("qwindowgeometry"),    QStringLiteral("geometry"),
    QStringLiteral("qwindowicon"), QStringLiteral("icon"),            QStringLiteral("qwindowtitle"),
    QStringLiteral("title"),    QStringLiteral("session"),            QStringLiteral("style"),
    QStringLiteral("stylesheet"), QStringLiteral("display"),          QStringLiteral("name"),
    QStringLiteral("visual"),   QStringLiteral("qmljsdebugger"),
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

CommandLine usageError(const QString &error)
{
    return {CommandLine::Action::usageError, {}, error};
}

// Where the installed sample decks lie: <prefix>/share/velarine/decks beside <prefix>/bin.
QString sampleDecksFolder()
{
    const QString program = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    const QString folder = QDir::cleanPath(QFileInfo(program).absolutePath() + QStringLiteral("/../share/velarine/decks"));
    return QFileInfo(folder).isDir() ? folder : QString();
}

QString helpText()
{
    //: The output of velarine --help. The option names, "velarine" and the deck file's
    //: keywords [suggestion cards] and [game cards] stay as they are; keep each line
    //: under 80 characters.
    QString help = QCoreApplication::translate("CommandLine",
        "Usage: velarine [OPTION]... [DECK]\n"
        "Velarine, a card game for two partners.\n"
        "\n"
        "  DECK             a deck file of your own cards, played instead of the built-in ones\n"
        "  -h, --help       print this help and exit\n"
        "  -v, --version    print the version and exit\n"
        "  --deck-template  print the built-in cards as a deck file, to start your own from\n"
        "\n"
        "A deck file is UTF-8 text with one card a line; lines that start with # are\n"
        "comments. A game card may end in its time, such as {3:00} or {0:30}. The line\n"
        "[suggestion cards] starts the suggestion cards, [game cards] the game cards.\n"
        "A deck holds 10 to 1000 game cards, or none, and 2 to 1000 suggestion cards,\n"
        "or none; each game deals ten of its game cards.\n"
        "\n"
        "Qt's own options, such as -platform and -style, work as in any Qt program.\n");
    if (const QString samples = sampleDecksFolder(); !samples.isEmpty())
        help += QCoreApplication::translate("CommandLine", "Sample decks: %1\n").arg(samples);
    return help;
}

QByteArray deckTemplate()
{
    //: The comment at the head of velarine --deck-template: every line starts with "# ".
    return QCoreApplication::translate("CommandLine",
               "# The cards of Velarine, as a deck file: change them, add your own, save\n"
               "# the file as, say, ours.velarine and open it with Velarine, or drop it on\n"
               "# its window. One card a line; lines that start with # are comments. A game\n"
               "# card that ends in a time, such as {3:00} or {0:30}, is timed. A deck holds\n"
               "# 10 to 1000 game cards, or none, and 2 to 1000 suggestion cards, or none.\n")
               .toUtf8()
           + '\n' + writeDeck({builtInGameCards(), builtInSuggestions()});
}

int print(std::FILE *stream, const QByteArray &text)
{
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stream);
    return std::fflush(stream) == 0 ? 0 : 1;
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments)
{
    CommandLine result;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (optionsEnded || !argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
            if (!result.deckPath.isNull())
                //: A usage error on the terminal: %1 and %2 are the two decks named.
                return usageError(QCoreApplication::translate("CommandLine", "one deck at a time, but %1 and %2 were named")
                                      .arg(result.deckPath, argument));
            result.deckPath = argument;
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (const CommandLine::Action action = ownAction(argument); action != CommandLine::Action::play) {
            if (result.action == CommandLine::Action::play) // the first one named
                result.action = action;
            continue;
        }
        const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        if (qtOptionsWithValue.contains(name))
            ++i;
        else if (!qtFlags.contains(name) && !qtOptionsWithEquals.contains(name.section(QLatin1Char('='), 0, 0)))
            return usageError(QCoreApplication::translate("CommandLine", "unknown option %1 (velarine --help lists the options)")
                                  .arg(argument));
    }
    return result;
}

CommandLine parseCommandLine(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    return parseCommandLine(arguments);
}

int runCommandLineAction(const CommandLine &commandLine)
{
    switch (commandLine.action) {
    case CommandLine::Action::help: return print(stdout, helpText().toUtf8());
    case CommandLine::Action::version: return print(stdout, QByteArray("velarine ") + programVersion + '\n');
    case CommandLine::Action::deckTemplate: return print(stdout, deckTemplate());
    case CommandLine::Action::usageError:
        print(stderr, QStringLiteral("velarine: %1\n").arg(commandLine.error).toLocal8Bit());
        return 2;
    case CommandLine::Action::play: break;
    }
    return 0;
}

} // namespace velarine
