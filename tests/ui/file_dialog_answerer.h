#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>

namespace velarine::testing {

// Answers the modal windows that open while it lives, as a player would: each
// file dialog with the next of the files (an empty one cancels it), the
// dialog's question whether to replace a file with yes, and a message box
// with its only button, recording what each one showed.
class FileDialogAnswerer {
public:
    struct Dialog {
        QString objectName;
        QString caption;
        QString folder;
        QStringList filters;
    };

    explicit FileDialogAnswerer(QStringList files) : m_files(std::move(files))
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] { answer(); });
        m_poll.start(10);
    }

    QList<Dialog> dialogs;
    QStringList questions; // a file dialog's own, answered yes
    QStringList messages;  // the program's, answered with their only button

private:
    void answer()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            if (QAbstractButton *yes = box->button(QMessageBox::Yes)) {
                questions << box->text();
                yes->click();
            } else if (box->buttons().size() == 1) {
                messages << box->text();
                box->buttons().first()->click();
            }
            return;
        }
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog || !dialog->isVisible())
            return;
        dialogs << Dialog{dialog->objectName(), dialog->windowTitle(), dialog->directory().absolutePath(),
                          dialog->nameFilters()};
        const QString file = m_files.isEmpty() ? QString() : m_files.takeFirst();
        if (file.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(file);
        // Queued: what the dialog opens in turn (its question whether to
        // replace a file) is answered by this timer, which does not fire
        // again while its last round runs.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection); // a slot, protected in QFileDialog
    }

    QStringList m_files;
    QTimer m_poll;
};

} // namespace velarine::testing
