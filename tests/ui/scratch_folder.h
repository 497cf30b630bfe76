#pragma once

#include <QFile>
#include <QTemporaryDir>

namespace velarine::testing {

// A folder of files made by a test program, removed when it ends.
class ScratchFolder {
public:
    bool isValid() const { return m_folder.isValid(); }
    QString path(const QString &name) const { return m_folder.filePath(name); }
    QString folderPath() const { return m_folder.path(); }

    bool write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

private:
    QTemporaryDir m_folder;
};

} // namespace velarine::testing
