// Feeds files to a fuzz target's check, one after the other, without
// libFuzzer: built with the project's normal compiler, it replays the
// committed corpus and every crash found so far as an ordinary test.
//
//   fuzz-replay-<target> [FILE or FOLDER...]   (the target's corpus and regressions when none)
//
// Each input's name is printed before it is fed, so that the last name
// printed before a failure is the input that caused it.
#include "promise.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace {

QStringList inputsIn(const QString &path)
{
    if (!QFileInfo(path).isDir())
        return {path};
    QStringList files;
    QDirIterator it(path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList paths = app.arguments().mid(1);
    if (paths.isEmpty()) {
        // A target without a crash found yet has no folder of regressions.
        paths = {QStringLiteral(VELARINE_FUZZ_CORPUS), QStringLiteral(VELARINE_FUZZ_REGRESSIONS)};
        paths.removeIf([](const QString &path) { return !QFileInfo::exists(path); });
    }
    int replayed = 0;
    for (const QString &path : paths) {
        for (const QString &file : inputsIn(path)) {
            QFile in(file);
            if (!in.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qUtf8Printable(file));
                return 1;
            }
            const QByteArray bytes = in.readAll();
            std::printf("%s\n", qUtf8Printable(file));
            std::fflush(stdout);
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                                   std::size_t(bytes.size()));
            ++replayed;
        }
    }
    std::printf("%d inputs replayed, every promise kept\n", replayed);
    return replayed > 0 ? 0 : 1;
}
