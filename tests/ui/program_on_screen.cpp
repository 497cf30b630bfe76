/*
 * Drives the whole program on the offscreen screen as a player does, so that tests can replay a
 * game's events and read what a player would see. ProgramOnScreen shows the windows start-up
 * defines, keeps the main window's loaded size and each element's widget, and answers message
 * boxes through MessageAnswerer, an application-wide event filter. play() turns one event into a
 * click, a menu item, a resize or a wait, then syncs the virtual clock.
 */
#include "program_on_screen.h"

#include "main_window_access.h"

#include "app/start_up.h"
#include "game/object_names.h"
#include "ui/main_window/design_layout.h"
#include "ui/main_window/main_window.h"
#include "ui/widgets/group_panel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>

namespace velarine::testing {

using E = Element;

namespace {

// What an element shows as text, read as the element operations read it.
QString shownText(const QWidget *widget)
{
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto *panel = qobject_cast<const QPlainTextEdit *>(widget))
        return panel->toPlainText();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (auto *group = qobject_cast<const GroupPanel *>(widget))
        return group->caption();
    return {};
}

} // namespace

// Every object's Show event passes through here; a message box is answered from a zero-delay
// timer, and returning false lets each event reach its object as before.
bool MessageAnswerer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        if (auto *box = qobject_cast<QMessageBox *>(watched)) {
            QTimer::singleShot(0, box, [this, box] {
                // whileOpen runs before Ok is clicked, so the clock advances by the event's
                // message time while the box is still up.
                if (whileOpen)
                    whileOpen();
                ++answered;
                lastText = box->text();
                box->button(QMessageBox::Ok)->click();
            });
        }
    }
    return false;
}

ProgramOnScreen::ProgramOnScreen()
{
    defineWindows(m_windows, m_names);
    // The main window is made here so that its size right after load(), before any resize, is kept
    // for loadedSize().
    m_windows.define(WindowName::main, [this] {
        auto *window = new MainWindow(m_names, m_windows);
        window->load();
        m_loaded = window->size();
        return window;
    });
    m_windows.show(WindowName::main);
    m_window = m_windows.find<MainWindow>(WindowName::main);
    // Each element's widget is found once by its object name; a name with no widget leaves a null
    // entry.
    for (int i = 0; i < elementCount; ++i)
        m_widgets[std::size_t(i)] = m_window->findChild<QWidget *>(QString::fromLatin1(elementName(Element(i))));
    // The clock comes before the answerer's callback and the filter, since whileOpen advances it.
    m_clock = std::make_unique<VirtualClock>(*m_window);
    m_answerer.whileOpen = [this] { m_clock->advance(m_messageMs); };
    qApp->installEventFilter(&m_answerer);
}

