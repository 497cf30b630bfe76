#include "mainfrm.h"

#include "design_layout.h"
#include "game/texts.h"
#include "ui/program_icon.h"
#include "ui/screen_saver_inhibitor.h"
#include "ui/sound/sound_player.h"
#include "ui/windows.h"
#include "ui/widgets/picture_box.h"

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

// Black shows wherever the 1024 x 768 background does not reach.
QWidget *createClientArea(QMainWindow *window)
{
    auto *area = new QWidget(window);
    area->setObjectName(QStringLiteral("clientArea"));
    QPalette palette = area->palette();
    palette.setColor(QPalette::Window, Qt::black);
    area->setPalette(palette);
    area->setAutoFillBackground(true);
    window->setCentralWidget(area);
    return area;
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

Mainfrm::Mainfrm(PlayerNames &names, Windows &windows, QWidget *parent)
    : QMainWindow(parent),
      m_windows(windows),
      m_clientArea(createClientArea(this)),
      m_widgets(createElements(m_clientArea)),
      m_menu(buildMenus(*menuBar())),
      m_timers(createTimers(this)),
      m_sound(new SoundPlayer(this)),
      m_screenSaver(new ScreenSaverInhibitor(this)),
      m_elements(*this, m_widgets, m_timers, *m_menu.mnuChoosePlayer, *m_sound, *m_screenSaver),
      m_handlers(m_elements, m_random, names)
{
    setObjectName(QStringLiteral("Mainfrm"));
    menuBar()->setObjectName(QStringLiteral("menuBar"));
    setWindowTitle(texts::appTitle());
    setWindowIcon(programIcon());
    resize(designClientWidth, designClientHeight + menuBar()->sizeHint().height());

    setUpKeyboardRound();
    setAcceptDrops(true);
    connectEvents();
}

// Tab goes round what is on show in this order, Shuffle Cards first and with
// the focus at start: a player with the keyboard alone reaches every control
// of the game. One heart is on show at a time; of the text panels in the card
// window, Tab reaches the one on top (focusNextPrevChild).
void Mainfrm::setUpKeyboardRound()
{
    using E = Element;
    const Element round[] = {E::Command1, E::Command3, E::imgButton1, E::imgSuggest1,
                             E::txtAbout, E::txtInstruct, E::txtLove};
    for (std::size_t i = 1; i < std::size(round); ++i)
        setTabOrder(m_widgets[round[i - 1]], m_widgets[round[i]]);
    m_widgets[E::Command1]->setFocus();
}

// An open help panel covers the card panel, and the focus there would scroll
// a text no one sees: Tab passes it by. Qt moves the focus on in the same way
// from a control it hides ("Start Timer" with its panel, the card panel with
// a shuffle); that is no step of the keyboard player's, and it goes back to
// "Shuffle Cards", where it starts, rather than to a heart that would wear
// its ring for a player who may never have touched the keyboard. A heart
// hidden by its own press animation keeps the focus itself (PictureBox).
bool Mainfrm::focusNextPrevChild(bool next)
{
    if (const QWidget *focus = focusWidget(); focus && !focus->isVisible()) {
        m_widgets[Element::Command1]->setFocus(Qt::OtherFocusReason);
        return true;
    }
    const bool covered = !m_widgets[Element::txtInstruct]->isHidden() || !m_widgets[Element::txtAbout]->isHidden();
    m_widgets[Element::txtLove]->setFocusPolicy(covered ? Qt::ClickFocus : Qt::StrongFocus);
    return QMainWindow::focusNextPrevChild(next);
}

void Mainfrm::connectEvents()
{
    connect(m_widgets.button(Element::Command1), &QPushButton::clicked, this, [this] { m_handlers.onCommand1Click(); });
    connect(m_widgets.picture(Element::imgButton1), &PictureBox::clicked, this,
            [this] { m_handlers.onImgButton1Click(); });
    connect(m_widgets.button(Element::Command3), &QPushButton::clicked, this, [this] { m_handlers.onCommand3Click(); });
    connect(m_widgets.picture(Element::imgSuggest1), &PictureBox::clicked, this,
            [this] { m_handlers.onImgSuggest1Click(); });

    for (int i = 0; i < timerCount; ++i) {
        const auto which = static_cast<Timer>(i);
        connect(m_timers[static_cast<std::size_t>(i)], &QTimer::timeout, this, [this, which] { m_handlers.onTick(which); });
    }

    connect(m_menu.mnuNewGame, &QAction::triggered, this, [this] { m_handlers.onMnuNewGameClick(); });
    connect(m_menu.mnuChoosePlayer, &QAction::triggered, this, [this] { m_windows.show(WindowName::frmPlayer); });
    connect(m_menu.mnuExit, &QAction::triggered, this, [this] { closeAllWindows(); });
    // Before an item is chosen, whether the menu was opened by mouse or keyboard.
    connect(m_menu.mnuCardSet, &QMenu::aboutToShow, this, [this] { m_handlers.onMnuCardSetOpen(); });
    connect(m_menu.mnuSuggest, &QAction::triggered, this, [this] { m_handlers.onMnuSuggestClick(); });
    connect(m_menu.mnuGameCards, &QAction::triggered, this, [this] { m_handlers.onMnuGameCardsClick(); });
    connect(m_menu.mnuinfo, &QAction::triggered, this, [this] { m_windows.show(WindowName::frmIntro); });
    connect(m_menu.mnuInstruct, &QAction::triggered, this, [this] { m_handlers.onMnuInstructClick(); });
    connect(m_menu.mnuAbout, &QAction::triggered, this, [this] { m_handlers.onMnuAboutClick(); });
}

void Mainfrm::load()
{
    centreOnScreen();
    m_handlers.onLoad();
    m_layout.record(widthInTwips(*this), heightInTwips(*this));
}

void Mainfrm::DoSize()
{
    m_layout.DoSize(widthInTwips(*this), heightInTwips(*this));
    for (int i = 0; i < elementCount; ++i) {
        const auto element = static_cast<Element>(i);
        if (shiftOf(element) == Shift::none)
            continue;
        const ElementPlace place = m_layout.place(element);
        m_widgets[element]->move(toPixels(place.left), toPixels(place.top));
    }
}

void Mainfrm::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    DoSize();
}

// However the window is closed, the other windows go first, so that no window
// of the program is left behind and the splash's pending tick never brings
// this window back. Each step leaves a closed window alone, so running it
// again (E&xit, then this window's own close) adds nothing.
void Mainfrm::closeAllWindows()
{
    m_windows.close(WindowName::frmIntro);
    m_windows.close(WindowName::frmPlayer);
    m_windows.close(WindowName::Mainfrm);
}

void Mainfrm::closeEvent(QCloseEvent *event)
{
    closeAllWindows();
    QMainWindow::closeEvent(event);
}

// The window's restored size, centred on the whole screen.
void Mainfrm::centreOnScreen()
{
    move(centredOn(screen()->geometry(), size()));
}

} // namespace velarine
