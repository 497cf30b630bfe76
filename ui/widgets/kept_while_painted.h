#pragma once

#include <QPixmap>
#include <QTimer>

#include <functional>

namespace velarine {

// A picture decoded when a paint needs it and let go once no paint has needed
// it for half a second or so: a window that sits still on the screen holds
// none of it (a window background is 2.3 MB decoded, four times that at twice
// the density), and a run of paints (a resize, the cards of a game) decodes
// it once.
class KeptWhilePainted {
public:
    explicit KeptWhilePainted(QObject *owner) : m_check(new QTimer(owner))
    {
        m_check->setSingleShot(true);
        m_check->setInterval(500);
        // Let go without a repaint: the window shows the same, and a repaint
        // would only decode the picture again.
        QObject::connect(m_check, &QTimer::timeout, owner, [this] {
            if (m_paintedSinceCheck)
                m_check->start();
            else
                m_picture = QPixmap();
            m_paintedSinceCheck = false;
        });
    }

    // The picture for this paint, decoded by `decode` when it is not kept.
    // A paint only marks the picture as used (a timer restarted at every
    // paint would cost more than the paint).
    const QPixmap &forPaint(const std::function<QPixmap()> &decode)
    {
        if (m_picture.isNull())
            m_picture = decode();
        m_paintedSinceCheck = true;
        if (!m_check->isActive())
            m_check->start();
        return m_picture;
    }

    void letGo() { m_picture = QPixmap(); }
    bool holds() const { return !m_picture.isNull(); }

private:
    QPixmap m_picture;
    QTimer *m_check;
    bool m_paintedSinceCheck = false;
};

} // namespace velarine
