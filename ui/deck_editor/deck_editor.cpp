#include "deck_editor.h"

#include "accessible_deck_editor.h"
#include "deck_highlighter.h"
#include "game/object_names.h"

#include "game/texts.h"
#include "ui/files/deck_file_dialogs.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QVBoxLayout>

namespace velarine {

namespace {

QPushButton *button(const char *name, const QString &caption, QWidget *parent)
{
    auto *added = new QPushButton(caption, parent);
    added->setObjectName(QString::fromLatin1(name));
    added->setAutoDefault(false);
    return added;
}

// What the status line under the text says: the deck's cards, or its first
// problem with its line, as a sentence.
QString statusText(const std::optional<DeckFile> &deck, const DeckProblem &problem)
{
    if (deck) {
        //: Under the deck editor's text, once it is a deck: %1 is a count such as "12 game cards", %2 one such as "36
        //: suggestion cards".
        return QCoreApplication::translate("DeckEditor", "These cards are a deck: %1 and %2.")
            .arg(texts::counted("Decks", deck->gameCards.size(), QT_TRANSLATE_N_NOOP("Decks", "%n game card"),
                                QT_TRANSLATE_N_NOOP("Decks", "%n game cards")),
                 texts::counted("Decks", deck->suggestionCards.size(),
                                QT_TRANSLATE_N_NOOP("Decks", "%n suggestion card"),
                                QT_TRANSLATE_N_NOOP("Decks", "%n suggestion cards")));
    }
    const QString &what = problem.what;
    if (problem.line == 0)
        return what.left(1).toUpper() + what.mid(1) + QLatin1Char('.');
    //: Under the deck editor's text: %1 is the line's number, %2 what is wrong with it.
    return QCoreApplication::translate("DeckEditor", "Line %1: %2.").arg(problem.line).arg(what);
}

} // namespace

// Before any window is made: an object's accessible interface, once asked
// for, is kept for its life.
Q_COREAPP_STARTUP_FUNCTION(installAccessibleDeckEditor)

DeckEditor::DeckEditor(const QByteArray &text, DeckFolder &folder, QWidget *parent)
    : QWidget(parent, Qt::Window),
      m_folder(folder),
      m_text(new QPlainTextEdit(this)),
      m_status(new CheckLine(this)),
      m_use(button(objectNames::useCardsButton, QCoreApplication::translate("DeckEditor", "&Use These Cards"), this)),
      m_saveAs(button(objectNames::saveAsButton, QCoreApplication::translate("DeckEditor", "&Save As…"), this)),
      m_close(button(objectNames::closeButton, QCoreApplication::translate("DeckEditor", "&Close"), this)),
      m_highlighter(new DeckHighlighter(m_text->document()))
{
    setObjectName(QString::fromLatin1(objectNames::deckEditorWindow));
    setAttribute(Qt::WA_DeleteOnClose);
    //: The caption of the deck editor's window.
    setWindowTitle(QCoreApplication::translate("DeckEditor", "Edit Cards"));

    m_text->setObjectName(QString::fromLatin1(objectNames::deckTextBox));
    //: The screen reader's name of the deck editor's text.
    m_text->setAccessibleName(QCoreApplication::translate("DeckEditor", "Cards, one a line"));
    m_text->setTabChangesFocus(true);                     // the keyboard reaches the buttons; a card needs no tab
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth); // a long card is read whole
    m_text->setPlainText(QString::fromUtf8(text));
    m_text->document()->setModified(false);

    m_status->setObjectName(QString::fromLatin1(objectNames::deckCheckLine));
    m_status->setTextFormat(Qt::PlainText); // it quotes the players' own text
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    m_status->setFocusPolicy(Qt::TabFocus);
    //: The screen reader's name of the line under the deck editor's text.
    m_status->setAccessibleName(QCoreApplication::translate("DeckEditor", "Check of the cards"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_use);
    buttons->addWidget(m_saveAs);
    buttons->addStretch();
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_status);
    layout->addLayout(buttons);

    // Wide enough for a line of about 100 characters: a card of the longest
    // kind then takes five lines and shows whole beside its neighbours.
    const QFontMetrics metrics(m_text->font());
    resize(metrics.horizontalAdvance(QLatin1Char('n')) * 100, metrics.lineSpacing() * 30);

    connect(m_text, &QPlainTextEdit::textChanged, this, &DeckEditor::check);
    connect(m_use, &QPushButton::clicked, this, &DeckEditor::useCards);
    connect(m_saveAs, &QPushButton::clicked, this, &DeckEditor::saveAs);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    setTabOrder(m_text, m_status);
    setTabOrder(m_status, m_use);
    setTabOrder(m_use, m_saveAs);
    setTabOrder(m_saveAs, m_close);
    m_text->setFocus();
    check();
}

// Line by line from the document's own text: toPlainText() would turn a
// no-break space into a plain one.
//
// A soft line break (Shift+Enter, or a pasted U+2028) is a break inside its
// card, kept as U+2028, and not a new line: the editor keeps it inside its
// block (a pasted U+2029 or LF begins a block), and a deck file's lines end
// at LF alone, so a file holding U+2028 reads it as part of the card too.
// Thus the line the check names, the block the editor marks and the line of
// the saved file are the same one, and a file opened in the editor keeps
// its cards as they were.
QByteArray DeckEditor::deckText() const
{
    QString text = m_text->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n')); // between blocks
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    return text.toUtf8();
}

void DeckEditor::check()
{
    DeckParse parsed = parseDeck(deckText());
    if (auto *deck = std::get_if<DeckFile>(&parsed)) {
        m_deck = std::move(*deck);
        m_problem = {};
    } else {
        m_deck.reset();
        m_problem = std::get<DeckProblem>(parsed);
    }
    m_use->setEnabled(m_deck.has_value());
    m_status->setText(statusText(m_deck, m_problem));
    markProblemLine();
}

// The problem's line in a soft red across the whole width; nothing for a
// problem of the whole text.
void DeckEditor::markProblemLine()
{
    QList<QTextEdit::ExtraSelection> marks;
    const QTextBlock block = m_text->document()->findBlockByNumber(m_problem.line - 1);
    if (!m_deck && m_problem.line > 0 && block.isValid()) {
        QTextEdit::ExtraSelection mark;
        mark.format.setBackground(QColor(0xff, 0xd6, 0xd6));
        mark.format.setProperty(QTextFormat::FullWidthSelection, true);
        mark.cursor = QTextCursor(block);
        marks << mark;
    }
    m_text->setExtraSelections(marks);
}

void DeckEditor::useCards()
{
    if (m_deck)
        emit cardsChosen(*m_deck, deckText());
}

bool DeckEditor::saveAs()
{
    if (!saveDeckAs(this, m_folder, deckText()))
        return false;
    m_text->document()->setModified(false);
    return true;
}

void DeckEditor::closeEvent(QCloseEvent *event)
{
    if (!m_text->document()->isModified()) {
        event->accept();
        return;
    }
    QMessageBox box(QMessageBox::Question, texts::appTitle(),
                    //: Asked when the deck editor closes with changes that no file holds.
                    QCoreApplication::translate(
                        "DeckEditor",
                        "The cards have changes that are not saved in a file.\n\nSave them before the window closes?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName(QString::fromLatin1(objectNames::unsavedCardsQuestion));
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    const int answer = box.exec();
    if (answer == QMessageBox::Discard || (answer == QMessageBox::Save && saveAs()))
        event->accept();
    else
        event->ignore();
}

} // namespace velarine
