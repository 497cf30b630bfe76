#include "main_window.h"

#include "design_layout.h"
#include "game/object_names.h"
#include "game/texts.h"
#include "ground_area.h"
#include "ui/consent/choose_cards_window.h"
#include "ui/desktop/program_icon.h"
#include "ui/desktop/screen_saver_inhibitor.h"
#include "ui/sound/sound_player.h"
#include "ui/text/reading_direction.h"
#include "ui/widgets/picture_box.h"
#include "ui/windows.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace velarine {

namespace {

// Always the same measure, at load and in every pass: the frame's size is not
// known until a while after the window is shown, so it is left out. Only the
// changes of the size count, and they are the same either way.
double widthInTwips(const QWidget &window) { return toTwips(window.width()); }
double heightInTwips(const QWidget &window) { return toTwips(window.height()); }

GroundArea *createClientArea(QMainWindow *window)
{
    auto *area = new GroundArea(window);
    area->setObjectName(QString::fromLatin1(objectNames::clientArea));
    window->setCentralWidget(area);
    return area;
}

// The heart window's place as drawn, in pixels: where the ground tile's own
// texture lies under it.
QPoint heartWindowAsDrawn()
{
    for (const Placement &design : designLayout)
        if (design.element == Element::gameHeartWindow)
            return QPoint(toPixels(design.left), toPixels(design.top));
    return {};
}

std::array<QTimer *, timerCount> createTimers(QObject *owner)
{
    std::array<QTimer *, timerCount> timers{};
    for (int i = 0; i < timerCount; ++i) {
        const auto which = static_cast<Timer>(i);
        auto *timer = new QTimer(owner);
        timer->setObjectName(QString::fromLatin1(timerName(which)));
        timer->setInterval(timerInterval(which));
        timer->setTimerType(Qt::PreciseTimer); // coarse timers drift by up to a fifth of a second
        timers[static_cast<std::size_t>(i)] = timer;
    }
    return timers;
}

} // namespace

MainWindow::MainWindow(PlayerNames &names, Windows &windows, QWidget *parent)
    : QMainWindow(parent),
      m_windows(windows),
      m_names(names),
      m_clientArea(createClientArea(this)),
      m_widgets(createElements(m_clientArea)),
      m_menu(buildMenus(*menuBar())),
      m_timers(createTimers(this)),
      m_sound(new SoundPlayer(this)),
      m_screenSaver(new ScreenSaverInhibitor(this)),
      m_elements(*this, m_widgets, m_timers, *m_menu.choosePlayerNames, *m_menu.passCard, *m_menu.forgetChoices,
                 *m_menu.levelsMenu, *m_menu.warmUp, *m_sound, *m_screenSaver),
      m_handlers(m_elements, m_random, names),
      m_deck(m_handlers, *this)
{
    for (const Element background : {Element::gameBackground, Element::suggestionBackground}) {
        const GroundTile tile = groundTileOf(background);
        m_clientArea->addBackground(m_widgets.picture(background), tile.picture, tile.period);
    }
    setObjectName(QString::fromLatin1(objectNames::mainWindow));
    menuBar()->setObjectName(QString::fromLatin1(objectNames::menuBar));
    setWindowTitle(texts::appTitle());
    setWindowIcon(programIcon());
    resize(designClientWidth, designClientHeight + menuBar()->sizeHint().height());
    placeElements();

    setUpKeyboardRound();
    setAcceptDrops(true);
    connectEvents();
}

// Tab goes round what is on show in this order, Shuffle Cards first and with
// the focus at start: a player with the keyboard alone reaches every control
// of the game. One heart is on show at a time; of the text panels in the card
// window, Tab reaches the one on top (focusNextPrevChild).
void MainWindow::setUpKeyboardRound()
{
    using E = Element;
    const Element round[] = {E::shuffleButton, E::startTimerButton,  E::gameHeart, E::suggestionHeart,
                             E::aboutPanel,    E::instructionsPanel, E::cardPanel};
    for (std::size_t i = 1; i < std::size(round); ++i)
        setTabOrder(m_widgets[round[i - 1]], m_widgets[round[i]]);
    m_widgets[E::shuffleButton]->setFocus();
}

// An open help panel covers the card panel, and the focus there would scroll
// a text no one sees: Tab passes it by. Qt moves the focus on in the same way
// from a control it hides ("Start Timer" with its panel, the card panel with
// a shuffle); that is no step of the keyboard player's, and it goes back to
// "Shuffle Cards", where it starts, rather than to a heart that would wear
// its ring for a player who may never have touched the keyboard. A heart
// stays on show through its own press animation, and hands the focus to the
// other card set's heart itself (HeartSpot).
bool MainWindow::focusNextPrevChild(bool next)
{
    if (const QWidget *focus = focusWidget(); focus && !focus->isVisible()) {
        m_widgets[Element::shuffleButton]->setFocus(Qt::OtherFocusReason);
        return true;
    }
    const bool covered =
        !m_widgets[Element::instructionsPanel]->isHidden() || !m_widgets[Element::aboutPanel]->isHidden();
    m_widgets[Element::cardPanel]->setFocusPolicy(covered ? Qt::ClickFocus : Qt::StrongFocus);
    return QMainWindow::focusNextPrevChild(next);
}

