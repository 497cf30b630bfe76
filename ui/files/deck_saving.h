#pragma once

#include "door.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace velarine {

// Writes a deck file where the players chose, through the file door: into a
// new file beside the old one, renamed over it once whole, so that a failed
// write leaves the old file as it was. Nothing once written, else why not.
std::optional<files::WriteFailure> writeDeckFile(const QString &path, const QByteArray &bytes);

// The message for a save that failed: the file's name, the reason, and, when
// a file stood there, that it is as it was. Lines end in a carriage return.
QString deckSaveFailure(const QString &path, const files::WriteFailure &failure);

} // namespace velarine
