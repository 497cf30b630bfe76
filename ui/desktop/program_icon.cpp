#include "program_icon.h"

#include <QImageReader>
#include <QPixmap>

namespace velarine {

// Read as the PNG it is, with no guessing: a reader left to guess loads every
// picture plugin (GIF, ICO, ...) to ask it about the file, and this runs
// before the splash's first paint.
QIcon programIcon()
{
    QImageReader reader(QStringLiteral(":/icons/velarine.png"), "png");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

} // namespace velarine
