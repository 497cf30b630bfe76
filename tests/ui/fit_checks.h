#pragma once

#include "game/texts.h"
#include "ui/widgets/group_panel.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <memory>

// Whether a window's texts show whole in their boxes, and whether a box grown
// for its text covers a neighbour: measured on the pixels Qt paints, not by
// the program's own arithmetic.
namespace velarine::testing {

// A widget like the one given, painting the given text: a copy, so that the
// original (a turn label that refits itself) is left as it is.
inline std::unique_ptr<QWidget> paintedLike(const QWidget &original, const QString &text)
{
    std::unique_ptr<QWidget> copy;
    if (const auto *label = qobject_cast<const QLabel *>(&original)) {
        auto *l = new QLabel;
        l->setFrameStyle(label->frameStyle());
        l->setLineWidth(label->lineWidth());
        l->setContentsMargins(label->contentsMargins());
        l->setMargin(label->margin());
        l->setIndent(label->indent());
        l->setAlignment(label->alignment());
        l->setWordWrap(label->wordWrap());
        l->setTextFormat(label->textFormat());
        l->setText(text);
        copy.reset(l);
    } else if (qobject_cast<const QPushButton *>(&original)) {
        copy = std::make_unique<QPushButton>(text);
    } else if (const auto *panel = qobject_cast<const GroupPanel *>(&original)) {
        copy = std::make_unique<GroupPanel>(text, panel->background(), Qt::white, nullptr);
    } else {
        qFatal("no copy of %s", original.metaObject()->className());
    }
    copy->setFont(original.font());
    copy->setPalette(original.palette());
    copy->setLayoutDirection(original.layoutDirection());
    copy->setAttribute(Qt::WA_DontShowOnScreen);
    return copy;
}

// The pixels the text changes when painted in a box of the given size.
inline QList<QPoint> textPixels(const QWidget &widget, const QString &text, QSize size)
{
    const auto paint = [&](const QString &shown) {
        std::unique_ptr<QWidget> copy = paintedLike(widget, shown);
        copy->resize(size);
        return copy->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage with = paint(text);
    const QImage without = paint(QString());
    QList<QPoint> changed;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) != without.pixel(x, y))
                changed << QPoint(x, y);
        }
    }
    return changed;
}

// The rightmost column the text paints in, in the widget's parent.
inline int textRight(const QWidget &widget, const QString &text)
{
    int right = -1;
    for (const QPoint &pixel : textPixels(widget, text, widget.size()))
        right = std::max(right, pixel.x());
    return widget.x() + right;
}

// The leftmost column the text paints in, in the widget's parent.
inline int textLeft(const QWidget &widget, const QString &text)
{
    int left = widget.width();
    for (const QPoint &pixel : textPixels(widget, text, widget.size()))
        left = std::min(left, pixel.x());
    return widget.x() + left;
}

// The text shows whole in the widget's box: a box 40 pixels wider and taller
// (the text moving by whole pixels where it is centred) shows no more of it.
inline bool showsWhole(const QWidget &widget, const QString &text)
{
    const qsizetype inBox = textPixels(widget, text, widget.size()).size();
    return inBox > 0 && inBox == textPixels(widget, text, widget.size() + QSize(40, 40)).size();
}

// On one line: its advance is within the label's contents.
inline bool onOneLine(const QLabel &label, const QString &text)
{
    return label.fontMetrics().horizontalAdvance(text) <= label.contentsRect().width();
}

// The area two boxes share.
inline int sharedArea(const QWidget *a, const QWidget *b)
{
    const QRect shared = a->geometry() & b->geometry();
    return shared.isEmpty() ? 0 : shared.width() * shared.height();
}

// The area each pair of boxes shares, by their names.
using SharedAreas = QMap<QString, int>;

inline SharedAreas sharedAreas(const QList<QWidget *> &boxes)
{
    SharedAreas areas;
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        for (qsizetype j = i + 1; j < boxes.size(); ++j)
            areas[boxes[i]->objectName() + QLatin1String(" and ") + boxes[j]->objectName()] =
                sharedArea(boxes[i], boxes[j]);
    }
    return areas;
}

// No two boxes share more than they do as designed, in English.
inline void verifyNoNewOverlap(const QList<QWidget *> &boxes, const SharedAreas &designed)
{
    const SharedAreas now = sharedAreas(boxes);
    for (auto pair = now.cbegin(); pair != now.cend(); ++pair)
        QVERIFY2(pair.value() <= designed.value(pair.key()), qPrintable(QStringLiteral("%1: %2 px, as designed %3")
                                                                            .arg(pair.key())
                                                                            .arg(pair.value())
                                                                            .arg(designed.value(pair.key()))));
}

