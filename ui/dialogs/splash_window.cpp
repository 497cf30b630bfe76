#include "splash_window.h"

#include "game/object_names.h"
#include "game/texts.h"
#include "program_facts.h"
#include "ui/after_first_paint.h"
#include "ui/twips.h"
#include "ui/widgets/picture_box.h"
#include "ui/windows.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace velarine {

namespace {

constexpr int lifetimeMs = 6000;
// Time for the picture to reach the screen before the version line's font
// work begins; the line follows within a frame or two.
constexpr int versionLineDelayMs = 20;

// The version line in the picture's lower right corner, inside its frame:
// light letters with a dark shadow a pixel down and right. It is drawn here,
// not into the picture, so that it speaks the player's language and carries
// the program's version.
class VersionLine final : public QLabel {
public:
    explicit VersionLine(QWidget *parent) : QLabel(parent)
    {
        constexpr int frameWidth = 12; // the picture's frame
        setGeometry(0, 0, parent->width() - frameWidth - 10, parent->height() - frameWidth - 7);
        setAttribute(Qt::WA_TransparentForMouseEvents); // a click is the picture's
        QFont face(QStringLiteral("Liberation Sans"));
        face.setPixelSize(13);
        face.setBold(true);
        setFont(face);
        //: The version line drawn in the splash picture's corner; %1 is the version number, such as 3.0.
        setText(QCoreApplication::translate("SplashWindow", "Version %1").arg(QLatin1String(programVersion)));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(font());
        const int flags = Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignBottom;
        painter.setPen(QColor(0, 0, 16, 170));
        painter.drawText(rect().translated(1, 1), flags, text());
        painter.setPen(QColor(236, 232, 255));
        painter.drawText(rect(), flags, text());
    }
};

} // namespace

SplashWindow::SplashWindow(Windows &windows, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_windows(windows), m_lifetime(new QTimer(this))
{
    setObjectName(QString::fromLatin1(objectNames::splashWindow));
    //: The splash window's caption, which its frameless window never shows.
    setWindowTitle(QCoreApplication::translate("SplashWindow", "Intro"));
    setFixedSize(400, 320);

    auto *picture = new PictureBox(QStringLiteral(":/pictures/splash.jpg"), this);
    picture->setObjectName(QString::fromLatin1(objectNames::splashPicture));
    picture->move(0, 0);
    picture->setAccessibleName(texts::appTitle());
    picture->setAccessibleDescription(
        QCoreApplication::translate("SplashWindow", "The title picture; the game opens a few seconds after the start"));
    connect(picture, &PictureBox::clicked, this, &SplashWindow::onPictureClick);
    // The version line comes just after the picture's first paint: its
    // letters need the font system, whose loading (some milliseconds at the
    // program's start) would otherwise hold the whole splash back.
    auto *version = new VersionLine(this);
    version->setObjectName(QString::fromLatin1(objectNames::versionLine));
    version->hide();
    afterFirstPaint(*this, versionLineDelayMs, [version] { version->show(); });

    // Counts from the window's creation: hiding and showing it again does not restart it.
    m_lifetime->setObjectName(QString::fromLatin1(objectNames::splashLifetime));
    m_lifetime->setTimerType(Qt::PreciseTimer);
    m_lifetime->setInterval(lifetimeMs);
    connect(m_lifetime, &QTimer::timeout, this, &SplashWindow::onLifetimeEnd);
    m_lifetime->start();
}

// For the screen as it is now: each new opening is centred afresh. Opened
// from In&fo, over the main window in play, it leaves the keyboard there: the
// menus answer their keys while it shows.
void SplashWindow::load(QWidget *mainWindow)
{
    const bool overMainWindow = mainWindow && mainWindow->isVisible();
    if (overMainWindow)
        keepInFrontOf(*mainWindow);
    setAttribute(Qt::WA_ShowWithoutActivating, overMainWindow);
    move(centredOn(screen()->geometry(), size()));
}

// mutter and KWin put a plain window that does not take the keyboard below
// the active one, out of sight behind the maximised main window. A tool
// window of the main window's (transient for it) is kept in front of it by
// every window manager; as one that never takes the keyboard, a click on it
// reaches the program without moving the keyboard either. (As a splash
// screen it would be hidden by KWin itself on a click, behind the program's
// back, and In&fo could not show it again.) A Wayland compositor gives every
// new window the keyboard, so there it is a popup of the main window's
// instead, which lies over its parent and takes no keyboard. The start-up
// splash, alone on the screen, stays a plain window.
void SplashWindow::keepInFrontOf(QWidget &mainWindow)
{
    const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    setWindowFlags((wayland ? Qt::ToolTip : Qt::Tool) | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    create();
    windowHandle()->setTransientParent(mainWindow.windowHandle());
}

// The main window is visible before the splash goes.
void SplashWindow::onLifetimeEnd()
{
    m_windows.show(WindowName::main);
    m_windows.hide(WindowName::splash);
    m_windows.close(WindowName::splash);
}

// During start-up the click is ignored: the splash stays until its tick.
void SplashWindow::onPictureClick()
{
    if (m_windows.isVisible(WindowName::main))
        m_windows.hide(WindowName::splash);
}

} // namespace velarine
