#include "text_room.h"

#include <QGlyphRun>
#include <QLabel>
#include <QPushButton>
#include <QRawFont>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>

#include <cmath>

namespace velarine {

QRect lineRoom(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return {};
    }
    line.setPosition(QPointF(0, 0));
    layout.endLayout();

    // Down to the baseline, and the ink of each glyph in the font that draws
    // it: below the baseline only what is drawn counts, and a mark may pass
    // the font's descent.
    QRectF room(0, 0, line.naturalTextWidth(), line.ascent());
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QRawFont face = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const QRectF ink = face.boundingRect(glyphs[i]).translated(positions[i]);
            if (!ink.isEmpty())
                room |= ink;
        }
    }
    const int left = static_cast<int>(std::floor(room.left()));
    const int top = static_cast<int>(std::floor(room.top()));
    return QRect(QPoint(left, top),
                 QPoint(static_cast<int>(std::ceil(room.right())) - 1, static_cast<int>(std::ceil(room.bottom())) - 1));
}

namespace {

// QLabel's indent, as documented: the one given, or, for a label with a frame
// and none given, half the width of "x"; it applies to each edge the text is
// aligned to.
int effectiveIndent(const QLabel &label)
{
    if (label.indent() >= 0)
        return label.indent();
    if (label.frameWidth() > 0)
        return label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - label.margin();
    return 0;
}

} // namespace

int marksAbove(const QString &text, const QFont &font) { return qMax(0, -lineRoom(text, font).top()); }

QSize labelSizeFor(const QLabel &label, const QString &text)
{
    const QRect room = lineRoom(text, label.font());
    const QRect contents = label.contentsRect();
    const int margin = label.margin();
    int left = contents.left() + margin;
    int top = contents.top() + margin;
    int right = label.width() - contents.right() - 1 + margin;
    int bottom = label.height() - contents.bottom() - 1 + margin;
    const int indent = effectiveIndent(label);
    const Qt::Alignment alignment = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
    if (indent > 0) {
        if (alignment & Qt::AlignLeft)
            left += indent;
        if (alignment & Qt::AlignRight)
            right += indent;
        if (alignment & Qt::AlignTop)
            top += indent;
        if (alignment & Qt::AlignBottom)
            bottom += indent;
    }
    // Marks that reach above the line's top are the top margin's to make room for.
    return QSize(left + room.width() + right, top + room.bottom() + 1 + bottom);
}

void fitLabelHeight(QLabel &label, const QString &text)
{
    QMargins margins = label.contentsMargins();
    if (const int above = marksAbove(text, label.font()); margins.top() < above) {
        margins.setTop(above);
        label.setContentsMargins(margins);
    }
    const int height = qMax(label.height(), labelSizeFor(label, text).height());
    if (height != label.height())
        label.resize(label.width(), height);
}

int buttonWidthFor(const QPushButton &button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect contents = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    QString caption = button.text();
    caption.remove(QLatin1Char('&')); // the access key's mark is not drawn
    // A little room at either side, that the caption does not touch the bevel.
    constexpr int padding = 2;
    const int needed = lineRoom(caption, button.font()).width() + 2 * padding;
    return qMax(button.width(), button.width() - contents.width() + needed);
}

Qt::LayoutDirection ownDirection(QStringView text, Qt::LayoutDirection otherwise)
{
    for (const char32_t letter : text.toUcs4()) {
        switch (QChar::direction(letter)) {
        case QChar::DirL: return Qt::LeftToRight;
        case QChar::DirR:
        case QChar::DirAL: return Qt::RightToLeft;
        default: break;
        }
    }
    return otherwise;
}

} // namespace velarine
