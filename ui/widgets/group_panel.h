#pragma once

#include <QColor>
#include <QWidget>

namespace velarine {

// A filled rectangle with an etched border and a caption set into its top
// edge; the widgets inside it are shown, hidden and moved with it.
class GroupPanel final : public QWidget {
    Q_OBJECT

public:
    GroupPanel(const QString &caption, QColor background, QColor captionColour, QWidget *parent);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    QColor background() const { return m_background; }
    void setBackground(QColor background);

    // The least width that shows the whole caption in the top border.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
    QColor m_background;
    QColor m_captionColour;
};

} // namespace velarine
