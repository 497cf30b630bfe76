#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>
#include <variant>

class QSaveFile;

// The one way in and out for the files the program reads and writes: a deck
// from a file, a drop, the Open dialog or standard input; a saved deck; a
// printed PDF. What every file needs is here once: the check of its kind (a
// folder, a named pipe, a device, or a link to one, is never opened), the
// size limit, the write into a new file renamed over the old one, the
// reasons in the players' words, and the file's name as a message may show it.
namespace velarine::files {

// A file's bytes, or why they could not be read, in the players' words.
using Reading = std::variant<QByteArray, QString>;

// A regular file's bytes, at most a deck file's limit; a file over it is
// refused. Nothing ever waits: a folder, a named pipe or a device is refused
// without being opened.
Reading readFile(const QString &path);

// Standard input to its end, with a file's limit, as a command-line tool
// reads it: call it before any window shows, since it waits for the writer.
// When standard input is a terminal, one line on standard error says how to
// end the deck.
Reading readStandardInput();

// Why a write failed, in the players' words, and whether a regular file
// stood at the path: a failed write leaves that one as it was.
struct WriteFailure {
    QString reason;
    bool oldFileKept = false;

    friend bool operator==(const WriteFailure &, const WriteFailure &) = default;
};

// Writes the bytes where the players chose, into a new file beside the old
// one that is renamed over it once whole: nothing, or why not. A folder, a
// named pipe or a device of that name is left alone.
std::optional<WriteFailure> writeFile(const QString &path, QByteArrayView bytes);

// A write that failed before it began (nothing to write): whatever stood at
// the path is as it was.
WriteFailure notWritten(const QString &path, const QString &reason);

// The last step of a write: the whole new file put in the old one's place
// (QSaveFile::commit()). A test puts a step of its own in for as long as the
// stand-in lives, to fail as a rename or a network disk's close can.
using Commit = std::function<bool(QSaveFile &)>;
class CommitStandIn {
public:
    explicit CommitStandIn(Commit commit);
    ~CommitStandIn();
    CommitStandIn(const CommitStandIn &) = delete;
    CommitStandIn &operator=(const CommitStandIn &) = delete;

private:
    Commit m_before;
};

// A name or a path as a message or the terminal may show it: a control
// character or a line break in it would break the line, so each becomes U+FFFD.
QString printable(QString text);

// The file's own name, without its folder, as a message may show it.
QString printableName(const QString &path);

// The first letter made a capital, for a reason that starts a sentence.
QString capitalised(QString reason);

} // namespace velarine::files
