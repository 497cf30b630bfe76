// Reads the X screen for the end-to-end tests and the README's screenshot:
//   grab-screen save FILE [X Y W H]   the screen, or a part of it, as PNG (JPEG for FILE.jpg)
//   grab-screen pixel X Y             "R G B" of one pixel
//   grab-screen column X Y N          "R G B" of N pixels going down from (X, Y)
//   grab-screen row X Y N             "R G B" of N pixels going right from (X, Y)
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

namespace {

int usage()
{
    std::fputs("usage: grab-screen save FILE [X Y W H] | pixel X Y | column X Y N | row X Y N\n", stderr);
    return 2;
}

void printPixel(const QImage &image, int x, int y)
{
    const QColor colour = image.valid(x, y) ? image.pixelColor(x, y) : QColor(Qt::black);
    std::printf("%d %d %d\n", colour.red(), colour.green(), colour.blue());
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return usage();
    // Only the part asked for: a whole 7680 x 4320 screen takes a while to grab.
    const auto number = [&](int i) { return args.value(i).toInt(); };
    const auto grab = [](int x, int y, int w, int h) {
        return QGuiApplication::primaryScreen()->grabWindow(0, x, y, w, h).toImage();
    };

    if (args[0] == QLatin1String("save") && (args.size() == 2 || args.size() == 6)) {
        const QImage part = args.size() == 6 ? grab(number(2), number(3), number(4), number(5)) : grab(0, 0, -1, -1);
        // A .jpg for a large screen: its speckled ground is several MB as PNG.
        const bool jpeg = args[1].endsWith(QLatin1String(".jpg"));
        return part.save(args[1], jpeg ? "JPG" : "PNG", jpeg ? 80 : -1) ? 0 : 1;
    }
    if (args[0] == QLatin1String("pixel") && args.size() == 3) {
        printPixel(grab(number(1), number(2), 1, 1), 0, 0);
        return 0;
    }
    if (args[0] == QLatin1String("column") && args.size() == 4) {
        const QImage column = grab(number(1), number(2), 1, number(3));
        for (int i = 0; i < number(3); ++i)
            printPixel(column, 0, i);
        return 0;
    }
    if (args[0] == QLatin1String("row") && args.size() == 4) {
        const QImage row = grab(number(1), number(2), number(3), 1);
        for (int i = 0; i < number(3); ++i)
            printPixel(row, i, 0);
        return 0;
    }
    return usage();
}
