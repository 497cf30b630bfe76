#include "deck_file_writer.h"

#include "ui/logging.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace velarine {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("Decks", text);
}

// Why a file of this name cannot be replaced by a deck; empty when it can
// (a regular file, or none).
QString kindProblem(const QString &path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || S_ISREG(status.st_mode))
        return {};
    if (S_ISDIR(status.st_mode))
        return translated(QT_TRANSLATE_NOOP("Decks", "it is a folder, not a file"));
    if (S_ISFIFO(status.st_mode))
        return translated(QT_TRANSLATE_NOOP("Decks", "it is a named pipe, not a file"));
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        return translated(QT_TRANSLATE_NOOP("Decks", "it is a device, not a file"));
    return translated(QT_TRANSLATE_NOOP("Decks", "it is not a regular file"));
}

// The reason of a failed step, by the system's error where it is one the
// players meet, else in Qt's words.
QString failure(int error, const QString &qtReason)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT: return translated(QT_TRANSLATE_NOOP("Decks", "the disk is full"));
    case EACCES:
    case EPERM: return translated(QT_TRANSLATE_NOOP("Decks", "the folder may not be written to (permission denied)"));
    case EROFS: return translated(QT_TRANSLATE_NOOP("Decks", "the disk may only be read"));
    case ENOENT: return translated(QT_TRANSLATE_NOOP("Decks", "there is no such folder"));
    //: %1 is the system's own description of the error.
    default: return translated(QT_TRANSLATE_NOOP("Decks", "it cannot be written (%1)")).arg(qtReason);
    }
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

} // namespace

QString writeDeckFile(const QString &path, const QByteArray &bytes)
{
    if (QString kind = kindProblem(path); !kind.isEmpty())
        return kind;
    QSaveFile file(path);
    errno = 0;
    // Unbuffered: a write that fails (a full disk) then fails here, where
    // QSaveFile notes it and will not rename the new file over the old one;
    // a failure in the buffer's flush at commit() would slip by it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failure(errno, file.errorString());
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const int error = errno;
        file.cancelWriting();
        return failure(error, file.errorString());
    }
    errno = 0;
    if (!file.commit())
        return failure(errno, file.errorString());
    qCInfo(lcDeck).noquote() << "saved" << path << "with" << bytes.size() << "bytes";
    return {};
}

QString deckSaveFailure(const QString &path, const QString &reason)
{
    QString because = reason;
    if (!because.isEmpty())
        because[0] = because[0].toUpper();
    //: %1 is the file's name, %2 why it could not be written (its first letter made a capital).
    return QCoreApplication::translate("Decks", "The cards could not be saved as \"%1\".\r\r%2.\r\r"
                                                "A file that was there is as it was.")
        .arg(printable(QFileInfo(path).fileName()), because);
}

} // namespace velarine
