// Checks the shipped pictures, icon and sound: the formats the program and its
// loaders rely on, the sizes the layout is built around, and that the small
// pictures blend into the window backgrounds they are placed on.

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPoint>
#include <QRect>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Design positions, in pixels of the 1x background, where the heart window and the button are
// placed; the @2x rows double them.
constexpr QPoint kHeartWindowPos{221, 21};
constexpr QPoint kButtonPos{43, 248};
constexpr QRect kTextPanel{73, 118, 250, 73};

// Returns an empty array when the file cannot be opened, which pictureFormat reports as missing
// from the resources.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// A name without an image in the resources yields a null QImage, which the tests check before
// reading pixels.
QImage loadPicture(const QString &name) { return QImage(QStringLiteral(":/pictures/%1.jpg").arg(name)); }

struct JpegFrame {
    int marker = 0; // 0xc0 baseline, 0xc2 progressive, ...
    int components = 0;
};

// Walks the marker segments up to the first frame header.
JpegFrame readJpegFrame(const QByteArray &bytes)
{
    // Reads the bytes as unsigned so that marker bytes such as 0xff compare correctly.
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype size = bytes.size();
    // Anything shorter than four bytes, or not starting with the JPEG start-of-image marker 0xff
    // 0xd8, gives marker 0 and components 0, so the format checks fail.
    if (size < 4 || data[0] != 0xff || data[1] != 0xd8)
        return {};
    qsizetype pos = 2;
    // The walk stops at the first position that does not start with 0xff, or where a marker and
    // its length no longer fit in the data.
    while (pos + 4 <= size && data[pos] == 0xff) {
        const int marker = data[pos + 1];
        // The big-endian segment length counts its own two bytes but not the two marker bytes.
        const int length = qFromBigEndian<quint16>(data + pos + 2);
        // 0xc0 to 0xcf are start-of-frame markers except 0xc4 (Huffman tables), 0xc8 (reserved)
        // and 0xcc (arithmetic conditioning), which are skipped like any other segment.
        const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        // Byte 9 of a frame segment is its component count: 2 marker bytes, 2 length, 1 precision,
        // 2 height, 2 width.
        if (frame && pos + 10 <= size)
            return {marker, data[pos + 9]};
        // Skips the marker and its segment; for example, a segment at 2 with length 16 moves pos
        // to 20.
        pos += 2 + length;
    }
    return {};
}

// Any shade of the red heart, from its dark rim to its pinkish highlights.
bool isHeartRed(QRgb c) { return qRed(c) - std::max(qGreen(c), qBlue(c)) > 40; }

// The largest of the three per-channel differences; for example, (10, 20, 30) against (15, 10, 30)
// gives 10.
int channelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Pixels of a band `width` wide just inside the picture's border.
QList<QPoint> borderBand(QSize size, int width)
{
    // For a 100 x 100 picture with width 3, this holds 10000 - 94 * 94 = 1164 points.
    QList<QPoint> points;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (x < width || y < width || x >= size.width() - width || y >= size.height() - width)
                points.append(QPoint(x, y));
    return points;
}

// Averages channelDistance over the band, comparing each overlay pixel with the ground pixel
// offset by origin, so a smaller result means a closer match at that placement.
double meanDistance(const QImage &overlay, const QImage &ground, const QList<QPoint> &band, QPoint origin)
{
    double sum = 0;
    for (const QPoint p : band)
        sum += channelDistance(overlay.pixel(p), ground.pixel(p + origin));
    return sum / band.size();
}

// Little-endian reads at a byte offset, as WAV headers store them; callers first make sure at+2 or
// at+4 lies within the data.
quint16 u16(const QByteArray &b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }

quint32 u32(const QByteArray &b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }

} // namespace

// QtTest runs each slot in declaration order, once per row that its _data slot adds; the data
// columns are fetched by name with QFETCH.
class TestAssets : public QObject {
    Q_OBJECT

private slots:
    void pictureFormat_data();
    void pictureFormat();
    void icon_data();
    void icon();
    void heartWindowHoldsTextPanel_data();
    void heartWindowHoldsTextPanel();
    void overlayBlendsIntoBackground_data();
    void overlayBlendsIntoBackground();
    void groundTileRepeatsSeamlessly_data();
    void groundTileRepeatsSeamlessly();
    void pressedButtonLooksDifferent_data();
    void pressedButtonLooksDifferent();
    void soundHeader();
    void soundContent();
};

