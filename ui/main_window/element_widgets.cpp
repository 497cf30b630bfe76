#include "element_widgets.h"

#include "accessible_elements.h"
#include "design_layout.h"
#include "fitted_captions.h"
#include "game/object_names.h"
#include "game/texts.h"
#include "ui/desktop/fonts.h"
#include "ui/text/text_room.h"
#include "ui/text/translation.h"
#include "ui/widgets/group_panel.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/turn_label.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace velarine {

namespace {

using E = Element;

const QColor pink(252, 188, 249);
const QColor rust(184, 70, 10);
const QColor lightGrey(224, 224, 224);
const QColor white(255, 255, 255);

// The plain-text layout sets every paragraph with the document's one text
// option. This one then sets each paragraph whose own letters read the other
// way than the panel in its own direction, from its own side: an Arabic card
// in an English window starts at the right, a Latin one in an Arabic window
// at the left. A paragraph that reads as the panel does is left as laid out.
class OwnDirectionLayout final : public QPlainTextDocumentLayout {
public:
    OwnDirectionLayout(QTextDocument *document, const QWidget &panel)
        : QPlainTextDocumentLayout(document), m_panel(panel)
    { }

    QRectF blockBoundingRect(const QTextBlock &block) const override
    {
        const QRectF laidOut = QPlainTextDocumentLayout::blockBoundingRect(block);
        return block.isValid() && setInOwnDirection(block) ? QPlainTextDocumentLayout::blockBoundingRect(block)
                                                           : laidOut;
    }

private:
    // Lays the paragraph's lines out again in its own direction, on the same
    // widths and from the same place; true if it did.
    bool setInOwnDirection(const QTextBlock &block) const
    {
        QTextLayout *lines = block.layout();
        const Qt::LayoutDirection panelDirection = m_panel.layoutDirection();
        const Qt::LayoutDirection direction = ownDirection(block.text(), panelDirection);
        QTextOption option = lines->textOption();
        const Qt::Alignment side = (direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute;
        if (lines->lineCount() == 0 || direction == panelDirection
            || (option.textDirection() == direction && option.alignment() == side))
            return false;
        QList<qreal> widths;
        for (int i = 0; i < lines->lineCount(); ++i)
            widths << lines->lineAt(i).width();
        const QPointF origin = lines->lineAt(0).position();
        option.setTextDirection(direction);
        option.setAlignment(side);
        lines->setTextOption(option);
        lines->beginLayout();
        qreal y = origin.y();
        for (qsizetype i = 0;; ++i) {
            QTextLine line = lines->createLine();
            if (!line.isValid())
                break;
            line.setLeadingIncluded(true);
            line.setLineWidth(widths.value(i, widths.last()));
            line.setPosition(QPointF(origin.x(), y));
            y += line.height();
        }
        lines->endLayout();
        return true;
    }

    const QWidget &m_panel;
};

QString pictureOf(Element element)
{
    switch (element) {
    case E::gameBackground: return QStringLiteral(":/pictures/background_blue.jpg");
    case E::suggestionBackground: return QStringLiteral(":/pictures/background_grey.jpg");
    case E::gameHeartWindow: return QStringLiteral(":/pictures/heart_window_blue.jpg");
    case E::suggestionHeartWindow: return QStringLiteral(":/pictures/heart_window_grey.jpg");
    case E::gameHeart: return QStringLiteral(":/pictures/heart_button_blue.jpg");
    case E::gameHeartPressed: return QStringLiteral(":/pictures/heart_button_blue_pressed.jpg");
    case E::suggestionHeart: return QStringLiteral(":/pictures/heart_button_grey.jpg");
    case E::suggestionHeartPressed: return QStringLiteral(":/pictures/heart_button_grey_pressed.jpg");
    default: return {};
    }
}

} // namespace

GroundTile groundTileOf(Element background)
{
    // As the asset generator draws it: the heart window's own texture at
    // (221, 21), the picture running on past the tile to whole JPEG blocks.
    const QSize period(642, 448);
    if (background == Element::suggestionBackground)
        return {QStringLiteral(":/pictures/ground_grey.jpg"), period};
    return {QStringLiteral(":/pictures/ground_blue.jpg"), period};
}

namespace {

// Labels paint their text from the top of the box and wrap at spaces; what
// does not fit the box is cut off. User-typed names must never become markup.
QLabel *label(const QFont &font, Qt::Alignment alignment, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setFont(font);
    return label;
}

QLabel *digitLabel(QWidget *parent)
{
    QLabel *digits = label(fonts::system(9.75, true), Qt::AlignHCenter, parent);
    digits->setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette palette = digits->palette();
    palette.setColor(QPalette::Window, pink);
    digits->setPalette(palette);
    digits->setAutoFillBackground(true);
    return digits;
}

// One line that widens for a long name rather than cutting it.
QLabel *turnLabel(QWidget *parent)
{
    auto *turn = new TurnLabel(fonts::arial(12, true), parent);
    turn->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    turn->setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette palette = turn->palette();
    palette.setColor(QPalette::WindowText, lightGrey);
    turn->setPalette(palette);
    return turn;
}

QLabel *headingLabel(QWidget *parent)
{
    QLabel *heading = label(fonts::msSansSerif(12, true), Qt::AlignLeft, parent);
    QPalette palette = heading->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    heading->setPalette(palette);
    heading->setText(texts::suggestionCardHeading());
    return heading;
}

// Read-only: its text can be selected and scrolled, also with the keys once
// Tab or a click has brought the focus there. The card panel sets each
// paragraph of a card or a suggestion (a deck's own may be in any script) in
// its own direction; the help panels, written in the program's language, in
// the window's.
QPlainTextEdit *textPanel(const QFont &font, QWidget *parent, bool paragraphsInOwnDirection = false)
{
    auto *panel = new QPlainTextEdit(parent);
    if (paragraphsInOwnDirection) {
        auto *document = new QTextDocument(panel);
        document->setDocumentLayout(new OwnDirectionLayout(document, *panel));
        panel->setDocument(document);
    }
    panel->setReadOnly(true);
    panel->setFrameStyle(QFrame::NoFrame);
    panel->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    panel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panel->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    panel->setFocusPolicy(Qt::StrongFocus);
    panel->setFont(font);
    panel->verticalScrollBar()->setFont(fonts::standard());
    // In a language read right to left every paragraph starts at the right,
    // Latin ones too; elsewhere each takes its direction from its own letters.
    if (panel->isRightToLeft()) {
        QTextOption option = panel->document()->defaultTextOption();
        option.setTextDirection(Qt::RightToLeft);
        option.setAlignment(Qt::AlignRight | Qt::AlignAbsolute); // the plain-text layout would keep them at the left
        panel->document()->setDefaultTextOption(option);
    }
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Base, rust);
    palette.setColor(QPalette::Text, Qt::black);
    panel->setPalette(palette);
    return panel;
}

// The built-in help text in the translation's language, hand-wrapped for the
// panel as the English one is; the English where there is none.
QString helpText(const QString &file)
{
    const QString language = translationLanguage();
    const QString translated = QStringLiteral(":/help/%1/%2").arg(language, file);
    if (!language.isEmpty() && QFile::exists(translated))
        return translated;
    return QStringLiteral(":/help/") + file;
}

// The built-in help text; its lines end in CR LF, which the panel shows as
// plain line breaks.
QPlainTextEdit *helpPanel(const QString &resource, QWidget *parent)
{
    QPlainTextEdit *panel = textPanel(fonts::standard(), parent);
    QFile text(resource);
    if (text.open(QIODevice::ReadOnly))
        panel->setPlainText(QString::fromUtf8(text.readAll()));
    return panel;
}

QWidget *createElement(Element element, QWidget *parent)
{
    switch (element) {
    //: Button with an access key: deals the cards in a new order.
    case E::shuffleButton: return new QPushButton(QCoreApplication::translate("MainWindow", "&Shuffle Cards"), parent);
    //: Button without an access key: starts the card's countdown.
    case E::startTimerButton: return new QPushButton(QCoreApplication::translate("MainWindow", "Start Timer"), parent);
    //: The caption of the panel that holds the countdown (noun).
    case E::timerPanel:
        return new GroupPanel(QCoreApplication::translate("MainWindow", "Timer"), QColor(0, 0, 128), white, parent);
    case E::minutesLabel:
    case E::secondsLabel: return digitLabel(parent);
    case E::turnLabel: return turnLabel(parent);
    case E::heading: return headingLabel(parent);
    case E::cardPanel: return textPanel(fonts::msSansSerif(9.75, true), parent, true);
    case E::instructionsPanel: return helpPanel(helpText(QStringLiteral("instructions.txt")), parent);
    case E::aboutPanel: return helpPanel(helpText(QStringLiteral("about.txt")), parent);
    default: return new PictureBox(pictureOf(element), parent);
    }
}

// The round button in each heart button's picture (centre 49, 48 and radius
// 40 of 100 x 100 pixels), which the focus ring goes around.
const QRectF heartButtonRound(9, 8, 80, 80);

// The two hearts are buttons for the keyboard: Tab stops at the one on show,
// and Space or Enter clicks it; the mouse never gives it the focus, so a mouse
// player sees nothing new. Their pressed pictures, which stand in for them
// during a press, never take the focus but wear their ring (HeartSpot).
void makeHeartsKeyboardButtons(const ElementWidgets &created)
{
    for (Element heart : {E::gameHeart, E::gameHeartPressed, E::suggestionHeart, E::suggestionHeartPressed})
        created.picture(heart)->setFocusRing(heartButtonRound);
    created.picture(E::gameHeart)->setFocusPolicy(Qt::TabFocus);
    created.picture(E::suggestionHeart)->setFocusPolicy(Qt::TabFocus);
}

QRect pixels(const Placement &place)
{
    return QRect(toPixels(place.left), toPixels(place.top), toPixels(place.width), toPixels(place.height));
}

} // namespace

GroupPanel *ElementWidgets::timerPanel() const { return qobject_cast<GroupPanel *>((*this)[Element::timerPanel]); }

PictureBox *ElementWidgets::picture(Element element) const { return qobject_cast<PictureBox *>((*this)[element]); }

QPushButton *ElementWidgets::button(Element element) const { return qobject_cast<QPushButton *>((*this)[element]); }

ElementWidgets createElements(QWidget *clientArea)
{
    ElementWidgets created;
    for (const Placement &place : designLayout) {
        QWidget *parent = insideTimerPanel(place.element) ? created[Element::timerPanel] : clientArea;
        QWidget *widget = createElement(place.element, parent);
        widget->setObjectName(QString::fromLatin1(elementName(place.element)));
        widget->setGeometry(pixels(place));
        widget->setVisible(shownAtStart(place.element));
        describeElement(place.element, *widget);
        created.widgets[static_cast<std::size_t>(place.element)] = widget;
    }
    fitCaptions(created);
    for (std::size_t i = 0; i < created.widgets.size(); ++i)
        created.boxes[i] = created.widgets[i]->size();
    makeHeartsKeyboardButtons(created);
    return created;
}

} // namespace velarine
