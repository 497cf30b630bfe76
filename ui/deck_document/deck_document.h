#pragma once

#include "ui/files/deck_file_dialogs.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>

class QMimeData;
class QWidget;

namespace velarine {

class MainWindowHandlers;
struct DeckReading;

// The deck in use, as a document: the text it was last read from, the folder
// the deck file dialogs start in, and the deck editor. It answers File's deck
// items (Open Deck, Edit Cards, Save Deck As, Print Cards) and a deck file
// dropped on the window; the game's rules get the cards it reads.
class DeckDocument final : public QObject {
public:
    // Dialogs and the editor open over the window.
    DeckDocument(MainWindowHandlers &handlers, QWidget &window);

    // An own deck: handed to the game, or refused with a message box once the
    // caller has returned.
    void use(const DeckReading &reading);

    void open();
    void edit();
    void saveAs();
    void print();

    // A drop of local files only is taken; a single file is read once the
    // drop is over, so that the file manager that dragged it never waits on a
    // message box.
    static bool takesDrop(const QMimeData *data);
    void drop(const QMimeData *data);

    // Closes an open editor, which may ask about its changes: false when the
    // players stay in it.
    bool closeEditor();

private:
    QByteArray text() const; // the deck in use as a file holds it

    MainWindowHandlers &m_handlers;
    QWidget &m_window;
    DeckFolder m_folder;
    QByteArray m_lastText;      // the text the deck in use was last read from
    QPointer<QWidget> m_editor; // made when first asked for
};

} // namespace velarine
