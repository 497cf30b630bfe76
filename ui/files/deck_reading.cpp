#include "deck_reading.h"

#include "door.h"

#include "ui/desktop/logging.h"

#include <QCoreApplication>

namespace velarine {

namespace {

QString problemText(const DeckProblem &problem)
{
    if (problem.line == 0)
        return problem.what;
    //: %1 is the line's number in the deck file, %2 what is wrong with it.
    return QCoreApplication::translate("Decks", "line %1: %2").arg(problem.line).arg(problem.what);
}

QString countsText(const DeckFile &deck)
{
    int timed = 0;
    for (const GameCard &card : deck.gameCards)
        timed += card.seconds > 0 ? 1 : 0;
    return QStringLiteral("%1 game cards (%2 timed), %3 suggestion cards")
        .arg(deck.gameCards.size())
        .arg(timed)
        .arg(deck.suggestionCards.size());
}

} // namespace

DeckReading readDeckFile(const QString &path)
{
    DeckReading reading{path, std::nullopt, {}, {}};
    files::Reading bytes = path == QLatin1String("-") ? files::readStandardInput() : files::readFile(path);
    if (auto *problem = std::get_if<QString>(&bytes)) {
        reading.problem = {0, *problem};
    } else {
        DeckParse parsed = parseDeck(std::get<QByteArray>(bytes));
        if (auto *deck = std::get_if<DeckFile>(&parsed)) {
            reading.deck = std::move(*deck);
            reading.text = std::move(std::get<QByteArray>(bytes));
        } else
            reading.problem = std::get<DeckProblem>(parsed);
    }
    if (reading.deck)
        qCInfo(lcDeck).noquote() << "read" << files::printable(path) << "with" << countsText(*reading.deck);
    else
        qCWarning(lcDeck).noquote() << "refused" << files::printable(path) << "-" << problemText(reading.problem);
    return reading;
}

QString deckRefusalMessage(const DeckReading &reading)
{
    //: %1 is the file's name, %2 what is wrong with it (its first letter made a capital).
    return QCoreApplication::translate("Decks", "The file \"%1\" cannot be used as a deck.\r\r%2.\r\r"
                                                "The game keeps the cards it had.")
        .arg(files::printableName(reading.path), files::capitalised(problemText(reading.problem)));
}

QString deckRefusalLine(const DeckReading &reading)
{
    //: On the terminal: %1 is the deck file's path, %2 what is wrong with it.
    return QCoreApplication::translate("Decks", "velarine: cannot use the deck %1: %2")
        .arg(files::printable(reading.path), problemText(reading.problem));
}

} // namespace velarine
