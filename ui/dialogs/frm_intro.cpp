#include "frm_intro.h"

#include "game/texts.h"
#include "ui/twips.h"
#include "ui/widgets/picture_box.h"
#include "ui/windows.h"

#include <QCoreApplication>
#include <QScreen>
#include <QTimer>

namespace velarine {

namespace {

constexpr int lifetimeMs = 6000;

} // namespace

FrmIntro::FrmIntro(Windows &windows, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_windows(windows), m_timer2(new QTimer(this))
{
    setObjectName(QStringLiteral("frmIntro"));
    //: The splash window's caption, which its frameless window never shows.
    setWindowTitle(QCoreApplication::translate("FrmIntro", "Intro"));
    setFixedSize(400, 320);

    auto *picture = new PictureBox(QStringLiteral(":/pictures/splash.jpg"), this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->move(0, 0);
    picture->setAccessibleName(texts::appTitle());
    picture->setAccessibleDescription(
        QCoreApplication::translate("FrmIntro", "The title picture; the game opens a few seconds after the start"));
    connect(picture, &PictureBox::clicked, this, &FrmIntro::onImage1Click);

    // Counts from the window's creation: hiding and showing it again does not restart it.
    m_timer2->setObjectName(QStringLiteral("Timer2"));
    m_timer2->setTimerType(Qt::PreciseTimer);
    m_timer2->setInterval(lifetimeMs);
    connect(m_timer2, &QTimer::timeout, this, &FrmIntro::onTimer2Tick);
    m_timer2->start();
}

// For the screen as it is now: each new opening is centred afresh. Opened
// from In&fo, over the main window in play, it leaves the keyboard there: the
// menus answer their keys while it shows.
void FrmIntro::load()
{
    move(centredOn(screen()->geometry(), size()));
    setAttribute(Qt::WA_ShowWithoutActivating, m_windows.isVisible(WindowName::Mainfrm));
}

// The main window is visible before the splash goes.
void FrmIntro::onTimer2Tick()
{
    m_windows.show(WindowName::Mainfrm);
    m_windows.hide(WindowName::frmIntro);
    m_windows.close(WindowName::frmIntro);
}

// During start-up the click is ignored: the splash stays until its tick.
void FrmIntro::onImage1Click()
{
    if (m_windows.isVisible(WindowName::Mainfrm))
        m_windows.hide(WindowName::frmIntro);
}

} // namespace velarine
