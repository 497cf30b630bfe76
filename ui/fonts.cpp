#include "fonts.h"

#include <QStringList>

namespace velarine::fonts {

namespace {

// Liberation Sans shares Arial's advance widths; the others are fallbacks of
// similar width should it be missing.
QFont sansSerif(qreal points, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                      QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

QFont standard() { return sansSerif(8, false); }
QFont arial(qreal points, bool bold) { return sansSerif(points, bold); }
QFont msSansSerif(qreal points, bool bold) { return sansSerif(points, bold); }
QFont system(qreal points, bool bold) { return sansSerif(points, bold); }

} // namespace velarine::fonts