inline void verifyLabelFits(const QLabel &label, const QString &text)
{
    QVERIFY2(onOneLine(label, text),
             qPrintable(QStringLiteral("%1 on one line: \"%2\"").arg(label.objectName(), text)));
    QVERIFY2(showsWhole(label, text),
             qPrintable(QStringLiteral("%1 shows all of \"%2\"").arg(label.objectName(), text)));
}

inline void verifyButtonFits(const QPushButton &button)
{
    QVERIFY2(showsWhole(button, button.text()), qPrintable(button.text()));
    QVERIFY(button.fontMetrics().height() <= button.height());
}

// The names dialog's boxes, in the dialog.
inline QList<QWidget *> namesDialogBoxes(QWidget &dialog)
{
    QList<QWidget *> boxes;
    for (const char *name : {"Label2", "lblPlayer1", "txtPlayer1", "lblPlayer2", "txtPlayer2", "cmdPlayerName"})
        boxes << dialog.findChild<QWidget *>(QLatin1String(name));
    return boxes;
}

// Every text of the names dialog whole on one line, every box inside the
// dialog, none covering more of another than as designed.
inline void verifyNamesDialogFits(QWidget &dialog, const SharedAreas &designed)
{
    for (const char *name : {"Label2", "lblPlayer1", "lblPlayer2"}) {
        const auto *label = dialog.findChild<QLabel *>(QLatin1String(name));
        verifyLabelFits(*label, label->text());
        if (QTest::currentTestFailed())
            return;
    }
    verifyButtonFits(*dialog.findChild<QPushButton *>(QStringLiteral("cmdPlayerName")));
    for (const auto &[labelName, boxName] : {std::pair{"lblPlayer1", "txtPlayer1"}, {"lblPlayer2", "txtPlayer2"}}) {
        const auto *label = dialog.findChild<QLabel *>(QLatin1String(labelName));
        const QWidget *box = dialog.findChild<QWidget *>(QLatin1String(boxName));
        // Read right to left, the label stands right of its box.
        const int space = dialog.isRightToLeft() ? textLeft(*label, label->text()) - box->geometry().right() - 1
                                                 : box->x() - textRight(*label, label->text()) - 1;
        QVERIFY2(space >= 3, qPrintable(QStringLiteral("%1: %2 px before its box").arg(label->text()).arg(space)));
    }
    for (QWidget *box : namesDialogBoxes(dialog))
        QVERIFY2(dialog.rect().contains(box->geometry()), qPrintable(box->objectName()));
    verifyNoNewOverlap(namesDialogBoxes(dialog), designed);
}

// The main window's boxes that lie side by side, and those in the timer panel.
inline QList<QWidget *> mainWindowBoxes(QWidget &window)
{
    QList<QWidget *> boxes;
    for (const char *name : {"Command1", "Frame1", "lblSuggest", "lblPlayerName", "txtLove", "imgButton1"})
        boxes << window.findChild<QWidget *>(QLatin1String(name));
    return boxes;
}
inline QList<QWidget *> timerPanelBoxes(QWidget &window)
{
    QList<QWidget *> boxes;
    for (const char *name : {"Label2", "Label3", "Command3"})
        boxes << window.findChild<QWidget *>(QLatin1String(name));
    return boxes;
}

// The main window's captions whole, the heading's on one line, no box
// covering more of another than as designed. The English about heading is
// the one designed text wider than its box: its name wraps to a second line.
inline void verifyMainWindowFits(QWidget &window, const SharedAreas &designed, const SharedAreas &designedInPanel,
                                 bool english)
{
    for (const char *name : {"Command1", "Command3"}) {
        verifyButtonFits(*window.findChild<QPushButton *>(QLatin1String(name)));
        if (QTest::currentTestFailed())
            return;
    }
    const auto *panel = window.findChild<GroupPanel *>(QStringLiteral("Frame1"));
    QVERIFY2(showsWhole(*panel, panel->caption()), qPrintable(panel->caption()));
    const auto *heading = window.findChild<QLabel *>(QStringLiteral("lblSuggest"));
    QStringList headings{texts::suggestionCardHeading(), texts::instructionsHeading()};
    if (!english)
        headings << texts::aboutHeading();
    for (const QString &text : headings) {
        verifyLabelFits(*heading, text);
        if (QTest::currentTestFailed())
            return;
    }
    for (const auto &[name, digits] : {std::pair{"Label2", "3"}, {"Label3", "30"}})
        verifyLabelFits(*window.findChild<QLabel *>(QLatin1String(name)), QLatin1String(digits));
    for (QWidget *box : timerPanelBoxes(window))
        QVERIFY2(panel->rect().contains(box->geometry()), qPrintable(box->objectName()));
    verifyNoNewOverlap(mainWindowBoxes(window), designed);
    verifyNoNewOverlap(timerPanelBoxes(window), designedInPanel);
}

} // namespace velarine::testing
