#include "mainfrm.h"

#include "design_layout.h"
#include "game/texts.h"
#include "ui/screen_saver_inhibitor.h"
#include "ui/sound_player.h"
#include "ui/windows.h"
#include "ui/widgets/picture_box.h"

#include <QIcon>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace velarine {

namespace {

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
    setWindowIcon(QIcon(QStringLiteral(":/icons/velarine.png")));
    resize(designClientWidth, designClientHeight + menuBar()->sizeHint().height());

    QWidget *shuffle = m_widgets[Element::Command1];
    setTabOrder(shuffle, m_widgets[Element::Command3]);
    shuffle->setFocus();
    connectEvents();
}

void Mainfrm::connectEvents()
{
    connect(m_widgets.button(Element::Command1), &QPushButton::clicked, this, [this] { m_handlers.onCommand1Click(); });
    connect(m_widgets.picture(Element::imgButton1), &PictureBox::clicked, this,
            [this] { m_handlers.onImgButton1Click(); });
    connect(m_widgets.button(Element::Command3), &QPushButton::clicked, this, [this] { m_handlers.onCommand3Click(); });

    for (int i = 0; i < timerCount; ++i) {
        const auto which = static_cast<Timer>(i);
        connect(m_timers[static_cast<std::size_t>(i)], &QTimer::timeout, this, [this, which] { m_handlers.onTick(which); });
    }

    connect(m_menu.mnuNewGame, &QAction::triggered, this, [this] { m_handlers.onMnuNewGameClick(); });
    connect(m_menu.mnuChoosePlayer, &QAction::triggered, this, [this] { m_windows.show(WindowName::frmPlayer); });
    connect(m_menu.mnuExit, &QAction::triggered, this, &QWidget::close);
    connect(m_menu.mnuinfo, &QAction::triggered, this, [this] { m_windows.show(WindowName::frmIntro); });
}

void Mainfrm::load()
{
    centreOnScreen();
    m_handlers.onLoad();
    oldwidth = toTwips(width());
    oldheight = toTwips(height());
}

// Centres the window's restored size on the whole screen; a screen smaller
// than the window gives negative coordinates, applied as they are.
void Mainfrm::centreOnScreen()
{
    const QRect screenArea = screen()->geometry();
    const double left = (toTwips(screenArea.width()) - toTwips(width())) / 2;
    const double top = (toTwips(screenArea.height()) - toTwips(height())) / 2;
    move(screenArea.x() + toPixels(left), screenArea.y() + toPixels(top));
}

} // namespace velarine
