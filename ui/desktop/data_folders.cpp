#include "data_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace velarine {

namespace {

// The program's folder, with the links that lead to the program resolved: a
// link in a bin/ folder of the path finds the data of the installation it
// points into.
QString programFolder()
{
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
}

} // namespace

QStringList dataFolders()
{
    const QString program = programFolder();
    QStringList folders{program, QDir::cleanPath(program + QStringLiteral("/../share/velarine"))};
    for (const QString &data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString folder = QDir::cleanPath(data + QStringLiteral("/velarine"));
        if (!folders.contains(folder))
            folders << folder;
    }
    return folders;
}

QString findInDataFolders(const QString &name, const QStringList &folders)
{
    for (const QString &folder : folders) {
        const QFileInfo entry(QDir(folder), name);
        if (entry.exists())
            return entry.absoluteFilePath();
    }
    return {};
}

} // namespace velarine
