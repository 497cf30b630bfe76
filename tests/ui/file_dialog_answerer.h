#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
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
        if (!dialog || !dialog->isVisible() || m_accepting)
            return;
        if (m_answering != dialog) { // a dialog seen for the first time gets the next file
            m_answering = dialog;
            m_file = m_files.isEmpty() ? QString() : m_files.takeFirst();
            dialogs << Dialog{dialog->objectName(), dialog->windowTitle(), dialog->directory().absolutePath(),
                              dialog->nameFilters()};
            if (m_file.isEmpty()) {
                dialog->reject();
                return;
            }
            type(dialog, m_file);
        }
        // The dialog reads its folder as it goes: its answer is accepted
        // once it holds the file, and typed again if it does not.
        const QStringList selected = dialog->selectedFiles();
        if (selected.size() != 1 || !(selected.first() == m_file || selected.first().startsWith(m_file + u'.'))) {
            type(dialog, m_file);
            return;
        }
        // Accepted from the event loop, not from this round: what the dialog
        // opens in turn (its question whether to replace a file) is answered
        // by the next rounds, while the dialog itself waits for its accept.
        m_accepting = true;
        QTimer::singleShot(0, &m_poll, [this, dialog = QPointer<QFileDialog>(dialog)] {
            if (dialog)
                QMetaObject::invokeMethod(dialog, "accept"); // a slot, protected in QFileDialog
            m_accepting = false;
        });
    }

    // Typed into the name box as a player would: selectFile() leaves the box
    // alone once it has the focus, and selects nothing in a folder not read yet.
    static void type(QFileDialog *dialog, const QString &file)
    {
        if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            name->setText(file);
        else
            dialog->selectFile(file);
    }

    QStringList m_files;
    QPointer<QFileDialog> m_answering; // the dialog being answered, and its file
    QString m_file;
    bool m_accepting = false;
    QTimer m_poll;
};

} // namespace velarine::testing
