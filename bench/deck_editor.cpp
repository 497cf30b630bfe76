// How quick the deck editor of File > Edit Cards is with a deck of 1,000
// game cards: opening the window on its text (made, shown and laid out), and
// the check that runs at each keystroke (the whole text read by the deck
// parser again, its first problem marked).
//
//   deck-editor        (on any Qt platform; make bench runs it offscreen)
//
// Lines, times in milliseconds:
//   editor-open cards1000 <median> <largest>    aim: below 100
//   editor-keystroke cards1000 <median> <largest>  aim: below 20
#include "ui/deck_editor/deck_editor.h"
#include "game/deck_format.h"
#include "ui/files/deck_file_dialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <cstdio>

namespace {

using namespace velarine;

QString cardText(int number, int length)
{
    QString text = QStringLiteral("Card %1: ").arg(number);
    while (text.size() < length)
        text += QStringLiteral("hold each other close and say what you love most. ");
    return text.left(length).trimmed();
}

QByteArray everydayDeckText()
{
    DeckFile deck;
    for (int card = 1; card <= deckLimits::mostCardsOfAKind; ++card)
        deck.gameCards << GameCard{cardText(card, 60 + card % 120), card % 10 == 0 ? 30 + card % 300 : 0};
    return writeDeck(deck);
}

void report(const char *what, QList<double> times)
{
    std::sort(times.begin(), times.end());
    std::printf("%s cards1000 %.3f %.3f\n", what, times[times.size() / 2], times.last());
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QByteArray text = everydayDeckText();
    DeckFolder folder;

    QList<double> opens;
    for (int run = 0; run < 20; ++run) {
        QElapsedTimer clock;
        clock.start();
        auto *editor = new DeckEditor(text, folder, nullptr);
        editor->show();
        QCoreApplication::processEvents();
        opens << clock.nsecsElapsed() / 1e6;
        editor->hide();
        delete editor;
    }
    report("editor-open", opens);

    DeckEditor editor(text, folder, nullptr);
    editor.show();
    QCoreApplication::processEvents();
    auto *edit = editor.findChild<QPlainTextEdit *>(QStringLiteral("deckTextBox"));
    QTextCursor cursor(edit->document()->findBlockByNumber(500));
    QList<double> keystrokes;
    for (int key = 0; key < 100; ++key) {
        QElapsedTimer clock;
        clock.start();
        cursor.insertText(QStringLiteral("x")); // checked at once, as each key typed is
        QCoreApplication::processEvents();
        keystrokes << clock.nsecsElapsed() / 1e6;
    }
    report("editor-keystroke", keystrokes);
    if (!editor.deck()) {
        std::fprintf(stderr, "deck-editor: the text stopped being a deck\n");
        return 1;
    }
    return 0;
}
