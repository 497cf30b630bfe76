/*
 * Paints the client area black from its palette while it fits inside every background picture.
 * Once it is wider or taller than any of them, it hides all the pictures and fills itself with the
 * tile of the first unhidden background. The tile is laid so that its corner falls on the origin
 * the layout pass sets. Resizes switch between the two states, and shows or hides of the watched
 * pictures trigger a repaint. Only one background's tile is held, and it is decoded again when
 * another background is painted.
 */
#include "ground_area.h"

#include "ui/widgets/picture_box.h"

#include <QPaintEvent>
#include <QPainter>

namespace velarine {

namespace {

// The place in a tile `period` long that lands on 0 when its corner lies at `origin`.
int phase(int origin, int period)
{
    // C++ `%` keeps the sign of the dividend, so a negative result is lifted into [0, period):
    // origin 10 with period 64 gives -10, then 54.
    const int p = -origin % period;
    return p < 0 ? p + period : p;
}

} // namespace

GroundArea::GroundArea(QWidget *parent) : QWidget(parent)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);
}

void GroundArea::addBackground(PictureBox *picture, const QString &tile, QSize period)
{
    m_backgrounds.push_back({picture, tile, period});
    picture->installEventFilter(this); // a change of card set changes the ground
    // A picture added while the ground shows starts hidden, like the others.
    picture->setPictureShown(!m_showsGround);
}

void GroundArea::setTileOrigin(QPoint origin)
{
    if (origin == m_tileOrigin)
        return;
    m_tileOrigin = origin;
    if (m_showsGround)
        update();
}

void GroundArea::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    bool larger = false;
    for (const Background &background : m_backgrounds) {
        const QSize picture = background.picture->size();
        larger = larger || width() > picture.width() || height() > picture.height();
    }
    // Acts only when the state flips, so a resize that keeps the same state neither toggles the
    // pictures nor repaints.
    if (larger == m_showsGround)
        return;
    m_showsGround = larger;
    for (const Background &background : m_backgrounds)
        background.picture->setPictureShown(!larger);
    update();
}

bool GroundArea::eventFilter(QObject *watched, QEvent *event)
{
    // A picture shown or hidden changes which background's tile backgroundOnShow picks.
    if (m_showsGround && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        update();
    return QWidget::eventFilter(watched, event);
}

void GroundArea::paintEvent(QPaintEvent *event)
{
    const Background *background = m_showsGround ? backgroundOnShow() : nullptr;
    if (!background)
        return; // black, from the palette
    const QPixmap &tile = tileOf(*background);
    if (tile.isNull())
        return;
    const QSize period = background->period;
    const QRect area = event->rect();
    // drawTiledPixmap's offset counts from the painted rectangle's top-left, not from this
    // widget's.
    const QPoint corner = m_tileOrigin - area.topLeft();
    QPainter painter(this);
    painter.drawTiledPixmap(area, tile, QPoint(phase(corner.x(), period.width()), phase(corner.y(), period.height())));
}

const GroundArea::Background *GroundArea::backgroundOnShow() const
{
    for (const Background &background : m_backgrounds)
        if (!background.picture->isHidden())
            return &background;
    return nullptr;
}

const QPixmap &GroundArea::tileOf(const Background &background)
{
    if (m_decodedTile != background.tile) {
        m_tile.letGo();
        m_decodedTile = background.tile;
    }
    return m_tile.forPaint([&] {
        const QPixmap picture = decodedPicture(background.tile, devicePixelRatioF());
        const qreal density = picture.devicePixelRatio();
        // The period is in logical pixels, so the copy is scaled by the density: a period of 100 x
        // 80 at density 2 copies 200 x 160.
        QPixmap tile = picture.copy(QRect(QPoint(0, 0), (QSizeF(background.period) * density).toSize()));
        tile.setDevicePixelRatio(density);
        return tile;
    });
}

} // namespace velarine
