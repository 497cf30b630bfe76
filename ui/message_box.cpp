#include "message_box.h"

#include "game/texts.h"

#include <QMessageBox>

namespace velarine {

void showModalMessage(QWidget *parent, const QString &text)
{
    QString lines = text;
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n')); // as plain text, every line shows, empty ones too
    QMessageBox box(QMessageBox::NoIcon, texts::appTitle(), lines, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace velarine
