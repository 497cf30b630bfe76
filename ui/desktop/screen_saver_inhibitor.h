#pragma once

#include <QObject>

#include <optional>

class QDBusPendingCallWatcher;

namespace velarine {

// Holds the screen saver and display sleep off through the desktop's
// org.freedesktop.ScreenSaver service while asked to, and lets them go when
// no longer asked or when destroyed. Without a session bus or such a service
// nothing happens; the calls never wait, except for a moment at destruction
// so that the release reaches the service before the program ends.
class ScreenSaverInhibitor final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~ScreenSaverInhibitor() override;

    void setInhibited(bool inhibited);

private:
    void inhibit();
    void takeCookie(QDBusPendingCallWatcher *reply);
    void release(bool waitForDelivery);

    bool m_wanted = false;
    std::optional<uint> m_cookie;                 // the service's token for our hold
    QDBusPendingCallWatcher *m_pending = nullptr; // a hold asked for, not yet answered
};

} // namespace velarine
