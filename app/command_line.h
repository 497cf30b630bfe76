#pragma once

#include <QString>
#include <QStringList>

namespace velarine {

// Why a command line cannot be followed, kept as a value and put into words
// (in the installed translation's language) only when it is printed.
struct UsageError {
    enum class Kind {
        none,
        unknownOption,
        twoDecks,
        argumentToAnAction,
        missingFile,
        backsWithoutPrint
    };

    Kind kind = Kind::none;
    // the unknown option; the first deck; the option that takes no argument;
    // the option that needs a file; --card-backs
    QString first;
    QString second; // the second deck; the argument that option was given

    explicit operator bool() const { return kind != Kind::none; }
    friend bool operator==(const UsageError &, const UsageError &) = default;
};

// What the command line asks for: velarine [OPTION]... [DECK]. Qt's own
// options (-platform, -style, -display, ...) are passed over with their
// values: Qt takes them when the application starts. A deck named "-" is
// read from standard input.
struct CommandLine {
    enum class Action {
        play,
        help,
        version,
        deckTemplate,
        printCards,
        usageError
    };

    Action action = Action::play;
    QString deckPath;       // null: no deck named, the built-in cards
    QString pdfPath;        // for Action::printCards: the file to write
    bool cardBacks = false; // for Action::printCards: a page of backs after each page
    UsageError error;       // for Action::usageError
};

// The arguments after the program's name.
CommandLine parseCommandLine(const QStringList &arguments);
CommandLine parseCommandLine(int argc, char *argv[]);

// The usage error in one line, in the installed translation's language.
QString usageErrorText(const UsageError &error);

// Prints what an action other than play and printCards asks for (help,
// version and the deck template on standard output, a usage error on
// standard error) and returns the exit status: 0; 1 when standard output
// cannot take it all (a full disk), said on standard error; 2 for a usage error.
int runCommandLineAction(const CommandLine &commandLine);

} // namespace velarine