void TestAssets::pictureFormat_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    const QList<std::pair<const char *, QSize>> pictures{{"background_blue", {1024, 768}},
                                                         {"background_grey", {1024, 768}},
                                                         {"heart_window_blue", {386, 390}},
                                                         {"heart_window_grey", {386, 390}},
                                                         {"heart_button_blue", {100, 100}},
                                                         {"heart_button_blue_pressed", {100, 100}},
                                                         {"heart_button_grey", {100, 100}},
                                                         {"heart_button_grey_pressed", {100, 100}},
                                                         {"splash", {400, 320}}};
    // Each also at twice the pixels, for screens of twice the density.
    for (const auto &[name, size] : pictures) {
        // The row name is the picture's name, so a failure points at the file.
        QTest::newRow(name) << QString::fromLatin1(name) << size;
        // The @2x variant of each picture is expected at twice the size, for example 100 x 100
        // becomes 200 x 200.
        QTest::addRow("%s@2x", name) << QStringLiteral("%1@2x").arg(QLatin1String(name)) << size * 2;
    }
    // The ground tiles run on past 642 x 448 to whole JPEG blocks of 16 pixels.
    for (const char *name : {"ground_blue", "ground_grey"}) {
        // 656 = 41 * 16 and 464 = 29 * 16; the @2x tile 1296 x 912 is 81 * 16 by 57 * 16.
        QTest::newRow(name) << QString::fromLatin1(name) << QSize(656, 464);
        QTest::addRow("%s@2x", name) << QStringLiteral("%1@2x").arg(QLatin1String(name)) << QSize(1296, 912);
    }
}

void TestAssets::pictureFormat()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QByteArray bytes = readAll(QStringLiteral(":/pictures/%1.jpg").arg(name));
    QVERIFY2(!bytes.isEmpty(), "missing from the resources");

    QBuffer buffer;
    buffer.setData(bytes);
    // The reader detects the format from the buffer's content, not from the file name, so a PNG
    // saved as .jpg fails here.
    QImageReader reader(&buffer);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);

    // Baseline, three-component: what every JPEG decoder handles.
    const JpegFrame frame = readJpegFrame(bytes);
    // This walks the same bytes the reader decoded, to pin down the frame type, which QImageReader
    // does not report.
    QCOMPARE(frame.marker, 0xc0);
    QCOMPARE(frame.components, 3);
}

void TestAssets::icon_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("size");
    // The resource icon is checked at 32 pixels alongside the theme sizes installed from the
    // assets folder.
    QTest::newRow("window icon") << QStringLiteral(":/icons/velarine.png") << 32;
    for (int size : {16, 32, 48, 64, 128, 256})
        QTest::addRow("theme %d", size)
            << QStringLiteral(VELARINE_ASSETS_DIR "/icons/hicolor/%1x%1/apps/velarine.png").arg(size) << size;
}

void TestAssets::icon()
{
    QFETCH(QString, path);
    QFETCH(int, size);
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage read = reader.read();
    QCOMPARE(read.size(), QSize(size, size));
    QVERIFY(read.hasAlphaChannel());
    const QImage icon = read.convertToFormat(QImage::Format_ARGB32);
    const int last = size - 1;
    // All four corners must be fully transparent, so the icon has no square edge; last is size -
    // 1, for example 255 for the 256 icon.
    for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
        QCOMPARE(qAlpha(icon.pixel(corner)), 0);
    // The centre pixel must be opaque and red, which is where the heart is expected.
    const QRgb middle = icon.pixel(size / 2, size / 2);
    QCOMPARE(qAlpha(middle), 255);
    QVERIFY(isHeartRed(middle));
}

void TestAssets::heartWindowHoldsTextPanel_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("blue") << "heart_window_blue";
    QTest::newRow("grey") << "heart_window_grey";
}

