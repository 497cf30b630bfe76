#include "deck_file_reader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velarine {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("Decks", text);
}

QString notRegular()
{
    return translated(QT_TRANSLATE_NOOP("Decks", "it is not a regular file"));
}

QString systemError(int error)
{
    switch (error) {
    case ENOENT: return translated(QT_TRANSLATE_NOOP("Decks", "there is no such file"));
    case EACCES: return translated(QT_TRANSLATE_NOOP("Decks", "it may not be read (permission denied)"));
    case ENOTDIR: return translated(QT_TRANSLATE_NOOP("Decks", "a part of its path is not a folder"));
    //: %1 is the system's own description of the error.
    default: return translated(QT_TRANSLATE_NOOP("Decks", "it cannot be read (%1)")).arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

// Why a file of this kind is not read at all; empty for a regular file.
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

// Reads to the end, or to one byte past a deck's limit; why not, if it fails.
QString readAtMostTheLimit(int fd, QByteArray &bytes)
{
    while (bytes.size() <= deckLimits::fileBytes) {
        char buffer[64 * 1024];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return systemError(errno);
        if (got == 0)
            break;
        bytes.append(buffer, got);
    }
    return {};
}

// The bytes of a regular file, at most one past the limit; or why not.
std::variant<QByteArray, QString> readRegularFile(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    // Looked at before it is opened: opening a named pipe or a device may
    // wait, or do something of its own.
    if (::stat(name.constData(), &status) != 0)
        return systemError(errno);
    if (QString kind = kindProblem(status.st_mode); !kind.isEmpty())
        return kind;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return systemError(errno);
    QByteArray bytes;
    QString refusal;
    if (::fstat(fd, &status) != 0 || !kindProblem(status.st_mode).isEmpty()) // replaced in the meantime
        refusal = notRegular();
    else if (status.st_size > deckLimits::fileBytes)
        refusal = fileTooLarge();
    else
        refusal = readAtMostTheLimit(fd, bytes);
    ::close(fd);
    if (!refusal.isEmpty())
        return refusal;
    return bytes;
}

// Standard input, for a deck named "-" (velarine --deck-template | ... | velarine -):
// read to its end, at most one byte past the limit as a file is.
std::variant<QByteArray, QString> readStandardInput()
{
    QByteArray bytes;
    if (QString refusal = readAtMostTheLimit(STDIN_FILENO, bytes); !refusal.isEmpty())
        return refusal;
    return bytes;
}

// A file name as it may be shown: a control character in it would break the line.
QString printable(QString name)
{
    for (QChar &c : name) {
        if (c.category() == QChar::Other_Control)
            c = QChar::ReplacementCharacter;
    }
    return name;
}

QString problemText(const DeckProblem &problem)
{
    if (problem.line == 0)
        return problem.what;
    //: %1 is the line's number in the deck file, %2 what is wrong with it.
    return QCoreApplication::translate("Decks", "line %1: %2").arg(problem.line).arg(problem.what);
}

QString countsText(const DeckFile &deck)
{
    int timed = 0;
    for (const GameCard &card : deck.gameCards)
        timed += card.seconds > 0 ? 1 : 0;
    return QStringLiteral("%1 game cards (%2 timed), %3 suggestion cards")
        .arg(deck.gameCards.size())
        .arg(timed)
        .arg(deck.suggestionCards.size());
}

} // namespace

DeckReading readDeckFile(const QString &path)
{
    DeckReading reading{path, std::nullopt, {}, {}};
    std::variant<QByteArray, QString> bytes =
        path == QLatin1String("-") ? readStandardInput() : readRegularFile(path);
    if (auto *problem = std::get_if<QString>(&bytes)) {
        reading.problem = {0, *problem};
    } else {
        DeckParse parsed = parseDeck(std::get<QByteArray>(bytes));
        if (auto *deck = std::get_if<DeckFile>(&parsed)) {
            reading.deck = std::move(*deck);
            reading.text = std::move(std::get<QByteArray>(bytes));
        } else
            reading.problem = std::get<DeckProblem>(parsed);
    }
    if (reading.deck)
        qCInfo(lcDeck).noquote() << "read" << path << "with" << countsText(*reading.deck);
    else
        qCWarning(lcDeck).noquote() << "refused" << path << "-" << problemText(reading.problem);
    return reading;
}

QString deckRefusalMessage(const DeckReading &reading)
{
    QString problem = problemText(reading.problem);
    problem[0] = problem[0].toUpper();
    //: %1 is the file's name, %2 what is wrong with it (its first letter made a capital).
    return QCoreApplication::translate("Decks", "The file \"%1\" cannot be used as a deck.\r\r%2.\r\r"
                                                "The game keeps the cards it had.")
        .arg(printable(QFileInfo(reading.path).fileName()), problem);
}

QString deckRefusalLine(const DeckReading &reading)
{
    //: On the terminal: %1 is the deck file's path, %2 what is wrong with it.
    return QCoreApplication::translate("Decks", "velarine: cannot use the deck %1: %2")
        .arg(printable(reading.path), problemText(reading.problem));
}

} // namespace velarine
