#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

#include "ui/widgets/kept_while_painted.h"

#include <vector>

namespace velarine {

class PictureBox;

// The main window's client area. Within the background picture's 1024 x 768
// pixels it shows what it always showed: the picture, and black beyond it. In
// a larger window the picture steps back and the whole area is the texture of
// the background on show, repeated from a tile that is seamless with itself
// and laid so that the heart window stands on its own texture: one ground
// under the centred elements, however large the screen.
class GroundArea final : public QWidget {
    Q_OBJECT

public:
    explicit GroundArea(QWidget *parent);

    // A background picture, and the tile its texture repeats from: the
    // top-left `period` of the picture `tile`.
    void addBackground(PictureBox *picture, const QString &tile, QSize period);

    // Where the tile's top-left corner lies: the layout pass moves it with the
    // heart window.
    void setTileOrigin(QPoint origin);
    QPoint tileOrigin() const { return m_tileOrigin; }

    // Whether the window is larger than the background picture, so that the
    // tile's ground shows instead.
    bool showsGround() const { return m_showsGround; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Background {
        PictureBox *picture;
        QString tile;
        QSize period;
    };

    const Background *backgroundOnShow() const;
    const QPixmap &tileOf(const Background &background);

    std::vector<Background> m_backgrounds;
    QPoint m_tileOrigin;
    bool m_showsGround = false;
    // The one tile in use, decoded while paints need it; the other card
    // set's is decoded when that set is on show.
    QString m_decodedTile;
    KeptWhilePainted m_tile{this};
};

} // namespace velarine
