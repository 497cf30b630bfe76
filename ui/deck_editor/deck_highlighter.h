#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

namespace velarine {

// Light colours for a deck file's text: a section's header, a comment and a
// game card's time each in its own, the cards themselves as they are. It
// colours what the deck format reads, line by line; the format decides.
class DeckHighlighter final : public QSyntaxHighlighter {
public:
    explicit DeckHighlighter(QTextDocument *document);

protected:
    void highlightBlock(const QString &text) override;

private:
    QTextCharFormat m_section;
    QTextCharFormat m_comment;
    QTextCharFormat m_time;
};

} // namespace velarine
