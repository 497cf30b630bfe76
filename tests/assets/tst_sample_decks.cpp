#include "game/deck_format.h"
#include "ui/files/deck_reading.h"
#include "ui/text/translation.h"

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
    // One row for the English decks and one for each language's folder
    // beside them (decks/de, decks/pt_BR), as far as there are any.
    void theSampleDecksAreGoodDecks_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QString();
        const QDir english(QStringLiteral(VELARINE_ASSETS_DIR "/decks"));
        for (const QString &language : english.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QTest::newRow(qPrintable(language)) << language;
    }

    // Enough for two games without a card twice, a few of them timed, in
    // levels; the suggestion cards of one of them. A language's folder holds
    // the same decks under the same names, each with as many levels as the
    // English one and suggestion cards where it has them, written in that
    // language: no card of it is the English card.
    void theSampleDecksAreGoodDecks()
    {
        QFETCH(QString, language);
        const QDir english(QStringLiteral(VELARINE_ASSETS_DIR "/decks"));
        const QDir folder(english.filePath(language));
        const QStringList names{QStringLiteral("*.velarine")};
        const QStringList decks = folder.entryList(names, QDir::Files);
        QCOMPARE(decks, english.entryList(names, QDir::Files));
        if (!language.isEmpty())
            QVERIFY2(translatedLanguages().contains(language), "a folder for a language the program does not speak");
        QCOMPARE(decks.size(), 2);
        qsizetype withSuggestions = 0;
        for (const QString &name : decks) {
            const DeckReading reading = readDeckFile(folder.filePath(name));
            QVERIFY2(reading.deck, qPrintable(name + QStringLiteral(": ") + reading.problem.what));
            const DeckFile &deck = *reading.deck;
            QVERIFY2(deck.gameCards.size() >= 20, qPrintable(name));
            QVERIFY2(timedCards(deck) >= 3, qPrintable(name));
            QVERIFY2(deck.levels.size() >= 2, qPrintable(name));
            withSuggestions += deck.suggestionCards.isEmpty() ? 0 : 1;
            if (language.isEmpty())
                continue;
            const DeckReading original = readDeckFile(english.filePath(name));
            QVERIFY(original.deck);
            QCOMPARE(deck.levels.size(), original.deck->levels.size());
            QCOMPARE(deck.suggestionCards.isEmpty(), original.deck->suggestionCards.isEmpty());
            for (const GameCard &card : deck.gameCards) {
                const bool copied = std::any_of(original.deck->gameCards.begin(), original.deck->gameCards.end(),
                                                [&](const GameCard &c) { return c.text == card.text; });
                QVERIFY2(!copied, qPrintable(name + QStringLiteral(": ") + card.text));
            }
            for (const QString &card : deck.suggestionCards)
                QVERIFY2(!original.deck->suggestionCards.contains(card),
                         qPrintable(name + QStringLiteral(": ") + card));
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
