#include "picture_box.h"

#include <QApplication>
#include <QImageReader>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPixmap>

namespace velarine {

namespace {

// The pictures are opaque: kept at three bytes a pixel instead of the four
// they are decoded to, they show the same pixels in three quarters of the
// memory. Decoded here rather than by QPixmap's own loading, whose cache would
// keep a closed window's picture (the splash's) for the rest of the run.
QImage decoded(const QString &file)
{
    QImage image = QImageReader(file).read();
    image.convertTo(QImage::Format_RGB888); // in place: the buffer shrinks
    return image;
}

// On a screen with more device pixels than logical ones, the picture drawn at
// twice the pixels ("name@2x.jpg") stays crisp where the plain one would be
// blown up; it covers the same logical size. Read only on such screens.
struct PictureFile {
    QString path;
    int scale = 1;
};

PictureFile pictureFileFor(const QString &resource, qreal devicePixelRatio)
{
    if (devicePixelRatio > 1) {
        QString sharper = resource;
        sharper.insert(sharper.lastIndexOf(QLatin1Char('.')), QLatin1String("@2x"));
        if (QImageReader(sharper).canRead())
            return {sharper, 2};
    }
    return {resource, 1};
}

// At a density between (1.5, say), the sharper picture is scaled down to the
// screen's own pixels once, smoothly: drawn as it is, every fourth of its rows
// and columns would be dropped, and the hearts' edges would show steps.
QImage forDensity(QImage picture, int scale, qreal devicePixelRatio)
{
    if (devicePixelRatio > 1 && devicePixelRatio != scale && !picture.isNull()) {
        const QSize logical = picture.size() / scale;
        picture = picture.scaled((QSizeF(logical) * devicePixelRatio).toSize(), Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
        picture.setDevicePixelRatio(devicePixelRatio);
    } else {
        picture.setDevicePixelRatio(scale);
    }
    return picture;
}

} // namespace

QPixmap decodedPicture(const QString &resource, qreal devicePixelRatio)
{
    const PictureFile file = pictureFileFor(resource, devicePixelRatio);
    return QPixmap::fromImage(forDensity(decoded(file.path), file.scale, devicePixelRatio), Qt::NoFormatConversion);
}

// The size comes from the file's header alone; the sharper picture covers the same.
PictureBox::PictureBox(const QString &resource, QWidget *parent) : QLabel(parent), m_resource(resource)
{
    if (const QSize size = QImageReader(resource).size(); size.isValid())
        setFixedSize(size);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// A background that the window's ground stands in for keeps its picture no
// longer than any other: until the window has been still for a moment.
void PictureBox::setPictureShown(bool shown)
{
    if (shown == m_pictureShown)
        return;
    m_pictureShown = shown;
    update();
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())
                       && !isPressedIn();
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

// Qt delivers the second press of a double-click here, and by default passes
// it on as a press; a quick double-click on the heart would then reveal two
// cards and skip the partner's turn.
void PictureBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_pressed = false;
    event->accept();
}

void PictureBox::click()
{
    m_pressed = false;
    emit clicked();
}

bool PictureBox::reportsClicks() const { return isSignalConnected(QMetaMethod::fromSignal(&PictureBox::clicked)); }

// As for the mouse: a picture out of sight, under its pressed picture, or
// behind a modal window, takes no click.
bool PictureBox::takesClicks() const
{
    if (!isVisible() || !isEnabled() || isPressedIn())
        return false;
    const QWidget *modal = QApplication::activeModalWidget();
    return !modal || modal == window();
}

} // namespace velarine
