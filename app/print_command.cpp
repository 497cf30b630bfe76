#include "print_command.h"

#include "command_line.h"
#include "game/card_texts.h"
#include "game/suggestion_texts.h"
#include "ui/files/deck_reading.h"
#include "ui/printing/print_cards.h"
#include "ui/text/translation.h"

#include <QGuiApplication>

#include <cstdio>

namespace velarine {

namespace {

void sayOnOneLine(const QString &line) { std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData()); }

// Qt looks for the session's runtime folder as it starts (where a Wayland
// display would be) and complains, from a terminal with no session, that
// there is none: nothing a print needs. Everything else goes on to Qt's own.
QtMessageHandler qtsOwnHandler = nullptr;
void passOverTheRuntimeFolder(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtWarningMsg || !message.startsWith(QLatin1String("QStandardPaths: ")))
        qtsOwnHandler(type, context, message);
}

// The deck as the game takes it in use: its game cards and levels in place of
// the built-in ones, its suggestion cards in place of those; a part it does
// not have stays built in.
DeckFile inUse(const DeckFile &own)
{
    DeckFile deck{builtInGameCards(), builtInSuggestions()};
    if (!own.gameCards.isEmpty()) {
        deck.gameCards = own.gameCards;
        deck.levels = own.levels;
    }
    if (!own.suggestionCards.isEmpty())
        deck.suggestionCards = own.suggestionCards;
    return deck;
}

} // namespace

int printCardsFromCommandLine(const char *programName, const CommandLine &commandLine)
{
    // Nothing is shown, so no display is needed: the offscreen platform gives
    // the fonts and the layout direction, whatever the session has.
    char platformOption[] = "-platform";
    char offscreen[] = "offscreen";
    char *arguments[] = {const_cast<char *>(programName), platformOption, offscreen, nullptr};
    int count = 3;
    qtsOwnHandler = qInstallMessageHandler(passOverTheRuntimeFolder);
    QGuiApplication printing(count, arguments);
    qInstallMessageHandler(qtsOwnHandler);
    installTranslation();

    DeckFile deck = inUse({});
    if (!commandLine.deckPath.isNull()) {
        const DeckReading reading = readDeckFile(commandLine.deckPath);
        if (!reading.deck) {
            sayOnOneLine(deckRefusalLine(reading));
            return 1;
        }
        deck = inUse(*reading.deck);
    }
    const SheetOptions options{.backs = commandLine.cardBacks, .direction = QGuiApplication::layoutDirection()};
    if (const std::optional<files::WriteFailure> failure =
            printCardsToPdf(commandLine.pdfPath, printedCards(deck), options)) {
        sayOnOneLine(printFailureLine(commandLine.pdfPath, *failure));
        return 1;
    }
    return 0;
}

} // namespace velarine
