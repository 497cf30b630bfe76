#include "deck_saving.h"

#include "ui/desktop/logging.h"

#include <QCoreApplication>

namespace velarine {

std::optional<files::WriteFailure> writeDeckFile(const QString &path, const QByteArray &bytes)
{
    std::optional<files::WriteFailure> failure = files::writeFile(path, bytes);
    if (!failure)
        qCInfo(lcDeck).noquote() << "saved" << files::printable(path) << "with" << bytes.size() << "bytes";
    return failure;
}

QString deckSaveFailure(const QString &path, const files::WriteFailure &failure)
{
    const QString name = files::printableName(path);
    const QString because = files::capitalised(failure.reason);
    if (failure.oldFileKept) {
        //: %1 is the file's name, %2 why it could not be written (its first letter made a capital).
        return QCoreApplication::translate("Decks", "The cards could not be saved as \"%1\".\r\r%2.\r\r"
                                                    "A file that was there is as it was.")
            .arg(name, because);
    }
    //: No file stood under that name before: %1 is the file's name, %2 why it could not be
    //: written (its first letter made a capital).
    return QCoreApplication::translate("Decks", "The cards could not be saved as \"%1\".\r\r%2.").arg(name, because);
}

} // namespace velarine
