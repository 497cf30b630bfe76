#pragma once

#include "ui/desktop/data_folders.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QWidget;

namespace velarine {

// The sample decks in the players' language: decks/<language> (decks/de,
// decks/pt_BR) where the data folders hold one, else the English ones in
// decks/ itself (English is the empty language); empty if neither is there.
QString sampleDecksFolder(const QString &language, const QStringList &folders = dataFolders());

// The folder the deck file dialogs start in: the last one used in this run,
// else the sample decks' folder in the language the program runs in (to
// open) or the home folder (to save).
class DeckFolder {
public:
    QString toOpenFrom() const;
    QString toSaveIn() const;
    void remember(const QString &file);

private:
    QString m_lastUsed;
};

// Asks which deck file to open, showing the decks and, on request, all files;
// empty when the players cancel.
QString askDeckToOpen(QWidget *parent, DeckFolder &folder);

// Asks for a file name and writes the bytes there, as a .velarine file unless
// another ending is typed; a name already taken is asked about by the dialog.
// A failed write is told in a message box naming the file and why. True once
// written.
bool saveDeckAs(QWidget *parent, DeckFolder &folder, const QByteArray &bytes);

} // namespace velarine
