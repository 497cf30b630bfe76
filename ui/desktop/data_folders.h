#pragma once

#include <QString>
#include <QStringList>

namespace velarine {

// Where the program's data files may lie, in the order they are looked in:
// the program's own folder, <prefix>/share/velarine beside its <prefix>/bin
// (in the build folder as when installed), then velarine/ in each of the
// desktop's data folders. Works before the application object exists, as
// --help needs.
QStringList dataFolders();

// The first of these folders that holds an entry of this name, as an
// absolute path; empty if none does.
QString findInDataFolders(const QString &name, const QStringList &folders = dataFolders());

} // namespace velarine
