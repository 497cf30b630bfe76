#include "deck_file_dialogs.h"

#include "deck_saving.h"
#include "game/object_names.h"
#include "ui/message_box.h"
#include "ui/text/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

namespace velarine {

namespace {

QStringList deckFilters()
{
    //: A file dialog's filter: keep "(*.velarine)" as it is.
    return {QCoreApplication::translate("Decks", "Velarine decks (*.velarine)"),
            //: A file dialog's filter: keep "(*)" as it is.
            QCoreApplication::translate("Decks", "All files (*)")};
}

// Qt's file dialog keeps its history and sizes in the user's QtProject.conf
// when it closes. Velarine writes nothing but the files the players save: the
// dialog's settings are pointed at a place where no file can be made, so they
// last for the run only. The program keeps no settings of its own.
void keepDialogSettingsUnwritten()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
}

// The first file chosen in a dialog shown modally over the parent; empty when cancelled.
QString ask(QFileDialog &dialog)
{
    dialog.setNameFilters(deckFilters());
    dialog.setWindowModality(Qt::WindowModal);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

} // namespace

QString sampleDecksFolder(const QString &language, const QStringList &folders)
{
    QStringList names{QStringLiteral("decks")};
    if (!language.isEmpty())
        names.prepend(QStringLiteral("decks/%1").arg(language));
    for (const QString &name : names) {
        const QString found = findInDataFolders(name, folders);
        if (QFileInfo(found).isDir())
            return found;
    }
    return {};
}

QString DeckFolder::toOpenFrom() const
{
    if (!m_lastUsed.isEmpty())
        return m_lastUsed;
    const QString samples = sampleDecksFolder(translationLanguage());
    return samples.isEmpty() ? QDir::homePath() : samples;
}

QString DeckFolder::toSaveIn() const { return m_lastUsed.isEmpty() ? QDir::homePath() : m_lastUsed; }

void DeckFolder::remember(const QString &file) { m_lastUsed = QFileInfo(file).absolutePath(); }

QString askDeckToOpen(QWidget *parent, DeckFolder &folder)
{
    keepDialogSettingsUnwritten();
    //: The caption of the file dialog of File > Open Deck.
    QFileDialog dialog(parent, QCoreApplication::translate("Decks", "Open Deck"), folder.toOpenFrom());
    dialog.setObjectName(QString::fromLatin1(objectNames::openDeckDialog));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QString file = ask(dialog);
    if (!file.isEmpty())
        folder.remember(file);
    return file;
}

bool saveDeckAs(QWidget *parent, DeckFolder &folder, const QByteArray &bytes)
{
    keepDialogSettingsUnwritten();
    //: The caption of the file dialog that saves the cards as a deck file.
    QFileDialog dialog(parent, QCoreApplication::translate("Decks", "Save Deck As"), folder.toSaveIn());
    dialog.setObjectName(QString::fromLatin1(objectNames::saveDeckDialog));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("velarine"));
    const QString file = ask(dialog);
    if (file.isEmpty())
        return false;
    folder.remember(file);
    if (const std::optional<files::WriteFailure> failure = writeDeckFile(file, bytes)) {
        showModalMessage(parent, deckSaveFailure(file, *failure));
        return false;
    }
    return true;
}

} // namespace velarine
