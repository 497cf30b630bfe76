#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

namespace velarine::testing {

// A file system of its own for a test to fill up or make read-only: a small
// tmpfs, which only root may mount. Unmounted when it goes.
class SmallDisk {
public:
    explicit SmallDisk(int kibibytes)
    {
        if (::geteuid() != 0 || !m_mountPoint.isValid())
            return;
        m_mounted =
            run({QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                 QStringLiteral("size=%1k,mode=0755").arg(kibibytes), QStringLiteral("tmpfs"), m_mountPoint.path()});
    }
    ~SmallDisk()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_mountPoint.path()});
    }

    bool isMounted() const { return m_mounted; }
    QString path(const QString &name) const { return QDir(m_mountPoint.path()).filePath(name); }
    bool makeReadOnly() { return run({QStringLiteral("-o"), QStringLiteral("remount,ro"), m_mountPoint.path()}); }
    // Fills the disk with a file of its own until exactly this many bytes (a
    // whole number of pages of 4 KiB) are left, so that a write of more gets
    // that far and no further.
    bool fillLeaving(qint64 bytes)
    {
        QFile filler(path(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray page(4096, 'x');
        while (filler.write(page) == page.size()) { }
        return bytes == 0 || filler.resize(filler.size() - bytes);
    }

private:
    static bool run(const QStringList &arguments) { return QProcess::execute(QStringLiteral("mount"), arguments) == 0; }

    QTemporaryDir m_mountPoint;
    bool m_mounted = false;
};

} // namespace velarine::testing
