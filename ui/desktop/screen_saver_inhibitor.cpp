/*
 * Holds off the screen saver with an asynchronous Inhibit call on the session bus and lets it go
 * with UnInhibit, passing the cookie that call returned. setInhibited records the wish in
 * m_wanted, and at most one Inhibit answer is awaited at a time, in m_pending. When the answer
 * arrives, takeCookie stores the cookie, and the finished handler releases it at once if the wish
 * changed meanwhile. The destructor waits for any outstanding answer so that a granted hold is
 * still released.
 */
#include "screen_saver_inhibitor.h"

#include "ui/desktop/logging.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace velarine {

namespace {

constexpr int answerTimeoutMs = 1000;

QDBusMessage screenSaverCall(const QString &method)
{
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.ScreenSaver"),
                                          QStringLiteral("/org/freedesktop/ScreenSaver"),
                                          QStringLiteral("org.freedesktop.ScreenSaver"), method);
}

} // namespace

ScreenSaverInhibitor::~ScreenSaverInhibitor()
{
    m_wanted = false;
    if (m_pending) {
        // Disconnected first so the finished handler cannot run during destruction; the answer is
        // taken here by hand instead.
        m_pending->disconnect(this);
        m_pending->waitForFinished();
        takeCookie(m_pending);
    }
    if (m_cookie)
        release(true);
}

void ScreenSaverInhibitor::setInhibited(bool inhibited)
{
    if (inhibited == m_wanted)
        return;
    m_wanted = inhibited;
    // Only m_wanted changes while an answer is outstanding, so turning it on, off and on again
    // quickly sends no second Inhibit.
    if (m_pending)
        return; // the answer decides
    if (inhibited && !m_cookie)
        inhibit();
    else if (!inhibited && m_cookie)
        release(false);
}

void ScreenSaverInhibitor::inhibit()
{
    // The session bus is first looked for here, not at start-up.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qCDebug(lcScreenSaver) << "no session bus: the screen saver is not held off";
        return;
    }
    QDBusMessage call = screenSaverCall(QStringLiteral("Inhibit"));
    //: The reason the screen saver is held off, as the desktop may show it.
    call << QStringLiteral("velarine") << QCoreApplication::translate("ScreenSaver", "A timed card is being played");
    m_pending = new QDBusPendingCallWatcher(bus.asyncCall(call, answerTimeoutMs), this);
    connect(m_pending, &QDBusPendingCallWatcher::finished, this, [this] {
        takeCookie(m_pending);
        if (!m_wanted && m_cookie) // the countdown stopped while the service answered
            release(false);
    });
}

void ScreenSaverInhibitor::takeCookie(QDBusPendingCallWatcher *reply)
{
    const QDBusPendingReply<uint> cookie = *reply;
    if (cookie.isValid()) {
        m_cookie = cookie.value();
        qCDebug(lcScreenSaver) << "screen saver held off while the countdown runs";
    } else {
        qCDebug(lcScreenSaver) << "the screen saver service refused the hold:" << cookie.error().message();
    }
    // deleteLater, because this runs inside the watcher's own finished signal.
    reply->deleteLater();
    m_pending = nullptr;
}

void ScreenSaverInhibitor::release(bool waitForDelivery)
{
    QDBusMessage call = screenSaverCall(QStringLiteral("UnInhibit"));
    call << *m_cookie;
    // Cleared before the call, so a hold is released at most once.
    m_cookie.reset();
    // Blocking at destruction keeps the UnInhibit from being lost when the program exits right
    // after.
    QDBusConnection::sessionBus().call(call, waitForDelivery ? QDBus::Block : QDBus::NoBlock, answerTimeoutMs);
    qCDebug(lcScreenSaver) << "screen saver let go";
}

} // namespace velarine
