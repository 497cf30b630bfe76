#include "card_choice_row.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velarine {

namespace {

constexpr Answer answers[] = {Answer::yes, Answer::maybe, Answer::no};
constexpr int focusBorder = 3; // pixels

// The letter that chooses an answer on the focused card: Y, M or N, and the
// translation's own letter beside them.
bool keyChooses(const QKeyEvent &event, Answer answer)
{
    static const Qt::Key english[] = {Qt::Key_Y, Qt::Key_M, Qt::Key_N};
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (event.key() == english[static_cast<int>(answer)])
        return true;
    QString own;
    switch (answer) {
    case Answer::yes:
        //: The letter that chooses Yes on the card that has the focus, beside Y; the first letter of the word for Yes.
        own = QCoreApplication::translate("ChooseCardsWindow", "Y");
        break;
    case Answer::maybe:
        //: The letter that chooses Maybe on the card that has the focus, beside M; the first letter of the word for
        //: Maybe, or another where it is taken.
        own = QCoreApplication::translate("ChooseCardsWindow", "M");
        break;
    case Answer::no:
        //: The letter that chooses No on the card that has the focus, beside N; the first letter of the word for No.
        own = QCoreApplication::translate("ChooseCardsWindow", "N");
        break;
    }
    return !event.text().isEmpty() && event.text().compare(own, Qt::CaseInsensitive) == 0;
}

QAccessibleInterface *cardChoicePart(const QString &className, QObject *object)
{
    if (className == QLatin1String(CardChoiceRow::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::ListItem);
    return nullptr;
}

} // namespace

QString CardChoiceRow::word(Answer answer)
{
    switch (answer) {
    case Answer::yes:
        //: An answer for one card in a partner's list of choices: the card may come.
        return QCoreApplication::translate("ChooseCardsWindow", "Yes");
    case Answer::maybe:
        //: An answer for one card in a partner's list of choices: the card may come if the other partner wants it.
        return QCoreApplication::translate("ChooseCardsWindow", "Maybe");
    case Answer::no:
        //: An answer for one card in a partner's list of choices: the card must not come.
        return QCoreApplication::translate("ChooseCardsWindow", "No");
    }
    return {};
}

QString CardChoiceRow::meaning(Answer answer)
{
    switch (answer) {
    case Answer::yes:
        //: What Yes means, said by the partner who chooses.
        return QCoreApplication::translate("ChooseCardsWindow", "I'd like this");
    case Answer::maybe:
        //: What Maybe means, said by the partner who chooses to the other.
        return QCoreApplication::translate("ChooseCardsWindow", "if you'd like it");
    case Answer::no:
        //: What No means, said by the partner who chooses.
        return QCoreApplication::translate("ChooseCardsWindow", "not for me");
    }
    return {};
}

CardChoiceRow::CardChoiceRow(const QString &text, QWidget *parent)
    : QFrame(parent), m_text(text), m_buttons(new QButtonGroup(this))
{
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(this);
    auto *card = new QLabel(this);
    card->setTextFormat(Qt::PlainText); // the players' own text, never markup
    card->setWordWrap(true);
    card->setText(text);
    layout->addWidget(card);
    auto *choices = new QHBoxLayout;
    for (const Answer answer : answers) {
        auto *button = new QRadioButton(word(answer), this);
        button->setToolTip(meaning(answer));
        button->setFocusPolicy(Qt::NoFocus); // Tab goes from card to card; the keys choose
        m_buttons->addButton(button, static_cast<int>(answer));
        choices->addWidget(button);
    }
    choices->addStretch();
    layout->addLayout(choices);
    m_buttons->button(static_cast<int>(Answer::yes))->setChecked(true);
    connect(m_buttons, &QButtonGroup::idClicked, this, [this](int id) { setAnswer(static_cast<Answer>(id)); });
    setAccessibleName(text);
    setAccessibleDescription(word(Answer::yes));
}

Answer CardChoiceRow::answer() const { return static_cast<Answer>(m_buttons->checkedId()); }

void CardChoiceRow::setAnswer(Answer answer)
{
    m_buttons->button(static_cast<int>(answer))->setChecked(true);
    setAccessibleDescription(word(answer));
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void CardChoiceRow::keyPressEvent(QKeyEvent *event)
{
    for (const Answer answer : answers) {
        if (keyChooses(*event, answer)) {
            setAnswer(answer);
            return;
        }
    }
    if (moveFocus && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        moveFocus(this, event->key() == Qt::Key_Up ? -1 : 1);
        return;
    }
    QFrame::keyPressEvent(event);
}

// The card with the focus stands out, for the players who choose by
// keyboard: a border in the highlight colour, which every style shows (a
// styled panel's shadow and line width are the style's to ignore).
void CardChoiceRow::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), focusBorder));
    painter.drawRect(
        QRectF(rect()).adjusted(focusBorder / 2.0, focusBorder / 2.0, -focusBorder / 2.0, -focusBorder / 2.0));
}

void CardChoiceRow::focusInEvent(QFocusEvent *event)
{
    update();
    QFrame::focusInEvent(event);
}

void CardChoiceRow::focusOutEvent(QFocusEvent *event)
{
    update();
    QFrame::focusOutEvent(event);
}

void installAccessibleCardChoices()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(cardChoicePart);
}

Q_COREAPP_STARTUP_FUNCTION(installAccessibleCardChoices)

} // namespace velarine
