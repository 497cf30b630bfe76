/*
 * Polls every 10 ms for the active modal widget; when it is a message box, records its title,
 * text, button count, the Ok button's caption and its text's height and line spacing, then clicks
 * Ok. The polling ends with the catcher, whose member the timer is.
 */
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

namespace velarine::testing {

// Answers the modal message boxes that open while it lives, recording what
// each one showed.
class MessageCatcher {
public:
    struct Seen {
        QString title;
        QString text;
        int buttons = 0;
        int textHeight = 0; // the text's on-screen height, in pixels
        int lineSpacing = 0;
        QString buttonText;
    };

    MessageCatcher()
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] { answer(); });
        m_poll.start(10);
    }

    QList<Seen> seen;

private:
    void answer()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        Seen message{
            box->windowTitle(), box->text(), int(box->buttons().size()), 0, 0, box->button(QMessageBox::Ok)->text()};
        // When no label of that name is found, textHeight and lineSpacing stay 0.
        if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
            message.textHeight = label->height();
            message.lineSpacing = label->fontMetrics().lineSpacing();
        }
        seen << message;
        box->button(QMessageBox::Ok)->click();
    }

    QTimer m_poll;
};

} // namespace velarine::testing
