#include "game/deck_format.h"
#include "ui/files/deck_reading.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

using namespace velarine;

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// The blocks between ``` fences of a Markdown text.
QStringList codeBlocks(const QString &markdown)
{
    QStringList blocks;
    static const QRegularExpression fenced(QStringLiteral("```\\n(.*?)```"),
                                           QRegularExpression::DotMatchesEverythingOption);
    for (const QRegularExpressionMatch &match : fenced.globalMatch(markdown))
        blocks << match.captured(1);
    return blocks;
}

qsizetype timedCards(const DeckFile &deck)
{
    return std::count_if(deck.gameCards.begin(), deck.gameCards.end(), [](const GameCard &c) { return c.seconds > 0; });
}

} // namespace

class TestSampleDecks : public QObject {
    Q_OBJECT

private slots:
    // Enough for two games without a card twice, a few of them timed; the
    // suggestion cards of one of them.
    void theSampleDecksAreGoodDecks()
    {
        const QDir folder(QStringLiteral(VELARINE_ASSETS_DIR "/decks"));
        const QStringList decks = folder.entryList({QStringLiteral("*.velarine")}, QDir::Files);
        QCOMPARE(decks.size(), 2);
        qsizetype withSuggestions = 0;
        for (const QString &name : decks) {
            const DeckReading reading = readDeckFile(folder.filePath(name));
            QVERIFY2(reading.deck, qPrintable(name + QStringLiteral(": ") + reading.problem.what));
            QVERIFY2(reading.deck->gameCards.size() >= 20, qPrintable(name));
            QVERIFY2(timedCards(*reading.deck) >= 3, qPrintable(name));
            withSuggestions += reading.deck->suggestionCards.isEmpty() ? 0 : 1;
        }
        QCOMPARE(withSuggestions, 1);
    }

    // What docs/deck-format.md shows is what the program does: its example
    // is a good deck, and its refusal is the program's own wording.
    void theFormatsDocumentationHoldsTrue()
    {
        const QStringList blocks =
            codeBlocks(QString::fromUtf8(contents(QStringLiteral(VELARINE_DOCS_DIR "/deck-format.md"))));
        QCOMPARE(blocks.size(), 2);
        const DeckParse example = parseDeck(blocks[0].toUtf8());
        QVERIFY(std::holds_alternative<DeckFile>(example));
        QCOMPARE(std::get<DeckFile>(example).gameCards.size(), 11);
        QCOMPARE(timedCards(std::get<DeckFile>(example)), 3);
        QCOMPARE(std::get<DeckFile>(example).suggestionCards.size(), 3);

        QByteArray tooShort = blocks[0].toUtf8();
        tooShort.replace("{0:45}", "{0:04}");
        const DeckReading refused{
            QStringLiteral("/home/us/ours.velarine"), std::nullopt, std::get<DeckProblem>(parseDeck(tooShort)), {}};
        QCOMPARE(deckRefusalMessage(refused).replace(QLatin1Char('\r'), QLatin1Char('\n')) + QLatin1Char('\n'),
                 blocks[1]);
    }
};

QTEST_GUILESS_MAIN(TestSampleDecks)
#include "tst_sample_decks.moc"