ProgramOnScreen::~ProgramOnScreen()
{
    // The filter is removed first, so no box raised while the windows close is answered.
    qApp->removeEventFilter(&m_answerer);
    m_windows.close(WindowName::playerNames);
    m_windows.close(WindowName::splash);
    m_windows.close(WindowName::main);
    // Deletions already posted are delivered now instead of on a later turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ProgramOnScreen::closeSplash() { m_windows.close(WindowName::splash); }

void ProgramOnScreen::play(const Event &event)
{
    // Set before the move, since a box the move opens reads it through whileOpen.
    m_messageMs = event.messageMs;
    switch (event.move) {
    case Move::heart:
        // While the pressed picture covers the heart, shown(gameHeart) is false, so the click goes
        // to the picture.
        if (!clickIfShown(E::gameHeart))
            clickIfShown(E::gameHeartPressed); // the pressed picture takes the click and does nothing
        break;
    case Move::suggestionHeart: clickIfShown(E::suggestionHeart); break;
    case Move::shuffle: clickIfShown(E::shuffleButton); break;
    case Move::startTimer:
        // The countdown restarts on the clock only when the button was on show and took the click.
        if (clickIfShown(E::startTimerButton))
            m_clock->restarted(Timer::countdownTick);
        break;
    case Move::newGame: action("mnuNewGame")->trigger(); break;
    case Move::info: action("mnuinfo")->trigger(); break;
    case Move::instructions: action("mnuInstruct")->trigger(); break;
    case Move::about: action("mnuAbout")->trigger(); break;
    case Move::cardSetMenu: chooseFromCardSetMenu(event.item); break;
    case Move::names:
        if (action("mnuChoosePlayer")->isEnabled())
            enterNames(event.okClicks);
        break;
    case Move::resize: m_window->resize(event.size); break;
    case Move::wait: m_clock->advance(event.ms); break;
    case Move::pass:
        if (action("passCardItem")->isEnabled())
            action("passCardItem")->trigger();
        break;
    case Move::level: chooseFromLevelsMenu(event.level); break;
    case Move::choose: {
        // The round's window has tests of its own; its answers reach the game through this handler.
        MainWindowHandlers &handlers = MainWindowAccess::handlers(*m_window);
        // The answers are drawn for the number of game cards in the deck in use, and both players'
        // answers become the agreed cards.
        const RoundAnswers answers = randomAnswers(event.answers, int(handlers.deckInUse().gameCards.size()));
        handlers.onCardsChosenTogether(agreedCards(answers.first, answers.second));
        break;
    }
    case Move::forget:
        if (action("forgetChoicesItem")->isEnabled())
            action("forgetChoicesItem")->trigger();
        break;
    }
    m_clock->sync();
}

// An item of the Levels submenu, as a player finds it: only while the deck
// has levels, and only an item the submenu holds.
void ProgramOnScreen::chooseFromLevelsMenu(int level)
{
    const auto *levels = m_window->findChild<QMenu *>(QStringLiteral("levelsMenu"));
    if (!levels->menuAction()->isVisible())
        return;
    // Level 0 is the warm-up item; level 3, for example, looks for levelItem3, and a level with no
    // such item triggers nothing.
    const QString name = level == 0 ? QStringLiteral("warmUpItem") : QStringLiteral("levelItem%1").arg(level);
    for (QAction *item : levels->actions()) {
        if (item->objectName() == name)
            item->trigger();
    }
}

// A heart's button stays on show under its pressed picture: the player sees the pressed picture alone.
bool ProgramOnScreen::shown(Element element) const
{
    const bool own = !widget(element)->isHidden();
    if (element == E::gameHeart)
        return own && !shown(E::gameHeartPressed);
    if (element == E::suggestionHeart)
        return own && !shown(E::suggestionHeartPressed);
    return own;
}
QString ProgramOnScreen::text(Element element) const { return shownText(widget(element)); }
QString ProgramOnScreen::caption() const { return m_window->windowTitle(); }
bool ProgramOnScreen::choosePlayerAvailable() const { return action("mnuChoosePlayer")->isEnabled(); }

Rgb ProgramOnScreen::timerPanelColour() const
{
    const QColor colour = static_cast<GroupPanel *>(widget(E::timerPanel))->background();
    return {colour.red(), colour.green(), colour.blue()};
}

bool ProgramOnScreen::timerOn(Timer timer) const { return m_clock->isOn(timer); }
const GameState &ProgramOnScreen::state() const { return MainWindowAccess::state(*m_window); }

QPointF ProgramOnScreen::place(Element element) const
{
    const ElementPlace place = MainWindowAccess::layout(*m_window).place(element);
    return {place.left, place.top};
}

QSizeF ProgramOnScreen::windowSize() const { return {toTwips(m_window->width()), toTwips(m_window->height())}; }
QSizeF ProgramOnScreen::loadedSize() const { return {toTwips(m_loaded.width()), toTwips(m_loaded.height())}; }

// The turn label alone widens about its place for a long name.
QString ProgramOnScreen::ownRuleBroken() const
{
    for (const Placement &design : designLayout) {
        if (design.element == E::turnLabel)
            continue;
        // Elements inside the timer panel are compared with their design coordinates as they
        // stand, the others with the layout's place; the first widget out of place returns the
        // rule, none returns an empty string.
        const QPointF twips =
            insideTimerPanel(design.element) ? QPointF(design.left, design.top) : place(design.element);
        if (widget(design.element)->pos() != QPoint(toPixels(twips.x()), toPixels(twips.y())))
            return QStringLiteral("every widget stands where the layout places it");
    }
    return {};
}

QAction *ProgramOnScreen::action(const char *name) const { return m_window->findChild<QAction *>(QLatin1String(name)); }

bool ProgramOnScreen::clickIfShown(Element element)
{
    QWidget *target = widget(element);
    // shown() reads the element's own flags; isVisible() also needs every parent shown, so an
    // element in a hidden timer panel takes no click.
    if (!shown(element) || !target->isVisible())
        return false;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    return true;
}

// The menu drops down, which runs its handler; then an item is chosen, or the menu closes.
void ProgramOnScreen::chooseFromCardSetMenu(CardSetItem item)
{
    auto *menu = m_window->findChild<QMenu *>(QStringLiteral("mnuCardSet"));
    // The menu pops up at the window's top-left corner; any other item only opens and closes it.
    menu->popup(m_window->mapToGlobal(QPoint(0, 0)));
    if (item == CardSetItem::suggestionCards)
        action("mnuSuggest")->trigger();
    else if (item == CardSetItem::gameCards)
        action("mnuGameCards")->trigger();
    menu->hide();
}

// Each name pasted over its box's text, then "Ok"; a dialog still open after
// the last click is closed by its title bar.
void ProgramOnScreen::enterNames(const QList<TypedNames> &okClicks)
{
    action("mnuChoosePlayer")->trigger();
    for (const TypedNames &typed : okClicks) {
        // The dialog is looked up before each click, since an Ok can close it; once it is gone the
        // remaining clicks are dropped.
        QWidget *dialog = m_windows.find(WindowName::playerNames);
        if (!dialog)
            break;
        for (const auto &[name, text] : {std::pair{"txtPlayer1", typed.first}, std::pair{"txtPlayer2", typed.second}}) {
            auto *box = dialog->findChild<QLineEdit *>(QLatin1String(name));
            box->selectAll();
            box->insert(text);
        }
        QTest::mouseClick(dialog->findChild<QAbstractButton *>(QStringLiteral("cmdPlayerName")), Qt::LeftButton);
    }
    if (QWidget *dialog = m_windows.find(WindowName::playerNames))
        dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void quietOffscreenWarnings()
{
    // Static, so the capture-free lambda can reach the handler it replaces; each message starting
    // with that text is dropped, every other goes to that handler.
    static QtMessageHandler others = nullptr;
    others = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
        if (!text.startsWith(QLatin1String("This plugin does not support")))
            others(type, context, text);
    });
}

} // namespace velarine::testing
