// velarine-make-assets <output folder>
// Renders Velarine's pictures, icon and sound into the given folder (the
// repository's assets/). Everything is derived from fixed seeds, so rerunning
// it reproduces the committed files byte for byte.

#include "button.h"
#include "chime.h"
#include "heart.h"
#include "layout.h"
#include "splash.h"
#include "texture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>

#include <cstdio>

using namespace velarine::assets;

namespace {

constexpr int kJpegQuality = 91;

// A fixed resolution: otherwise Qt takes it from the screen, and the JPEG and
// PNG headers would differ between machines.
QImage withFixedResolution(QImage image)
{
    image.setDotsPerMeterX(3780); // 96 dpi
    image.setDotsPerMeterY(3780);
    return image;
}

bool write(const QString &path, const QImage &image, const char *format, int quality)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot open %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    QImageWriter writer(&file, format);
    writer.setQuality(quality);
    writer.setOptimizedWrite(false);
    writer.setProgressiveScanWrite(false); // the game expects baseline JPEGs
    if (!writer.write(withFixedResolution(image)) || !file.commit()) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

bool writeJpeg(const QString &path, const QImage &image)
{
    // RGB32 so the file always has three colour components.
    return write(path, image.convertToFormat(QImage::Format_RGB32), "jpg", kJpegQuality);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    return true;
}

bool writeAll(const QDir &out)
{
    const TextureStyle blue = blueTexture();
    const TextureStyle grey = greyTexture();
    const QString pictures = out.filePath(QStringLiteral("pictures/"));
    bool ok = true;
    // Each picture twice: as designed, and at twice the pixels ("@2x") for
    // screens of twice the density.
    for (const int scale : {1, 2}) {
        const QString suffix = scale == 1 ? QStringLiteral(".jpg") : QStringLiteral("@2x.jpg");
        const auto jpeg = [&](const char *name, const QImage &image) {
            return writeJpeg(pictures + QLatin1String(name) + suffix, image);
        };
        ok &= jpeg("background_blue", renderTexture(layout::kBackgroundSize, blue, {}, scale));
        ok &= jpeg("background_grey", renderTexture(layout::kBackgroundSize, grey, {}, scale));
        ok &= jpeg("ground_blue", renderGroundTile(layout::kGroundTileSize, layout::kGroundKept, blue, scale));
        ok &= jpeg("ground_grey", renderGroundTile(layout::kGroundTileSize, layout::kGroundKept, grey, scale));
        ok &= jpeg("heart_window_blue", renderHeartWindow(blue, scale));
        ok &= jpeg("heart_window_grey", renderHeartWindow(grey, scale));
        ok &= jpeg("heart_button_blue", renderHeartButton(blue, false, scale));
        ok &= jpeg("heart_button_blue_pressed", renderHeartButton(blue, true, scale));
        ok &= jpeg("heart_button_grey", renderHeartButton(grey, false, scale));
        ok &= jpeg("heart_button_grey_pressed", renderHeartButton(grey, true, scale));
        ok &= jpeg("splash", renderSplash(scale));
    }
    ok &= write(out.filePath(QStringLiteral("icons/velarine.png")), renderIcon(layout::kIconSize.width()), "png", -1);
    for (int size : layout::kThemeIconSizes) {
        const QString folder = QStringLiteral("icons/hicolor/%1x%1/apps").arg(size);
        ok &= out.mkpath(folder) && write(out.filePath(folder + "/velarine.png"), renderIcon(size), "png", -1);
    }
    ok &= writeFile(out.filePath(QStringLiteral("sounds/time.wav")), wavFile(synthesizeChime()));
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    // Nothing is shown on screen; this lets the tool run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: velarine-make-assets <output folder>\n");
        return 2;
    }
    QDir out(args.at(1));
    for (const char *sub : {"pictures", "icons", "sounds"}) {
        if (!out.mkpath(QString::fromLatin1(sub))) {
            std::fprintf(stderr, "cannot create %s/%s\n", qPrintable(out.path()), sub);
            return 1;
        }
    }
    return writeAll(out) ? 0 : 1;
}
