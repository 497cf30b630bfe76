#include "door.h"

#include "game/deck_format.h"
#include "game/texts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velarine::files {

namespace {

using texts::translated;

QString systemDescription(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString notRegular() { return translated(QT_TRANSLATE_NOOP("Decks", "it is not a regular file")); }

// Why a thing of this kind is neither read nor replaced; empty for a regular file.
QString kindProblem(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return translated(QT_TRANSLATE_NOOP("Decks", "it is a folder, not a file"));
    if (S_ISFIFO(mode))
        return translated(QT_TRANSLATE_NOOP("Decks", "it is a named pipe, not a file"));
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return translated(QT_TRANSLATE_NOOP("Decks", "it is a device, not a file"));
    return notRegular();
}

// Why a file could not be read, by the system's error.
QString readFailure(int error)
{
    switch (error) {
    case ENOENT: return translated(QT_TRANSLATE_NOOP("Decks", "there is no such file"));
    case EACCES: return translated(QT_TRANSLATE_NOOP("Decks", "it may not be read (permission denied)"));
    case ENOTDIR: return translated(QT_TRANSLATE_NOOP("Decks", "a part of its path is not a folder"));
    //: %1 is the system's own description of the error.
    default: return translated(QT_TRANSLATE_NOOP("Decks", "it cannot be read (%1)")).arg(systemDescription(error));
    }
}

// Why a step of a write failed, by the system's error where it is one the
// players meet, else in the system's or Qt's words.
QString writeFailure(int error, const QString &qtReason)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT: return translated(QT_TRANSLATE_NOOP("Decks", "the disk is full"));
    case EACCES:
    case EPERM: return translated(QT_TRANSLATE_NOOP("Decks", "the folder may not be written to (permission denied)"));
    case EROFS: return translated(QT_TRANSLATE_NOOP("Decks", "the disk may only be read"));
    case ENOENT: return translated(QT_TRANSLATE_NOOP("Decks", "there is no such folder"));
    case ENOTDIR: return translated(QT_TRANSLATE_NOOP("Decks", "a part of its path is not a folder"));
    //: %1 is the system's own description of the error.
    default:
        return translated(QT_TRANSLATE_NOOP("Decks", "it cannot be written (%1)"))
            .arg(error != 0 ? systemDescription(error) : qtReason);
    }
}

// Waits until a descriptor opened without blocking has something to read.
bool waitForInput(int fd)
{
    pollfd wanted{fd, POLLIN, 0};
    return ::poll(&wanted, 1, -1) >= 0 || errno == EINTR;
}

// Reads to the end, or to one byte past a deck's limit; why not, if it fails.
QString readAtMostTheLimit(int fd, QByteArray &bytes)
{
    while (bytes.size() <= deckLimits::fileBytes) {
        char buffer[64 * 1024];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && (errno == EINTR || ((errno == EAGAIN || errno == EWOULDBLOCK) && waitForInput(fd))))
            continue;
        if (got < 0)
            return readFailure(errno);
        if (got == 0)
            break;
        bytes.append(buffer, got);
    }
    return bytes.size() > deckLimits::fileBytes ? fileTooLarge() : QString();
}

Reading readOpenFile(int fd)
{
    QByteArray bytes;
    if (QString refusal = readAtMostTheLimit(fd, bytes); !refusal.isEmpty())
        return refusal;
    return bytes;
}

Commit &commitStep()
{
    static Commit step = [](QSaveFile &file) { return file.commit(); };
    return step;
}

void sayHowToEndTheDeck()
{
    //: On the terminal, when "velarine -" reads the deck from the keyboard. Ctrl-D is the
    //: key that ends it, named as the language's keyboards name it.
    const QString line = QCoreApplication::translate(
        "Decks", "velarine: reading the deck from the terminal; end it with Ctrl-D at the start of a line");
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace

Reading readFile(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status { };
    // Looked at before it is opened: opening a named pipe or a device may
    // wait, or do something of its own.
    if (::stat(name.constData(), &status) != 0)
        return readFailure(errno);
    if (QString kind = kindProblem(status.st_mode); !kind.isEmpty())
        return kind;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return readFailure(errno);
    Reading reading;
    if (::fstat(fd, &status) != 0 || !kindProblem(status.st_mode).isEmpty()) // replaced in the meantime
        reading = notRegular();
    else if (status.st_size > deckLimits::fileBytes)
        reading = fileTooLarge();
    else
        reading = readOpenFile(fd);
    ::close(fd);
    return reading;
}

Reading readStandardInput()
{
    if (::isatty(STDIN_FILENO))
        sayHowToEndTheDeck();
    return readOpenFile(STDIN_FILENO);
}

namespace {

// Whether a file stands at the path, and its status.
bool statusOf(const QString &path, struct stat &status)
{
    return ::stat(QFile::encodeName(path).constData(), &status) == 0;
}

} // namespace

WriteFailure notWritten(const QString &path, const QString &reason)
{
    struct stat status { };
    return WriteFailure{reason, statusOf(path, status) && S_ISREG(status.st_mode)};
}

std::optional<WriteFailure> writeFile(const QString &path, QByteArrayView bytes)
{
    struct stat status { };
    const bool there = statusOf(path, status);
    if (there && !S_ISREG(status.st_mode))
        return WriteFailure{kindProblem(status.st_mode), false};
    QSaveFile file(path);
    errno = 0;
    // Unbuffered: a write that fails (a full disk) then fails here, where
    // QSaveFile notes it and will not rename the new file over the old one;
    // a failure in the buffer's flush at commit() would slip by it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return WriteFailure{writeFailure(errno, file.errorString()), there};
    errno = 0;
    if (file.write(bytes.data(), bytes.size()) != bytes.size()) {
        // Taken before the cancel, which puts a reason of its own in place.
        WriteFailure failure{writeFailure(errno, file.errorString()), there};
        file.cancelWriting();
        return failure;
    }
    errno = 0;
    if (!commitStep()(file))
        return WriteFailure{writeFailure(errno, file.errorString()), there};
    return std::nullopt;
}

CommitStandIn::CommitStandIn(Commit commit) : m_before(std::exchange(commitStep(), std::move(commit))) { }

CommitStandIn::~CommitStandIn() { commitStep() = std::move(m_before); }

QString printable(QString text)
{
    for (QChar &c : text) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph)
            c = QChar::ReplacementCharacter;
    }
    return text;
}

QString printableName(const QString &path) { return printable(QFileInfo(path).fileName()); }

QString capitalised(QString reason)
{
    if (!reason.isEmpty())
        reason[0] = reason[0].toUpper();
    return reason;
}

} // namespace velarine::files