void TestAssets::heartWindowHoldsTextPanel()
{
    QFETCH(QString, name);
    const QImage image = loadPicture(name);
    QVERIFY(!image.isNull());
    // Both bounds are inclusive, so each of the 250 * 73 pixels of the panel must lie on the red
    // heart.
    for (int y = kTextPanel.top(); y <= kTextPanel.bottom(); ++y)
        for (int x = kTextPanel.left(); x <= kTextPanel.right(); ++x)
            QVERIFY2(isHeartRed(image.pixel(x, y)), qPrintable(QStringLiteral("off the heart at %1,%2").arg(x).arg(y)));
    // ...while the corners show the background.
    QVERIFY(!isHeartRed(image.pixel(0, 0)));
    // The picture's own size is used, so this holds for any size the row loads.
    QVERIFY(!isHeartRed(image.pixel(image.width() - 1, image.height() - 1)));
}

void TestAssets::overlayBlendsIntoBackground_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QPoint>("position");
    QTest::newRow("blue heart window") << "heart_window_blue"
                                       << "background_blue" << kHeartWindowPos;
    QTest::newRow("grey heart window") << "heart_window_grey"
                                       << "background_grey" << kHeartWindowPos;
    QTest::newRow("blue button") << "heart_button_blue"
                                 << "background_blue" << kButtonPos;
    QTest::newRow("blue button pressed") << "heart_button_blue_pressed"
                                         << "background_blue" << kButtonPos;
    QTest::newRow("grey button") << "heart_button_grey"
                                 << "background_grey" << kButtonPos;
    QTest::newRow("grey button pressed") << "heart_button_grey_pressed"
                                         << "background_grey" << kButtonPos;
    QTest::newRow("blue heart window @2x") << "heart_window_blue@2x"
                                           << "background_blue@2x" << kHeartWindowPos * 2;
    QTest::newRow("grey button @2x") << "heart_button_grey@2x"
                                     << "background_grey@2x" << kButtonPos * 2;
    QTest::newRow("blue button pressed @2x") << "heart_button_blue_pressed@2x"
                                             << "background_blue@2x" << kButtonPos * 2;
}

// Along its border, a picture must show the background it covers at its design
// position: the same colour on average, and the same grain, which lines up
// there better than anywhere nearby (exact equality is lost to JPEG).
void TestAssets::overlayBlendsIntoBackground()
{
    QFETCH(QString, name);
    QFETCH(QString, background);
    QFETCH(QPoint, position);
    const QImage overlay = loadPicture(name);
    const QImage ground = loadPicture(background);
    QVERIFY(!overlay.isNull() && !ground.isNull());
    // A border band three pixels wide is compared, where the overlay's edge meets the background.
    const QList<QPoint> band = borderBand(overlay.size(), 3);

    // mean[0] holds the overlay's average red, green and blue over the band, and mean[1] the
    // background's under it.
    double mean[2][3] = {};
    for (const QPoint p : band) {
        const QRgb colours[2] = {overlay.pixel(p), ground.pixel(p + position)};
        for (int i = 0; i < 2; ++i) {
            mean[i][0] += qRed(colours[i]) / double(band.size());
            mean[i][1] += qGreen(colours[i]) / double(band.size());
            mean[i][2] += qBlue(colours[i]) / double(band.size());
        }
    }
    // Each channel's averages must agree within 1.5 of 255 levels, so no visible tint sets the
    // picture off.
    for (int c = 0; c < 3; ++c)
        QVERIFY2(std::abs(mean[0][c] - mean[1][c]) < 1.5,
                 qPrintable(QStringLiteral("channel %1: %2 against %3").arg(c).arg(mean[0][c]).arg(mean[1][c])));

    // The grain check: at the design position the mean distance must be under 85 % of that at each
    // shifted position, for example below 8.5 if a shift gives 10.
    const double aligned = meanDistance(overlay, ground, band, position);
    // Shifts in x, in y and diagonally, small enough to keep the overlay over the background.
    for (const QPoint shift : {QPoint(6, 0), QPoint(0, 6), QPoint(-5, -4)}) {
        const double shifted = meanDistance(overlay, ground, band, position + shift);
        QVERIFY2(aligned < 0.85 * shifted,
                 qPrintable(QStringLiteral("%1 aligned, %2 shifted").arg(aligned).arg(shifted)));
    }
}

void TestAssets::groundTileRepeatsSeamlessly_data()
{
    QTest::addColumn<QString>("colour");
    QTest::addColumn<int>("scale");
    for (const char *colour : {"blue", "grey"}) {
        QTest::addRow("%s", colour) << colour << 1;
        QTest::addRow("%s@2x", colour) << colour << 2;
    }
}

