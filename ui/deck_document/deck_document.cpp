/*
 * Carries out the deck items of File and deck file drops for the main window. A deck read from a
 * file or chosen in the editor goes through use(), which hands it to the game's handlers and keeps
 * its text; an unreadable one becomes a message box shown from a zero-delay timer. The deck in
 * use's text, rebuilt from the handlers' deck and that kept text, feeds the editor and Save Deck
 * As. At most one editor exists, tracked by a guarded pointer that empties when the editor is
 * deleted.
 */
#include "deck_document.h"

#include "game/deck_text.h"
#include "game/main_window_handlers.h"
#include "ui/deck_editor/deck_editor.h"
#include "ui/desktop/logging.h"
#include "ui/files/deck_reading.h"
#include "ui/files/door.h"
#include "ui/message_box.h"
#include "ui/printing/print_cards.h"
#include "ui/twips.h"

#include <QCoreApplication>
#include <QMimeData>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <algorithm>

namespace velarine {

namespace {

// Where a window of the given size stands centred over another, as dialogs
// open; kept on that window's screen.
QPoint centredOver(const QWidget &window, QSize size)
{
    QRect placed(centredOn(window.geometry(), size), size);
    if (const QScreen *screen = window.screen()) {
        const QRect room = screen->availableGeometry();
        // The upper bound is raised to the lower one when the window is wider than the room, so
        // std::clamp never gets crossed bounds: with room 0 to 1919 and width 2000, the bound 1920
        // - 2000 = -80 becomes 0 and the window stands at the left edge.
        placed.moveLeft(std::clamp(placed.left(), room.left(), std::max(room.left(), room.right() + 1 - size.width())));
        placed.moveTop(std::clamp(placed.top(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height())));
    }
    return placed.topLeft();
}

QString oneFileAtATime()
{
    return QCoreApplication::translate("Decks", "Velarine opens one deck at a time: drop a single deck file.\r\r"
                                                "The game keeps the cards it had.");
}

} // namespace

DeckDocument::DeckDocument(MainWindowHandlers &handlers, QWidget &window) : m_handlers(handlers), m_window(window) { }

void DeckDocument::use(const DeckReading &reading)
{
    if (reading.deck) {
        m_handlers.useDeck(*reading.deck);
        // Kept only for a deck that was read, so a refused file leaves the text of the deck still
        // in use.
        m_lastText = reading.text;
        qCDebug(lcDeck).noquote() << "in use:" << files::printable(reading.path)
                                  << "(its game cards from the next shuffle, its suggestion cards at once)";
        return;
    }
    const QString refusal = deckRefusalMessage(reading);
    QTimer::singleShot(0, this, [this, refusal] { showModalMessage(&m_window, refusal); });
}

void DeckDocument::open()
{
    if (const QString file = askDeckToOpen(&m_window, m_folder); !file.isEmpty())
        use(readDeckFile(file));
}

QByteArray DeckDocument::text() const { return deckInUseText(m_handlers.deckInUse(), m_lastText); }

// One editor at a time: asked for again, the open one comes to the front with
// what the players wrote in it.
void DeckDocument::edit()
{
    if (!m_editor || m_editor->isHidden()) { // a closed one goes as soon as the event loop runs
        auto *editor = new DeckEditor(text(), m_folder, &m_window);
        connect(editor, &DeckEditor::cardsChosen, this, [this](const DeckFile &deck, const QByteArray &text) {
            // A deck chosen in the editor goes the same way as one read from a file, carrying the
            // editor's text as the text last read.
            use(DeckReading{QStringLiteral("(the deck editor)"), deck, {}, text});
        });
        m_editor = editor;
        editor->move(centredOver(m_window, editor->size()));
    }
    m_editor->show();
    m_editor->raise();
    m_editor->activateWindow();
}

void DeckDocument::saveAs() { saveDeckAs(&m_window, m_folder, text()); }

void DeckDocument::print() { showPrintPreview(&m_window, m_handlers.deckInUse()); }

bool DeckDocument::takesDrop(const QMimeData *data)
{
    // A drop carrying no URLs at all is refused, since std::all_of would accept an empty list.
    if (!data || !data->hasUrls() || data->urls().isEmpty())
        return false;
    const QList<QUrl> urls = data->urls();
    return std::all_of(urls.begin(), urls.end(), [](const QUrl &url) { return url.isLocalFile(); });
}

void DeckDocument::drop(const QMimeData *data)
{
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1) {
        qCDebug(lcDeck) << "a drop of" << urls.size() << "files refused";
        QTimer::singleShot(0, this, [this] { showModalMessage(&m_window, oneFileAtATime()); });
        return;
    }
    const QString path = urls.first().toLocalFile();
    QTimer::singleShot(0, this, [this, path] { use(readDeckFile(path)); });
}

// True when there is no editor to close; otherwise close() returns false when the editor's
// closeEvent ignores the close, after Cancel or a failed save.
bool DeckDocument::closeEditor() { return !m_editor || !m_editor->isVisible() || m_editor->close(); }

} // namespace velarine
