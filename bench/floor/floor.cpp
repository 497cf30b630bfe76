// The floor: the least a Qt Widgets program can do to show a picture. One
// 400 x 320 JPEG from the program's resources in a frameless window, linked
// against Qt Widgets alone. Nothing built with Qt could show it sooner.
//   floor              the picture in a window of its size
//   floor --maximised  the same picture in a maximised window with a title
//                      bar, as the main window: what such a window costs any
//                      Qt program
#include <QApplication>
#include <QLabel>
#include <QPixmap>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool maximised = app.arguments().contains(QStringLiteral("--maximised"));
    QLabel picture(nullptr, maximised ? Qt::Window : Qt::FramelessWindowHint);
    picture.setWindowTitle(QStringLiteral("Floor"));
    picture.setPixmap(QPixmap(QStringLiteral(":/floor.jpg")));
    if (maximised) {
        picture.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        picture.showMaximized();
    } else {
        picture.setFixedSize(400, 320);
        picture.show();
    }
    return app.exec();
}
