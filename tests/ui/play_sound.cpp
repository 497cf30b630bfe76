// Plays a sound as the program does at the alarm, then quits:
//   play-sound NAME MS   looks NAME up from the working directory, quits MS ms later
// The sound test runs it to see that a process exits cleanly and says nothing.
#include "ui/sound_player.h"

#include <QCoreApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    velarine::SoundPlayer player;
    player.play(QString::fromLocal8Bit(argv[1]));
    QTimer::singleShot(QByteArray(argv[2]).toInt(), &app, &QCoreApplication::quit);
    return app.exec();
}
