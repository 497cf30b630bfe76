#pragma once

#include "game/deck_format.h"

#include <QWidget>

#include <optional>

class QPlainTextEdit;
class QPushButton;

namespace velarine {

class CheckLine;
class DeckFolder;
class DeckHighlighter;

// The window in which the players write their cards in a deck file's own
// text. It checks the text as they type, with the parser that reads the
// files: the first problem shows under the text with its line, which is
// marked, and "Use These Cards" waits until the text is a deck.
class DeckEditor final : public QWidget {
    Q_OBJECT

public:
    DeckEditor(const QByteArray &text, DeckFolder &folder, QWidget *parent);

    // The text as the players wrote it, as a deck file's bytes: UTF-8, LF,
    // a line of the file for each line (block) of the text.
    QByteArray deckText() const;
    // The cards the text holds, if it is a deck.
    const std::optional<DeckFile> &deck() const { return m_deck; }
    // The first problem of a text that is not a deck.
    const DeckProblem &problem() const { return m_problem; }

signals:
    // "Use These Cards": the deck, and the text it was read from.
    void cardsChosen(const velarine::DeckFile &deck, const QByteArray &text);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void check();
    void markProblemLine();
    void useCards();
    bool saveAs();

    DeckFolder &m_folder;
    QPlainTextEdit *m_text;
    CheckLine *m_status;
    QPushButton *m_use;
    QPushButton *m_saveAs;
    QPushButton *m_close;
    DeckHighlighter *m_highlighter;
    std::optional<DeckFile> m_deck;
    DeckProblem m_problem;
};

} // namespace velarine