void MainWindow::connectEvents()
{
    connect(m_widgets.button(Element::shuffleButton), &QPushButton::clicked, this,
            [this] { m_handlers.onShuffleClick(); });
    connect(m_widgets.picture(Element::gameHeart), &PictureBox::clicked, this,
            [this] { m_handlers.onGameHeartClick(); });
    connect(m_widgets.button(Element::startTimerButton), &QPushButton::clicked, this,
            [this] { m_handlers.onStartTimerClick(); });
    connect(m_widgets.picture(Element::suggestionHeart), &PictureBox::clicked, this,
            [this] { m_handlers.onSuggestionHeartClick(); });

    for (int i = 0; i < timerCount; ++i) {
        const auto which = static_cast<Timer>(i);
        connect(m_timers[static_cast<std::size_t>(i)], &QTimer::timeout, this,
                [this, which] { m_handlers.onTick(which); });
    }

    connect(m_menu.openDeck, &QAction::triggered, this, [this] { m_deck.open(); });
    connect(m_menu.editCards, &QAction::triggered, this, [this] { m_deck.edit(); });
    connect(m_menu.saveDeckAs, &QAction::triggered, this, [this] { m_deck.saveAs(); });
    connect(m_menu.newGame, &QAction::triggered, this, [this] { m_handlers.onNewGameChosen(); });
    connect(m_menu.choosePlayerNames, &QAction::triggered, this, [this] { m_windows.show(WindowName::playerNames); });
    connect(m_menu.exit, &QAction::triggered, this, [this] { closeAllWindows(); });
    connect(m_menu.printCards, &QAction::triggered, this, [this] { m_deck.print(); });
    // Before an item is chosen, whether the menu was opened by mouse or keyboard.
    connect(m_menu.cardSetMenu, &QMenu::aboutToShow, this, [this] { m_handlers.onCardSetMenuOpen(); });
    connect(m_menu.suggestionCards, &QAction::triggered, this, [this] { m_handlers.onSuggestionCardsChosen(); });
    connect(m_menu.gameCards, &QAction::triggered, this, [this] { m_handlers.onGameCardsChosen(); });
    connect(m_menu.passCard, &QAction::triggered, this, [this] { m_handlers.onPassCardChosen(); });
    connect(m_menu.levelsMenu, &QMenu::triggered, this, [this](QAction *item) {
        if (item == m_menu.warmUp)
            m_handlers.onWarmUpChosen(item->isChecked());
        else if (item->data().isValid())
            m_handlers.onLevelChosen(item->data().toInt(), item->isChecked());
    });
    connect(m_menu.chooseCards, &QAction::triggered, this, [this] { chooseCardsTogether(); });
    connect(m_menu.forgetChoices, &QAction::triggered, this, [this] { m_handlers.onForgetChoicesChosen(); });
    // A screen reader finds the pass among the game heart's actions.
    m_widgets.picture(Element::gameHeart)->addAction(m_menu.passCard);
    connect(m_menu.info, &QAction::triggered, this, [this] { m_windows.show(WindowName::splash); });
    connect(m_menu.instructions, &QAction::triggered, this, [this] { m_handlers.onInstructionsChosen(); });
    connect(m_menu.about, &QAction::triggered, this, [this] { m_handlers.onAboutChosen(); });
}

void MainWindow::load()
{
    centreOnScreen();
    m_handlers.onLoad();
    m_layout.record(widthInTwips(*this), heightInTwips(*this));
}

void MainWindow::centreElements()
{
    m_layout.centreElements(widthInTwips(*this), heightInTwips(*this));
    placeElements();
}

// Every element where the layout holds it, as drawn left to right; read right
// to left, at its mirrored place in its container (the client area, or the
// timer panel for the three inside it), as Qt's own layouts mirror. So the
// centring mirrors too: the game elements stay in the middle, "Shuffle Cards"
// keeps to the right edge and the backgrounds to the top right corner.
void MainWindow::placeElements()
{
    // The client area spans the window's width; before the first show it has
    // not been given it yet.
    const int clientWidth = width();
    const int panelWidth = m_widgets[Element::timerPanel]->width();
    for (int i = 0; i < elementCount; ++i) {
        const auto element = static_cast<Element>(i);
        const ElementPlace place = m_layout.place(element);
        const QRect drawn(QPoint(toPixels(place.left), toPixels(place.top)),
                          m_widgets.boxes[static_cast<std::size_t>(i)]);
        const int containerWidth = insideTimerPanel(element) ? panelWidth : clientWidth;
        m_widgets[element]->move(placedFor(layoutDirection(), containerWidth, drawn).topLeft());
    }
    m_clientArea->setTileOrigin(m_widgets[Element::gameHeartWindow]->pos() - heartWindowAsDrawn());
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    centreElements();
}

// However the window is closed, the other windows go first, so that no window
// of the program is left behind and the splash's pending tick never brings
// this window back. Each step leaves a closed window alone, so running it
// again (E&xit, then this window's own close) adds nothing. An open deck
// editor goes first, and may ask about its changes: the players may stay.
bool MainWindow::closeAllWindows()
{
    if (!m_deck.closeEditor())
        return false;
    m_windows.close(WindowName::splash);
    m_windows.close(WindowName::playerNames);
    m_windows.close(WindowName::main);
    return true;
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (DeckDocument::takesDrop(event->mimeData()))
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    if (!DeckDocument::takesDrop(event->mimeData()))
        return;
    event->acceptProposedAction();
    m_deck.drop(event->mimeData());
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!closeAllWindows()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

// A round of choices over the game cards of the deck in use; only its end
// changes the game. The window, and every answer in it, is gone once it
// closes.
void MainWindow::chooseCardsTogether()
{
    ChooseCardsWindow window(m_handlers.deckInUse(), m_names, this);
    if (window.exec() == QDialog::Accepted)
        m_handlers.onCardsChosenTogether(window.agreed());
}

// The window's restored size, centred on the whole screen.
void MainWindow::centreOnScreen() { move(centredOn(screen()->geometry(), size())); }

} // namespace velarine
