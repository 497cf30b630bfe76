// Plays a sound as the program does at the alarm, then quits:
//   play-sound MS [AGAIN_MS...]   plays the time-up sound, looked up from the working
//                                 directory, again at each AGAIN_MS, and quits MS ms after the start
// The sound test runs it to see that a process exits cleanly and says nothing.
#include "ui/sound/sound_player.h"

#include <QCoreApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    velarine::SoundPlayer player;
    player.play(velarine::Sound::timeUp);
    for (int again = 2; again < argc; ++again)
        QTimer::singleShot(QByteArray(argv[again]).toInt(), &player,
                           [&player] { player.play(velarine::Sound::timeUp); });
    QTimer::singleShot(QByteArray(argv[1]).toInt(), &app, &QCoreApplication::quit);
    return app.exec();
}