// The tile (the picture's top-left 642 x 448 pixels) laid beside itself: the steps across its wrapping edges are no
// larger than the largest between any two neighbouring columns, or rows,
// inside it. And over the span of the hearts' pictures it is the background
// picture itself, so that a heart shows on the tile as on the picture.
void TestAssets::groundTileRepeatsSeamlessly()
{
    QFETCH(QString, colour);
    QFETCH(int, scale);
    // Scale 1 loads the plain pictures; scale 2 loads the @2x ones and doubles every pixel
    // measure.
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@2x");
    const QImage tile =
        loadPicture(QStringLiteral("ground_%1%2").arg(colour, suffix)).copy(0, 0, 642 * scale, 448 * scale);
    const QImage background = loadPicture(QStringLiteral("background_%1%2").arg(colour, suffix));
    QVERIFY(!tile.isNull() && !background.isNull());

    // Mean distance between two whole columns of the tile; rowStep does the same for two rows.
    const auto columnStep = [&](int left, int right) {
        double sum = 0;
        for (int y = 0; y < tile.height(); ++y)
            sum += channelDistance(tile.pixel(left, y), tile.pixel(right, y));
        return sum / tile.height();
    };
    const auto rowStep = [&](int top, int bottom) {
        double sum = 0;
        for (int x = 0; x < tile.width(); ++x)
            sum += channelDistance(tile.pixel(x, top), tile.pixel(x, bottom));
        return sum / tile.width();
    };
    // The largest step between neighbouring columns inside the tile sets the limit the wrapped
    // edge must not exceed.
    double insideColumns = 0;
    for (int x = 1; x < tile.width(); ++x)
        insideColumns = std::max(insideColumns, columnStep(x - 1, x));
    double insideRows = 0;
    for (int y = 1; y < tile.height(); ++y)
        insideRows = std::max(insideRows, rowStep(y - 1, y));
    // The last column against the first is the seam seen when tiles lie side by side; the same
    // follows for the last and first rows.
    QVERIFY2(
        columnStep(tile.width() - 1, 0) <= insideColumns,
        qPrintable(QStringLiteral("%1 across, %2 inside").arg(columnStep(tile.width() - 1, 0)).arg(insideColumns)));
    QVERIFY2(rowStep(tile.height() - 1, 0) <= insideRows,
             qPrintable(QStringLiteral("%1 across, %2 inside").arg(rowStep(tile.height() - 1, 0)).arg(insideRows)));

    // QRect from (43, 248) to (607, 411), shrunk by 8 on each side to (51, 256)-(599, 403), which
    // lies inside the 642 x 448 tile.
    const QRect hearts = QRect(kButtonPos, kHeartWindowPos + QPoint(386, 390)).adjusted(8, 8, -8, -8);
    double apart = 0;
    for (int y = hearts.top() * scale; y < hearts.bottom() * scale; ++y)
        for (int x = hearts.left() * scale; x < hearts.right() * scale; ++x)
            apart += channelDistance(tile.pixel(x, y), background.pixel(x, y));
    // The mean must stay under 0.1 channel levels, so the tile matches the background almost pixel
    // for pixel there.
    const double mean = apart / (hearts.width() * hearts.height() * scale * scale);
    QVERIFY2(mean < 0.1, qPrintable(QStringLiteral("%1 apart on average").arg(mean)));
}

void TestAssets::pressedButtonLooksDifferent_data()
{
    QTest::addColumn<QString>("colour");
    QTest::newRow("blue") << "blue";
    QTest::newRow("grey") << "grey";
}

void TestAssets::pressedButtonLooksDifferent()
{
    QFETCH(QString, colour);
    const QImage raised = loadPicture(QStringLiteral("heart_button_%1").arg(colour));
    const QImage pressed = loadPicture(QStringLiteral("heart_button_%1_pressed").arg(colour));
    QVERIFY(!raised.isNull() && !pressed.isNull());
    // The centre pixel (50, 50) of both 100 x 100 buttons must be on the heart, so the two
    // pictures are of the same button.
    QVERIFY(isHeartRed(raised.pixel(50, 50)) && isHeartRed(pressed.pixel(50, 50)));

    double distance = 0;
    for (int y = 0; y < raised.height(); ++y)
        for (int x = 0; x < raised.width(); ++x)
            distance += channelDistance(raised.pixel(x, y), pressed.pixel(x, y));
    // Both buttons are compared pixel for pixel over the raised one's size; an average difference
    // above 10 levels is required.
    const double mean = distance / (raised.width() * raised.height());
    QVERIFY2(mean > 10, qPrintable(QStringLiteral("mean difference only %1").arg(mean)));
}

