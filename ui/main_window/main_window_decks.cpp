#include "main_window.h"

#include "game/deck_text.h"
#include "ui/deck_editor/deck_editor.h"
#include "ui/files/deck_reading.h"
#include "ui/files/door.h"
#include "ui/logging.h"
#include "ui/message_box.h"
#include "ui/twips.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace velarine {

namespace {

// Files from a file manager or a desktop, nothing else.
bool offersLocalFiles(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().isEmpty())
        return false;
    const QList<QUrl> urls = data->urls();
    return std::all_of(urls.begin(), urls.end(), [](const QUrl &url) { return url.isLocalFile(); });
}

// Where a window of the given size stands centred over the main window, as
// dialogs open; kept on the main window's screen.
QPoint centredOver(const QWidget &window, QSize size)
{
    QRect placed(centredOn(window.geometry(), size), size);
    if (const QScreen *screen = window.screen()) {
        const QRect room = screen->availableGeometry();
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

void MainWindow::useDeck(const DeckReading &reading)
{
    if (reading.deck) {
        m_handlers.useDeck(*reading.deck);
        m_lastDeckText = reading.text;
        qCDebug(lcDeck).noquote() << "in use:" << files::printable(reading.path)
                                  << "(its game cards from the next shuffle, its suggestion cards at once)";
        return;
    }
    const QString refusal = deckRefusalMessage(reading);
    QTimer::singleShot(0, this, [this, refusal] { showModalMessage(this, refusal); });
}

void MainWindow::openDeck()
{
    if (const QString file = askDeckToOpen(this, m_deckFolder); !file.isEmpty())
        useDeck(readDeckFile(file));
}

QByteArray MainWindow::deckInUseText() const { return velarine::deckInUseText(m_handlers.deckInUse(), m_lastDeckText); }

// One editor at a time: asked for again, the open one comes to the front with
// what the players wrote in it.
void MainWindow::editCards()
{
    if (!m_deckEditor || m_deckEditor->isHidden()) { // a closed one goes as soon as the event loop runs
        auto *editor = new DeckEditor(deckInUseText(), m_deckFolder, this);
        connect(editor, &DeckEditor::cardsChosen, this, [this](const DeckFile &deck, const QByteArray &text) {
            useDeck(DeckReading{QStringLiteral("(the deck editor)"), deck, {}, text});
        });
        m_deckEditor = editor;
        editor->move(centredOver(*this, editor->size()));
    }
    m_deckEditor->show();
    m_deckEditor->raise();
    m_deckEditor->activateWindow();
}

void MainWindow::saveDeckAs() { velarine::saveDeckAs(this, m_deckFolder, deckInUseText()); }

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (offersLocalFiles(event->mimeData()))
        event->acceptProposedAction();
}

// The file is read once the drop is over, so that the file manager that
// dragged it never waits on a message box.
void MainWindow::dropEvent(QDropEvent *event)
{
    if (!offersLocalFiles(event->mimeData()))
        return;
    event->acceptProposedAction();
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() != 1) {
        qCDebug(lcDeck) << "a drop of" << urls.size() << "files refused";
        QTimer::singleShot(0, this, [this] { showModalMessage(this, oneFileAtATime()); });
        return;
    }
    const QString path = urls.first().toLocalFile();
    QTimer::singleShot(0, this, [this, path] { useDeck(readDeckFile(path)); });
}

} // namespace velarine
