#pragma once

#include <QString>
#include <QStringList>

namespace velarine {

// What the command line asks for: velarine [OPTION]... [DECK]. Qt's own
// options (-platform, -style, -display, ...) are passed over with their
// values: Qt takes them when the application starts.
struct CommandLine {
    enum class Action { play, help, version, deckTemplate, usageError };

    Action action = Action::play;
    QString deckPath; // null: no deck named, the built-in cards
    QString error;    // the usage error, in one line
};

// The arguments after the program's name.
CommandLine parseCommandLine(const QStringList &arguments);
CommandLine parseCommandLine(int argc, char *argv[]);

// Prints what an action other than play asks for (help, version and the
// deck template on standard output, a usage error on standard error) and
// returns the exit status: 0, or 2 for a usage error.
int runCommandLineAction(const CommandLine &commandLine);

} // namespace velarine
