#include "choose_cards_window.h"

#include "card_choice_row.h"

#include "game/object_names.h"
#include "game/player_names.h"
#include "ui/desktop/program_icon.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace velarine {

namespace {

template<typename W> W *named(W *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A partner by the name given in the names dialog, or, when the players gave
// no names, as the names dialog names them.
QString partner(const PlayerNames &names, int which)
{
    if (!names.first.isEmpty() && !names.second.isEmpty())
        return which == 1 ? names.first : names.second;
    return which == 1 ? QCoreApplication::translate("PlayerNamesDialog", "Player 1", "label")
                      : QCoreApplication::translate("PlayerNamesDialog", "Player 2", "label");
}

QLabel *messageLabel(const QString &text, QWidget *parent)
{
    auto *label = named(new QLabel(text, parent), objectNames::consentStepMessage);
    label->setTextFormat(Qt::PlainText); // the names are the players' own text
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    label->setFont(font);
    return label;
}

// A button of the window that moves to another step: queued, so that the
// page it stands on may be destroyed by the step it leads to.
template<typename F> void onClick(QPushButton *button, QObject *receiver, F step)
{
    QObject::connect(button, &QPushButton::clicked, receiver, step, Qt::QueuedConnection);
}

// The round's result, and all it tells: how many of the deck's game cards
// both partners allow, of how many, never which. The deck's cards, ten or
// more, are the count that decides the form of "cards"; the one card and
// none have texts of their own.
QString resultMessage(int agreed, int cards)
{
    if (agreed == 0) {
        //: The result of a round that left no card for both partners; %n is the number of the deck's game cards, ten
        //: or more.
        return QCoreApplication::translate("ChooseCardsWindow", "None of the %n cards is for both of you.", nullptr,
                                           cards);
    }
    if (agreed == 1) {
        //: The result of a round that left one card for both partners; %n is the number of the deck's game cards,
        //: ten or more.
        return QCoreApplication::translate("ChooseCardsWindow", "One of the %n cards is for both of you.", nullptr,
                                           cards);
    }
    //: The result of a round: %1 cards (two or more) are left for both partners, of the deck's %n game cards (ten or
    //: more). It never tells which.
    return QCoreApplication::translate("ChooseCardsWindow", "%1 of the %n cards are for both of you.", nullptr, cards)
        .arg(agreed);
}

} // namespace

ChooseCardsWindow::ChooseCardsWindow(const DeckFile &deck, const PlayerNames &names, QWidget *parent)
    : QDialog(parent),
      m_cards(deck.gameCards),
      m_levels(deck.levels),
      m_first(partner(names, 1)),
      m_second(partner(names, 2)),
      m_stack(new QStackedWidget(this))
{
    setObjectName(QString::fromLatin1(objectNames::consentWindow));
    //: The caption of the window in which each partner chooses in private which cards may come.
    setWindowTitle(QCoreApplication::translate("ChooseCardsWindow", "Choose Cards Together"));
    setWindowIcon(programIcon());
    setWindowModality(Qt::ApplicationModal);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_stack);
    resize(640, 560);
    //: The first step, before anyone chooses; %1 and %2 are the partners as the names dialog names them.
    showInfoStep(Step::privacy,
                 QCoreApplication::translate("ChooseCardsWindow", "%1 chooses first. %2, please look away.")
                     .arg(m_first, m_second));
}

QList<CardChoiceRow *> ChooseCardsWindow::rows() const
{
    if (m_step != Step::firstChoices && m_step != Step::secondChoices)
        return {};
    return m_page->findChildren<CardChoiceRow *>();
}

void ChooseCardsWindow::showPage(QWidget *page, QPushButton *defaultButton, Step step)
{
    if (m_page) {
        m_stack->removeWidget(m_page);
        delete m_page; // the list of a partner's choices goes before anything else shows
    }
    m_page = page;
    m_step = step;
    m_stack->addWidget(page);
    m_stack->setCurrentWidget(page);
    defaultButton->setDefault(true);
}

void ChooseCardsWindow::showInfoStep(Step step, const QString &message)
{
    auto *page = named(new QWidget, step == Step::privacy ? objectNames::privacyStep : objectNames::handOverStep);
    auto *layout = new QVBoxLayout(page);
    QLabel *label = messageLabel(message, page);
    layout->addStretch();
    layout->addWidget(label);
    layout->addStretch();
    //: The button of the privacy and hand-over steps: the partner named above begins to choose.
    auto *start = named(new QPushButton(QCoreApplication::translate("ChooseCardsWindow", "Start Choosing"), page),
                        objectNames::startChoosingButton);
    start->setAccessibleDescription(message);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(start);
    buttons->addStretch();
    layout->addLayout(buttons);
    page->setAccessibleName(message);
    onClick(start, this, [this, step] {
        if (step == Step::privacy)
            showChoices(Step::firstChoices, m_first);
        else
            showChoices(Step::secondChoices, m_second);
    });
    showPage(page, start, step);
    // A screen reader hears the step at once: the focus lands on its button, whose accessible description is the
    // message.
    start->setFocus(Qt::OtherFocusReason);
    QAccessibleEvent shown(label, QAccessible::Alert);
    QAccessible::updateAccessibility(&shown);
}

