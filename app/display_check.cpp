#include "display_check.h"

#include <xcb/xcb.h>

#include <QByteArray>
#include <QtGlobal>

namespace velarine {

namespace {

// The command as a player types it, installed or not.
const char *const howToRunHeadless = "; to play without a screen, run it under a virtual one: xvfb-run -a velarine";

bool canConnectToX(const QByteArray &display)
{
    xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
    const bool connected = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return connected;
}

} // namespace

QString displayProblem()
{
    // A platform chosen on purpose (offscreen, wayland, ...) is Qt's to check.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb"))
        return {};

    // A Wayland session: Qt picks its platform there (Wayland, or X through
    // the compositor's X server) and knows best whether it can connect.
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty() && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return {};
    if (display.isEmpty())
        return QStringLiteral("velarine: no display found (DISPLAY is not set)") + QLatin1String(howToRunHeadless);
    if (!canConnectToX(display))
        return QStringLiteral("velarine: cannot open display %1").arg(QString::fromLocal8Bit(display))
               + QLatin1String(howToRunHeadless);
    return {};
}

} // namespace velarine
