// A stand-in for the desktop's screen saver on the session bus. It answers
// Inhibit with a fresh cookie and prints each call on a line of its own:
//   ready | Inhibit <application> <cookie> | UnInhibit <cookie>
#include <QCoreApplication>
#include <QDBusConnection>

#include <cstdio>

class ScreenSaverStandIn : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public slots:
    uint Inhibit(const QString &application, const QString &)
    {
        say(QStringLiteral("Inhibit %1 %2").arg(application).arg(++m_lastCookie));
        return m_lastCookie;
    }
    void UnInhibit(uint cookie) { say(QStringLiteral("UnInhibit %1").arg(cookie)); }

public:
    static void say(const QString &line)
    {
        std::printf("%s\n", qPrintable(line));
        std::fflush(stdout);
    }

private:
    uint m_lastCookie = 0;
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    ScreenSaverStandIn standIn;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &standIn, QDBusConnection::ExportAllSlots)
        || !bus.registerService(QStringLiteral("org.freedesktop.ScreenSaver")))
        return 1;
    ScreenSaverStandIn::say(QStringLiteral("ready"));
    return app.exec();
}

#include "screen_saver_stand_in.moc"
