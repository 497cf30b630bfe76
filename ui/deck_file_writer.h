#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

namespace velarine {

// Writes a deck file where the players chose: into a new file beside the old
// one, renamed over it once whole, so that a failed write leaves the old file
// as it was. Returns why it failed, in the players' words; empty once written.
// A folder, a named pipe or a device of that name is left alone.
QString writeDeckFile(const QString &path, const QByteArray &bytes);

// The message for a save that failed: the file's name, the reason, and that
// a file that was there is as it was. Lines end in a carriage return.
QString deckSaveFailure(const QString &path, const QString &reason);

} // namespace velarine
