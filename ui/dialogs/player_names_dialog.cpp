#include "player_names_dialog.h"

#include "game/object_names.h"
#include "names_dialog_layout.h"

#include "ui/desktop/program_icon.h"
#include "ui/message_box.h"
#include "ui/text/text_room.h"
#include "ui/twips.h"
#include "ui/windows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QValidator>

namespace velarine {

namespace {

// Keeps a box to one line of at most twenty characters as a person counts
// them, whatever is typed, pasted or dropped into it.
class NameValidator final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override
    {
        NameEdit fitted = fitName(input, pos);
        input = std::move(fitted.text);
        pos = fitted.cursor;
        return Acceptable;
    }
};

// Labels draw their text from the top of their box, never as markup, and
// from the side away from the name box: the left, and the right in a dialog
// read right to left, where the dialog is mirrored. So a label's text keeps
// clear of its box.
QLabel *label(const char *name, const QString &text, const QRect &place, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop); // the right, read right to left
    label->setGeometry(place);
    return label;
}

QLineEdit *nameBox(const char *name, const QRect &place, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(place);
    box->setValidator(new NameValidator(box));
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, Qt::white);
    box->setPalette(palette);
    return box;
}

// The frame that the window manager adds to a window, as seen on a window of
// ours that it has already framed; none before any is.
QSize frameOfOtherWindows(const QWidget *self)
{
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        if (window != self && window->isVisible() && window->frameGeometry() != window->geometry())
            return window->frameGeometry().size() - window->geometry().size();
    }
    return {};
}

} // namespace

PlayerNamesDialog::PlayerNamesDialog(PlayerNames &names, TurnDisplay &turnDisplay, Windows &windows)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_windows(windows),
      m_firstNameBox(nameBox(objectNames::firstNameBox, designedNamesDialog().firstBox, this)),
      m_secondNameBox(nameBox(objectNames::secondNameBox, designedNamesDialog().secondBox, this)),
      m_nameEntry(*this, names, turnDisplay)
{
    setObjectName(QString::fromLatin1(objectNames::playerNamesDialog));
    //: The names dialog's caption.
    setWindowTitle(QCoreApplication::translate("PlayerNamesDialog", "Choose Players Names"));
    setWindowIcon(programIcon());
    setWindowModality(Qt::ApplicationModal);

    const NamesDialogLayout designed = designedNamesDialog();
    //: The dialog's heading, on one line above the name boxes.
    QLabel *heading =
        label(objectNames::namesHeading,
              QCoreApplication::translate("PlayerNamesDialog", "Player 1 will be first when the game begins"),
              designed.heading, this);
    heading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    //: Before the first name box.
    QLabel *firstLabel =
        label(objectNames::firstNameLabel, QCoreApplication::translate("PlayerNamesDialog", "Player 1", "label"),
              designed.firstLabel, this);
    //: Before the second name box.
    QLabel *secondLabel =
        label(objectNames::secondNameLabel, QCoreApplication::translate("PlayerNamesDialog", "Player 2", "label"),
              designed.secondLabel, this);

    //: The button that keeps both names.
    auto *ok = new QPushButton(QCoreApplication::translate("PlayerNamesDialog", "Ok"), this);
    ok->setObjectName(QString::fromLatin1(objectNames::namesOkButton));
    ok->setGeometry(designed.okButton);
    ok->setAutoDefault(false); // a dialog's buttons would take Enter whenever they have the focus
    connect(ok, &QPushButton::clicked, this, [this] { m_nameEntry.onOkClick(); });

    // Each box fits its text in the dialog's language; in English all stand as designed.
    for (QLabel *caption : {heading, firstLabel, secondLabel})
        fitLabelHeight(*caption, caption->text());
    const NamesDialogLayout fittedLeftToRight =
        fitNamesDialog({.heading = labelSizeFor(*heading, heading->text()),
                        .firstLabel = labelSizeFor(*firstLabel, firstLabel->text()),
                        .secondLabel = labelSizeFor(*secondLabel, secondLabel->text()),
                        .okButton = buttonWidthFor(*ok)});
    // Read right to left, the labels stand right of their boxes and the button at the left.
    const NamesDialogLayout fitted = isRightToLeft() ? mirrored(fittedLeftToRight) : fittedLeftToRight;
    heading->setGeometry(fitted.heading);
    firstLabel->setGeometry(fitted.firstLabel);
    secondLabel->setGeometry(fitted.secondLabel);
    m_firstNameBox->setGeometry(fitted.firstBox);
    m_secondNameBox->setGeometry(fitted.secondBox);
    ok->setGeometry(fitted.okButton);
    setFixedSize(fitted.client);

    setTabOrder(m_firstNameBox, m_secondNameBox);
    setTabOrder(m_secondNameBox, ok);
    m_firstNameBox->setFocus();

    //: What a screen reader calls the first name box.
    m_firstNameBox->setAccessibleName(QCoreApplication::translate("PlayerNamesDialog", "Player 1", "accessible name"));
    m_firstNameBox->setAccessibleDescription(
        QCoreApplication::translate("PlayerNamesDialog", "The name of the player who begins, at most 20 characters"));
    //: What a screen reader calls the second name box.
    m_secondNameBox->setAccessibleName(QCoreApplication::translate("PlayerNamesDialog", "Player 2", "accessible name"));
    m_secondNameBox->setAccessibleDescription(
        QCoreApplication::translate("PlayerNamesDialog", "The name of the other player, at most 20 characters"));
    ok->setAccessibleDescription(QCoreApplication::translate("PlayerNamesDialog", "Keeps both names"));
}

// Centred by real division of twips, as the main window is. Until the
// window manager has framed the dialog its frame is unknown, so it is taken
// to be the one given to another window of ours, and the dialog is centred
// again once its own frame is known.
void PlayerNamesDialog::load()
{
    if (const QWidget *openedFrom = QApplication::activeWindow())
        setScreen(openedFrom->screen());
    centreOnScreen(size() + frameOfOtherWindows(this));
}

void PlayerNamesDialog::centreOnScreen(QSize outer) { move(centredOn(screen()->geometry(), outer)); }

void PlayerNamesDialog::moveEvent(QMoveEvent *event)
{
    QDialog::moveEvent(event);
    if (!m_framed && frameGeometry() != geometry()) {
        m_framed = true;
        centreOnScreen(frameGeometry().size());
    }
}

void PlayerNamesDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->ignore(); // a QDialog would close on Escape
        return;
    }
    QDialog::keyPressEvent(event);
}

// However the dialog closes, the program forgets it at once, so the next
// opening builds a new one.
void PlayerNamesDialog::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event);
    if (event->isAccepted())
        m_windows.close(WindowName::playerNames);
}

QString PlayerNamesDialog::text(NameBox which) const { return box(which)->text(); }

void PlayerNamesDialog::putFocusIn(NameBox which) { box(which)->setFocus(Qt::OtherFocusReason); }

void PlayerNamesDialog::showMessage(const QString &text) { showModalMessage(this, text); }

void PlayerNamesDialog::closeDialog() { close(); }

} // namespace velarine