void TestAssets::soundHeader()
{
    const QByteArray wav = readAll(QStringLiteral(VELARINE_SOUND_FILE));
    // A file of 44 bytes or fewer has no room for samples after the canonical header.
    QVERIFY2(wav.size() > 44, VELARINE_SOUND_FILE);
    QCOMPARE(wav.left(4), QByteArray("RIFF"));
    // The RIFF size counts everything after its first eight bytes.
    QCOMPARE(u32(wav, 4), quint32(wav.size() - 8));
    QCOMPARE(wav.mid(8, 4), QByteArray("WAVE"));
    QCOMPARE(wav.mid(12, 4), QByteArray("fmt "));
    QCOMPARE(u32(wav, 16), 16U); // canonical PCM fmt chunk, no extension
    QCOMPARE(u16(wav, 20), 1);   // PCM
    QCOMPARE(u16(wav, 22), 1);   // mono
    QCOMPARE(u32(wav, 24), 44100U);
    // Byte rate equals sample rate times block align: 44100 * 2 for mono 16-bit.
    QCOMPARE(u32(wav, 28), 44100U * 2);
    // Block align 2 and 16 bits per sample, one channel.
    QCOMPARE(u16(wav, 32), 2);
    QCOMPARE(u16(wav, 34), 16);
    QCOMPARE(wav.mid(36, 4), QByteArray("data"));
    // The data chunk must run to the end of the file, right after the 44-byte header.
    QCOMPARE(u32(wav, 40), quint32(wav.size() - 44));
}

void TestAssets::soundContent()
{
    const QByteArray wav = readAll(QStringLiteral(VELARINE_SOUND_FILE));
    QVERIFY(wav.size() > 44);
    // 16-bit mono, so each sample is two bytes; an odd trailing byte is dropped.
    const qsizetype count = (wav.size() - 44) / 2;
    QList<qint16> samples(count);
    // The raw bytes are copied, then put into host order sample by sample.
    std::memcpy(samples.data(), wav.constData() + 44, static_cast<size_t>(count) * 2);
    for (qint16 &s : samples)
        s = qFromLittleEndian(s);

    constexpr double kRate = 44100;
    // Between 0.9 and 1.6 seconds, that is 39690 to 70560 samples.
    QVERIFY2(count / kRate > 0.9 && count / kRate < 1.6, qPrintable(QString::number(count / kRate)));

    // A reverse search for the last non-zero sample; the samples after it are the trailing
    // silence.
    const auto lastSound = std::find_if(samples.crbegin(), samples.crend(), [](qint16 s) { return s != 0; });
    // For example, 11025 zero samples at the end give 0.25 s.
    const double silence = (lastSound - samples.crbegin()) / kRate;
    const double sound = count / kRate - silence;
    QVERIFY2(silence >= 0.25, qPrintable(QStringLiteral("%1 s of trailing silence").arg(silence)));
    QVERIFY2(sound >= 0.7 && sound <= 1.2, qPrintable(QStringLiteral("%1 s of sound").arg(sound)));

    // Moderate level, and no click where the sound starts or stops.
    int peak = 0;
    for (qint16 s : samples)
        peak = std::max(peak, std::abs(int(s)));
    // The peak must lie between 8191 and 24575, a quarter and three quarters of full scale.
    QVERIFY2(peak > 32767 / 4 && peak < 32767 * 3 / 4, qPrintable(QString::number(peak)));
    // The first sample and the last non-zero one must be near zero, since a jump at either end
    // would click.
    QVERIFY(std::abs(int(samples.first())) < 100);
    QVERIFY(std::abs(int(*lastSound)) < 100);
}

// A main without a GUI application object; QImage reads and compares pixels without one.
QTEST_GUILESS_MAIN(TestAssets)
#include "tst_assets.moc"