void ChooseCardsWindow::showChoices(Step step, const QString &partner)
{
    QPushButton *done = nullptr;
    QWidget *page = buildChoicesPage(partner, done);
    onClick(done, this, [this] { choicesDone(); });
    showPage(page, done, step);
    const QList<CardChoiceRow *> list = rows();
    if (!list.isEmpty())
        list.first()->setFocus(Qt::OtherFocusReason);
    else
        done->setFocus(Qt::OtherFocusReason);
}

// A partner's list, made anew for each partner: every card at Yes.
QWidget *ChooseCardsWindow::buildChoicesPage(const QString &partner, QPushButton *&done)
{
    auto *page =
        named(new QWidget, m_step == Step::privacy ? objectNames::firstChoicesStep : objectNames::secondChoicesStep);
    auto *layout = new QVBoxLayout(page);
    //: The heading over a partner's list of choices; %1 is the partner who chooses now.
    QLabel *heading = messageLabel(
        QCoreApplication::translate("ChooseCardsWindow", "%1, which of these cards may come?").arg(partner), page);
    heading->setObjectName(QString::fromLatin1(objectNames::choicesHeading));
    layout->addWidget(heading);
    //: Under the heading of a partner's list of choices.
    auto *legend = new QLabel(
        QCoreApplication::translate("ChooseCardsWindow",
                                    "Yes: I'd like this. Maybe: if you'd like it. No: not for me.\n"
                                    "Only the cards you both want are dealt, and neither of you learns what the "
                                    "other chose."),
        page);
    legend->setWordWrap(true);
    layout->addWidget(legend);

    QLineEdit *search = nullptr;
    auto *top = new QHBoxLayout;
    if (m_cards.size() > cardCount) {
        search = named(new QLineEdit(page), objectNames::cardSearchBox);
        //: The search box above a long list of cards: only the cards whose text holds what is typed stay on show.
        search->setPlaceholderText(QCoreApplication::translate("ChooseCardsWindow", "Find a card"));
        search->setAccessibleName(QCoreApplication::translate("ChooseCardsWindow", "Find a card"));
        search->setClearButtonEnabled(true);
        top->addWidget(search, 1);
    } else {
        top->addStretch();
    }
    //: Puts every card of the list at Yes.
    auto *allYes = named(new QPushButton(QCoreApplication::translate("ChooseCardsWindow", "All Yes"), page),
                         objectNames::allYesButton);
    //: Puts every card of the list at Maybe.
    auto *allMaybe = named(new QPushButton(QCoreApplication::translate("ChooseCardsWindow", "All Maybe"), page),
                           objectNames::allMaybeButton);
    //: What a screen reader says of the button that puts every card of the list at Yes.
    allYes->setAccessibleDescription(QCoreApplication::translate("ChooseCardsWindow", "Every card of the list at Yes"));
    //: What a screen reader says of the button that puts every card of the list at Maybe.
    allMaybe->setAccessibleDescription(
        QCoreApplication::translate("ChooseCardsWindow", "Every card of the list at Maybe"));
    top->addWidget(allYes);
    top->addWidget(allMaybe);
    layout->addLayout(top);

    auto *scroll = new QScrollArea(page);
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);
    auto *list = new QWidget;
    auto *cards = new QVBoxLayout(list);
    QList<CardChoiceRow *> all;
    struct LevelRows {
        QWidget *header;
        QList<CardChoiceRow *> rows;
    };
    QList<LevelRows> levels;
    const auto setAll = [](const QList<CardChoiceRow *> &rows, Answer answer) {
        for (CardChoiceRow *row : rows)
            row->setAnswer(answer);
    };
    // Cards of no level first, then each level under its name.
    for (int level = 0; level <= m_levels.size(); ++level) {
        LevelRows group{nullptr, {}};
        for (qsizetype card = 0; card < m_cards.size(); ++card) {
            if (m_cards[card].level != level)
                continue;
            if (level > 0 && !group.header) {
                group.header = new QWidget(list);
                auto *headerLayout = new QHBoxLayout(group.header);
                auto *name = new QLabel(m_levels[level - 1], group.header);
                name->setTextFormat(Qt::PlainText);
                QFont bold = name->font();
                bold.setBold(true);
                name->setFont(bold);
                headerLayout->addWidget(name, 1);
                auto *levelYes =
                    new QPushButton(QCoreApplication::translate("ChooseCardsWindow", "All Yes"), group.header);
                levelYes->setObjectName(QString::fromLatin1(objectNames::levelAllYesButton).arg(level));
                auto *levelMaybe =
                    new QPushButton(QCoreApplication::translate("ChooseCardsWindow", "All Maybe"), group.header);
                levelMaybe->setObjectName(QString::fromLatin1(objectNames::levelAllMaybeButton).arg(level));
                //: What a screen reader says of the button that puts every card of a level at Yes; %1 is the level's
                //: name as the deck gives it.
                levelYes->setAccessibleDescription(
                    QCoreApplication::translate("ChooseCardsWindow", "Every card of the level %1 at Yes")
                        .arg(m_levels[level - 1]));
                //: What a screen reader says of the button that puts every card of a level at Maybe; %1 is the
                //: level's name as the deck gives it.
                levelMaybe->setAccessibleDescription(
                    QCoreApplication::translate("ChooseCardsWindow", "Every card of the level %1 at Maybe")
                        .arg(m_levels[level - 1]));
                headerLayout->addWidget(levelYes);
                headerLayout->addWidget(levelMaybe);
                cards->addWidget(group.header);
            }
            auto *row = new CardChoiceRow(m_cards[card].text, list);
            row->setObjectName(QString::fromLatin1(objectNames::cardChoiceRow).arg(card + 1));
            cards->addWidget(row);
            group.rows << row;
            all << row;
        }
        if (group.header) { // the level's two buttons, for its rows
            const QList<QPushButton *> buttons = group.header->findChildren<QPushButton *>();
            const QList<CardChoiceRow *> rows = group.rows;
            connect(buttons[0], &QPushButton::clicked, page, [setAll, rows] { setAll(rows, Answer::yes); });
            connect(buttons[1], &QPushButton::clicked, page, [setAll, rows] { setAll(rows, Answer::maybe); });
        }
        levels << group;
    }
    cards->addStretch();
    scroll->setWidget(list);
    layout->addWidget(scroll, 1);
    connect(allYes, &QPushButton::clicked, page, [setAll, all] { setAll(all, Answer::yes); });
    connect(allMaybe, &QPushButton::clicked, page, [setAll, all] { setAll(all, Answer::maybe); });

    for (CardChoiceRow *row : all) {
        row->moveFocus = [all, scroll](CardChoiceRow *from, int step) {
            for (qsizetype i = all.indexOf(from) + step; i >= 0 && i < all.size(); i += step) {
                if (!all[i]->isHidden()) {
                    all[i]->setFocus(Qt::OtherFocusReason);
                    scroll->ensureWidgetVisible(all[i]);
                    return;
                }
            }
        };
    }
    if (search) {
        connect(search, &QLineEdit::textChanged, page, [all, levels](const QString &typed) {
            for (CardChoiceRow *row : all)
                row->setHidden(!row->text().contains(typed, Qt::CaseInsensitive));
            for (const LevelRows &group : levels) {
                if (group.header) {
                    group.header->setHidden(std::all_of(group.rows.begin(), group.rows.end(),
                                                        [](const CardChoiceRow *row) { return row->isHidden(); }));
                }
            }
        });
    }

    //: The button under a partner's list of choices: the partner has chosen.
    done = named(new QPushButton(QCoreApplication::translate("ChooseCardsWindow", "Done"), page),
                 objectNames::choicesDoneButton);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(done);
    layout->addLayout(bottom);
    return page;
}

