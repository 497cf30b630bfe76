#include "fonts.h"

#include <QStringList>

namespace velarine::fonts {

namespace {

// The designed face first, for machines that have it; then Liberation Sans,
// which shares Arial's advance widths, and fallbacks of similar width.
QFont face(const QString &designed, qreal points, bool bold)
{
    QFont font;
    font.setFamilies({designed, QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                      QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

QFont standard() { return face(QStringLiteral("MS Sans Serif"), 8, false); }
QFont arial(qreal points, bool bold) { return face(QStringLiteral("Arial"), points, bold); }
QFont msSansSerif(qreal points, bool bold) { return face(QStringLiteral("MS Sans Serif"), points, bold); }
QFont system(qreal points, bool bold) { return face(QStringLiteral("System"), points, bold); }

} // namespace velarine::fonts