void ChooseCardsWindow::choicesDone()
{
    QList<Answer> answers;
    for (const CardChoiceRow *row : rows())
        answers << row->answer();
    if (m_step == Step::firstChoices) {
        m_firstAnswers = answers;
        //: The step between the partners; %1 is the partner who chooses now, %2 the one who has chosen.
        showInfoStep(Step::handOver,
                     QCoreApplication::translate("ChooseCardsWindow", "Now %1 chooses. %2, please look away.")
                         .arg(m_second, m_first));
        return;
    }
    m_agreed = agreedCards(m_firstAnswers, answers);
    m_firstAnswers.clear();
    showResult();
}

void ChooseCardsWindow::showResult()
{
    auto *page = named(new QWidget, objectNames::resultStep);
    auto *layout = new QVBoxLayout(page);
    const QString message = resultMessage(int(m_agreed.size()), int(m_cards.size()));
    QLabel *label = messageLabel(message, page);
    layout->addStretch();
    layout->addWidget(label);
    layout->addStretch();
    //: The button of the result step: from the next shuffle on, games are dealt from the cards both partners allow.
    auto *play = named(new QPushButton(QCoreApplication::translate("ChooseCardsWindow", "Play These Cards"), page),
                       objectNames::playTheseCardsButton);
    play->setAccessibleDescription(message);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(play);
    buttons->addStretch();
    layout->addLayout(buttons);
    page->setAccessibleName(message);
    connect(play, &QPushButton::clicked, this, &QDialog::accept);
    showPage(page, play, Step::result);
    play->setFocus(Qt::OtherFocusReason);
    QAccessibleEvent shown(label, QAccessible::Alert);
    QAccessible::updateAccessibility(&shown);
}

} // namespace velarine
