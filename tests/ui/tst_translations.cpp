#include "fake_windows.h"
#include "fit_checks.h"
#include "in_language.h"
#include "main_window_fixture.h"
#include "message_catcher.h"
#include "program_facts.h"

#include "app/application.h"
#include "game/card_texts.h"
#include "game/deck_format.h"
#include "game/player_names.h"
#include "game/texts.h"
#include "ui/dialogs/names_dialog_layout.h"
#include "ui/dialogs/player_names_dialog.h"
#include "ui/dialogs/splash_window.h"
#include "ui/message_box.h"
#include "ui/widgets/picture_box.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

using namespace velarine;
using namespace velarine::testing;

namespace {

// The access key of a caption: the letter after its one '&', as Alt+letter
// finds it (in lower case).
QChar accessKey(const QString &caption)
{
    const qsizetype mark = caption.indexOf(QLatin1Char('&'));
    if (mark < 0 || mark + 1 >= caption.size() || caption.indexOf(QLatin1Char('&'), mark + 1) >= 0)
        return {};
    return caption[mark + 1].toLower();
}

void verifyDistinctKeys(const QStringList &captions, const QString &where)
{
    QSet<QChar> keys;
    for (const QString &caption : captions) {
        const QChar key = accessKey(caption);
        QVERIFY2(!key.isNull() && !key.isSpace(), qPrintable(where + QStringLiteral(": no access key in ") + caption));
        QVERIFY2(!keys.contains(key), qPrintable(where + QStringLiteral(": the key of %1 comes twice").arg(caption)));
        keys.insert(key);
    }
}

// The columns, left and right, of the pixels a button's label (text and icon)
// paints: the button grabbed with its label and again without.
QPair<int, int> labelColumns(QPushButton &button)
{
    const QImage with = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString text = button.text();
    const QIcon icon = button.icon();
    button.setText(QString());
    button.setIcon(QIcon());
    const QImage without = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
    button.setText(text);
    button.setIcon(icon);
    int left = with.width();
    int right = -1;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) != without.pixel(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return {left, right};
}

// The caption without its access key's mark: the same letters, none of them
// the key.
QString withoutAccessKey(QString caption)
{
    if (const qsizetype mark = caption.indexOf(QLatin1Char('&')); mark >= 0)
        caption.remove(mark, 1);
    return caption;
}

// Whether a menu or the menu bar is drawn the same with its items' access keys
// as without them.
bool looksTheSameWithoutAccessKeys(QWidget &widget, const QList<QAction *> &items)
{
    const QImage with = widget.grab().toImage();
    QStringList captions;
    for (QAction *item : items) {
        captions << item->text();
        item->setText(withoutAccessKey(item->text()));
    }
    const QImage without = widget.grab().toImage();
    for (qsizetype i = 0; i < items.size(); ++i)
        items[i]->setText(captions[i]);
    return with == without;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    // The first of the desktop's languages that the program speaks; English
    // stands for itself, so that a desktop that puts English first gets it.
    void theDesktopsFirstLanguageWithATranslationIsTaken_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("taken");
        QTest::newRow("German") << QStringList{"de-DE", "de"} << "de";
        QTest::newRow("Austrian German") << QStringList{"de-AT", "de"} << "de";
        QTest::newRow("Canadian French") << QStringList{"fr-CA"} << "fr";
        QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR";
        QTest::newRow("the Portuguese of Portugal") << QStringList{"pt-PT", "pt"} << "";
        QTest::newRow("Arabic") << QStringList{"ar"} << "ar";
        QTest::newRow("Egyptian Arabic") << QStringList{"ar-EG"} << "ar";
        QTest::newRow("Mexican Spanish") << QStringList{"es-MX"} << "es";
        QTest::newRow("Polish") << QStringList{"pl-PL"} << "pl";
        QTest::newRow("Japanese") << QStringList{"ja-JP", "ja"} << "";
        QTest::newRow("the C locale") << QStringList{"C"} << "";
        QTest::newRow("POSIX") << QStringList{"POSIX"} << "";
        QTest::newRow("English") << QStringList{"en-US", "en"} << "";
        QTest::newRow("Japanese, then German") << QStringList{"ja-JP", "de-DE"} << "de";
        QTest::newRow("Klingon, then German") << QStringList{"tlh", "de"} << "de";
        QTest::newRow("C, then German") << QStringList{"C", "de-DE"} << "";
        QTest::newRow("English, then German") << QStringList{"en-GB", "de-DE"} << "";
        QTest::newRow("nothing") << QStringList{} << "";
    }

    void theDesktopsFirstLanguageWithATranslationIsTaken()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, taken);
        QCOMPARE(translationFor(uiLanguages), taken);
        QCOMPARE(installTranslation(uiLanguages), taken);
        QCOMPARE(translationLanguage(), taken);
        QCOMPARE(texts::appTitle() == QStringLiteral("Velarine Version %1").arg(programVersion),
                 taken.isEmpty() || taken == "de");
        removeTranslation();
        QCOMPARE(translationLanguage(), QString());
        QCOMPARE(texts::suggestionCardHeading(), QStringLiteral("Suggestion Card"));
    }

    // The desktop's LANGUAGE list as gettext reads it: a language without a
    // translation is passed over for the next one, and only an English, C or
    // POSIX entry stops the search with the program's own English.
    void theLanguageListPassesOverLanguagesWithoutATranslation_data()
    {
        QTest::addColumn<QString>("languageVariable");
        QTest::addColumn<QString>("taken");
        QTest::newRow("xx:de") << "xx:de"
                               << "de";
        QTest::newRow("tlh:de") << "tlh:de"
                                << "de";
        QTest::newRow("ja_JP.UTF-8:pl") << "ja_JP.UTF-8:pl"
                                        << "pl";
        QTest::newRow("sr@latin:xx:fr_CA") << "sr@latin:xx:fr_CA"
                                           << "fr";
        QTest::newRow("C:de") << "C:de"
                              << "";
        QTest::newRow("C.UTF-8:de") << "C.UTF-8:de"
                                    << "";
        QTest::newRow("POSIX:de") << "POSIX:de"
                                  << "";
        QTest::newRow("en:de") << "en:de"
                               << "";
        QTest::newRow("xx:en_GB:de") << "xx:en_GB:de"
                                     << "";
        QTest::newRow("de-AT") << "de-AT"
                               << "de";
        QTest::newRow("de_AT.UTF-8") << "de_AT.UTF-8"
                                     << "de";
        QTest::newRow("pt_BR:pt") << "pt_BR:pt"
                                  << "pt_BR";
        QTest::newRow("::ar:") << "::ar:"
                               << "ar";
        QTest::newRow("xx") << "xx"
                            << "";
    }

    void theLanguageListPassesOverLanguagesWithoutATranslation()
    {
        QFETCH(QString, languageVariable);
        QFETCH(QString, taken);
        const QByteArray before = qgetenv("LANGUAGE");
        const bool wasSet = qEnvironmentVariableIsSet("LANGUAGE");
        qputenv("LANGUAGE", languageVariable.toUtf8());
        const QString installed = installTranslation();
        if (wasSet)
            qputenv("LANGUAGE", before);
        else
            qunsetenv("LANGUAGE");
        const QString language = translationLanguage();
        removeTranslation();
        QCOMPARE(installed, taken);
        QCOMPARE(language, taken);
    }

    // The splash's version line is drawn over the picture in the player's
    // language, with the program's version: the same words and number as the
    // caption of every window.
    void theSplashsVersionLineSpeaksTheLanguage_data() { addLanguageRows(); }

    void theSplashsVersionLineSpeaksTheLanguage()
    {
        QFETCH(QString, language);
        InLanguage translated(language);
        FakeWindows windows;
        SplashWindow splash(windows);
        const auto *line = splash.findChild<QLabel *>(QStringLiteral("versionLine"));
        QVERIFY(line);
        QVERIFY(line->text().contains(QLatin1String(programVersion)));
        QVERIFY(texts::appTitle().contains(line->text(), Qt::CaseInsensitive));
        QCOMPARE(line->text() == QStringLiteral("Version %1").arg(programVersion),
                 language.isEmpty() || language == "de" || language == "fr");
        QVERIFY(showsWhole(*line, line->text()));
        QVERIFY(splash.rect().contains(line->geometry()));
    }

    // A message box's buttons with the icons a desktop's theme gives them:
    // icon and text centred together in each button, the text whole, in
    // every language, right to left as left to right; in the one-button box
    // of the game's messages and in a box of three, as the deck editor asks.
    void messageBoxButtonsCentreTheirIconAndText_data() { addLanguageRows(); }

    void messageBoxButtonsCentreTheirIconAndText()
    {
        QFETCH(QString, language);
        InLanguage translated(language);
        struct Label {
            QString caption;
            QRect contents;
            QPair<int, int> columns;
            int textWidth;
        };
        QList<Label> labels;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            answer.stop();
            for (QAbstractButton *button : box->buttons()) {
                auto *push = qobject_cast<QPushButton *>(button);
                QPixmap mark(16, 16);
                mark.fill(Qt::darkGreen);
                push->setIcon(QIcon(mark));
                push->setIconSize(mark.size());
                push->resize(std::max(push->width(), push->sizeHint().width()),
                             push->height()); // as the box lays one out
                QStyleOptionButton option;
                option.initFrom(push);
                labels.append({push->text(),
                               push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push),
                               labelColumns(*push), push->fontMetrics().tightBoundingRect(push->text()).width()});
            }
            box->buttons().constFirst()->click();
        });
        answer.start(10);
        showModalMessage(nullptr, texts::suggestionCardHeading());
        QCOMPARE(labels.size(), 1);
        answer.start(10);
        QMessageBox three(QMessageBox::Question, texts::appTitle(), texts::suggestionCardHeading(),
                          QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        three.exec();
        QCOMPARE(labels.size(), 4);
        for (const Label &label : labels) {
            const int leftGap = label.columns.first - label.contents.left();
            const int rightGap = label.contents.right() - label.columns.second;
            // Centred by the text's advance, as English is: the ink sits a
            // few pixels off the middle.
            QVERIFY2(std::min(leftGap, rightGap) > 0
                         && std::abs(leftGap - rightGap) <= std::max(3, std::min(leftGap, rightGap) / 2),
                     qPrintable(QStringLiteral("%1: %2 px free at the left, %3 px at the right")
                                    .arg(label.caption)
                                    .arg(leftGap)
                                    .arg(rightGap)));
            QVERIFY(label.columns.second - label.columns.first + 1 >= 16 + label.textWidth);
        }
    }

    // A word keeps its letters' shapes with its access key: the menu titles,
    // every menu item and the deck editor's buttons look the same drawn with
    // their key as without. Read left to right the key is underlined, which
    // the same comparison sees; read right to left it is not (Qt shapes an
    // underlined letter apart from its word), and Alt with the key still
    // opens the menu.
    void wordsStayWholeAtTheirAccessKeys_data() { addLanguageRows(); }

    void wordsStayWholeAtTheirAccessKeys()
    {
        QFETCH(QString, language);
        InLanguage translated(language);
        Window w;
        const bool underlined = !QApplication::isRightToLeft();
        QMenuBar *menuBar = w.window.menuBar();
        QCOMPARE(looksTheSameWithoutAccessKeys(*menuBar, menuBar->actions()), !underlined);
        for (QAction *title : menuBar->actions()) {
            QMenu *menu = title->menu();
            menu->resize(menu->sizeHint());
            QVERIFY2(looksTheSameWithoutAccessKeys(*menu, menu->actions()) == !underlined, qPrintable(title->text()));
        }
        w.window.deck().edit();
        auto *editor = w.window.findChild<QWidget *>(QStringLiteral("deckEditorWindow"));
        for (QPushButton *button : editor->findChildren<QPushButton *>()) {
            const QString caption = button->text();
            const QImage with = button->grab().toImage();
            button->setText(withoutAccessKey(caption));
            const QImage without = button->grab().toImage();
            button->setText(caption);
            QVERIFY2((with == without) == !underlined, qPrintable(caption));
        }
        editor->close();

        for (QAction *title : menuBar->actions()) {
            const QKeyCombination key = QKeySequence::mnemonic(title->text())[0];
            // With its letter as text: QTest::keyClick takes no key beyond ASCII.
            QTest::sendKeyEvent(QTest::Click, &w.window, key.key(), accessKey(title->text()), key.keyboardModifiers());
            QTRY_VERIFY2(title->menu()->isVisible(), qPrintable(title->text()));
            QTest::keyClick(title->menu(), Qt::Key_Escape);
            QTRY_VERIFY(!title->menu()->isVisible());
        }
    }

    // No two items of one menu on the same key, nor two menu titles; the
    // Shuffle Cards button's key is none of the titles'.
    void everyMenuKeepsDistinctAccessKeys_data() { addLanguageRows(); }

    void everyMenuKeepsDistinctAccessKeys()
    {
        QFETCH(QString, language);
        InLanguage translated(language);
        Window w;
        QStringList titles;
        for (QAction *title : w.window.menuBar()->actions()) {
            titles << title->text();
            QStringList items;
            for (QAction *item : title->menu()->actions()) {
                if (!item->isSeparator())
                    items << item->text();
            }
            verifyDistinctKeys(items, title->text());
        }
        QCOMPARE(titles.size(), 3);
        titles << qobject_cast<QPushButton *>(w.element("Command1"))->text();
        verifyDistinctKeys(titles, QStringLiteral("the menu bar and Shuffle Cards"));
    }

    // In every language each of the dialog's texts shows whole on one line,
    // every box lies in the dialog, and none grown for its text covers more
    // of another than as designed; in English all are as designed.
    void theNamesDialogsTextsFitTheirBoxes_data() { addLanguageRows(); }

    void theNamesDialogsTextsFitTheirBoxes()
    {
        QFETCH(QString, language);
        Window w;
        PlayerNames names;
        SharedAreas designed;
        {
            PlayerNamesDialog english(names, w.window.turnDisplay(), w.windows);
            designed = sharedAreas(namesDialogBoxes(english));
        }
        InLanguage translated(language);
        PlayerNamesDialog dialog(names, w.window.turnDisplay(), w.windows);
        QVERIFY(!dialog.windowTitle().isEmpty());
        verifyNamesDialogFits(dialog, designed);
        QVERIFY(dialog.width() >= 299 && dialog.height() >= 113);
        if (language.isEmpty())
            QCOMPARE(dialog.size(), QSize(299, 113));
    }

    // The times come from the timed-card table; English exactly as written.
    void theTimedCardsTakeTheirTimeFromTheTable_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("card6Ends");
        QTest::addColumn<QString>("card7Holds");
        QTest::newRow("en") << ""
                            << " lingering wherever they like it most. (at least 3 minutes)"
                            << "Kiss your partner's lips gently and tenderly for 30 seconds.";
        QTest::newRow("de") << "de"
                            << " (mindestens 3 Minuten)"
                            << "Küss deinen Schatz 30 Sekunden lang";
        QTest::newRow("pl") << "pl"
                            << " (co najmniej 3 minuty)"
                            << "przez 30 sekund.";
        QTest::newRow("ar") << "ar"
                            << " (3 دقائق على الأقل)"
                            << "لمدة 30 ثانية.";
    }

    void theTimedCardsTakeTheirTimeFromTheTable()
    {
        QFETCH(QString, language);
        QFETCH(QString, card6Ends);
        QFETCH(QString, card7Holds);
        InLanguage translated(language);
        QVERIFY2(cardText(6).endsWith(card6Ends), qPrintable(cardText(6)));
        QVERIFY2(cardText(10).endsWith(card6Ends.mid(card6Ends.lastIndexOf(QLatin1Char('(')))),
                 qPrintable(cardText(10)));
        QVERIFY2(cardText(7).contains(card7Holds), qPrintable(cardText(7)));
        const QList<GameCard> cards = builtInGameCards();
        QCOMPARE(cards[5].seconds, 180);
        QCOMPARE(cards[6].seconds, 30);
        QCOMPARE(cards[9].seconds, 180);
    }

    // Polish has three plural forms, Arabic six: the placeholders are filled
    // by the language's own rule for any time a table may hold.
    void pluralFormsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("leastTime");
        QTest::addColumn<QString>("spokenMinutes");
        QTest::newRow("pl 1") << "pl" << 1 << "(co najmniej 1 minuta)"
                              << "1 minuta";
        QTest::newRow("pl 2") << "pl" << 2 << "(co najmniej 2 minuty)"
                              << "2 minuty";
        QTest::newRow("pl 3") << "pl" << 3 << "(co najmniej 3 minuty)"
                              << "3 minuty";
        QTest::newRow("pl 5") << "pl" << 5 << "(co najmniej 5 minut)"
                              << "5 minut";
        QTest::newRow("pl 22") << "pl" << 22 << "(co najmniej 22 minuty)"
                               << "22 minuty";
        // One and two in words: a screen reader says "2 دقيقتان" twice over.
        QTest::newRow("ar 1") << "ar" << 1 << "(دقيقة واحدة على الأقل)"
                              << "دقيقة واحدة";
        QTest::newRow("ar 2") << "ar" << 2 << "(دقيقتان على الأقل)"
                              << "دقيقتان";
        QTest::newRow("ar 3") << "ar" << 3 << "(3 دقائق على الأقل)"
                              << "3 دقائق";
        QTest::newRow("ar 5") << "ar" << 5 << "(5 دقائق على الأقل)"
                              << "5 دقائق";
        QTest::newRow("ar 22") << "ar" << 22 << "(22 دقيقة على الأقل)"
                               << "22 دقيقة";
    }

    void pluralFormsFollowTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, count);
        QFETCH(QString, spokenMinutes);
        InLanguage translated(language);
        QTEST(QCoreApplication::translate("GameCards", "(at least %n minutes)", nullptr, count), "leastTime");
        Window w;
        auto *minutes = qobject_cast<QLabel *>(w.element("Label2"));
        MainWindowAccess::elements(w.window).setText(Element::minutesLabel, QString::number(count));
        QCOMPARE(minutes->accessibleName(), spokenMinutes);
    }

    // A deck's refusal counts in the language's own forms: Polish says "502
    // znaki" but "505 znaków", Arabic "بطاقة واحدة" and "بطاقتان".
    void deckRefusalsCountInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("deck");
        QTest::addColumn<QString>("problem");
        const QByteArray tenCards = QByteArray("[game cards]\n") + QByteArray("a\nb\nc\nd\ne\nf\ng\nh\ni\n");
        QTest::newRow("en 502") << "" << tenCards + QByteArray(502, 'x') + '\n'
                                << "the card has 502 characters; a card has at most 500";
        QTest::newRow("pl 502") << "pl" << tenCards + QByteArray(502, 'x') + '\n'
                                << QStringLiteral("karta ma 502 znaki, a może mieć najwyżej 500");
        QTest::newRow("pl 505") << "pl" << tenCards + QByteArray(505, 'x') + '\n'
                                << QStringLiteral("karta ma 505 znaków, a może mieć najwyżej 500");
        QTest::newRow("pl 522") << "pl" << tenCards + QByteArray(522, 'x') + '\n'
                                << QStringLiteral("karta ma 522 znaki, a może mieć najwyżej 500");
        QTest::newRow("fr 502") << "fr" << tenCards + QByteArray(502, 'x') + '\n'
                                << QStringLiteral(
                                       "la carte compte 502 caractères\u202F; une carte en compte au plus 500");
        QTest::newRow("pl 2 suggestions")
            << "pl" << QByteArray("[suggestion cards]\nx\n")
            << QStringLiteral("talia ma tylko 1 kartę inspiracji, a musi mieć co najmniej 2 albo nie mieć ich wcale");
        QTest::newRow("ar 1 game card")
            << "ar" << QByteArray("[game cards]\nx\n")
            << QStringLiteral("في المجموعة بطاقة واحدة من بطاقات اللعبة فقط، ويلزمها 10 على الأقل أو لا شيء منها");
        QTest::newRow("ar 2 game cards")
            << "ar" << QByteArray("[game cards]\nx\ny\n")
            << QStringLiteral("في المجموعة بطاقتان من بطاقات اللعبة فقط، ويلزمها 10 على الأقل أو لا شيء منها");
    }

    void deckRefusalsCountInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QByteArray, deck);
        InLanguage translated(language);
        const DeckParse parse = parseDeck(deck);
        QVERIFY(std::holds_alternative<DeckProblem>(parse));
        QTEST(std::get<DeckProblem>(parse).what, "problem");
    }

    // Arabic reads right to left: the menus, the labels, the text panels and
    // the dialog; the window itself keeps its place and size, its menu bar
    // and client area too (where the elements stand is the next test's).
    void arabicReadsRightToLeft()
    {
        QList<QRect> englishPlaces;
        {
            Window w;
            for (QWidget *child : w.window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                englishPlaces << child->geometry();
        }
        InLanguage arabic(QStringLiteral("ar"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        Window w;
        QList<QRect> places;
        for (QWidget *child : w.window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            places << child->geometry();
        QCOMPARE(places, englishPlaces);
        QVERIFY(w.window.menuBar()->isRightToLeft());
        QVERIFY(w.element("lblSuggest")->isRightToLeft());
        for (const char *name : {"txtLove", "txtInstruct", "txtAbout"}) {
            auto *panel = qobject_cast<QPlainTextEdit *>(w.element(name));
            QVERIFY(panel->isRightToLeft());
            QCOMPARE(panel->document()->defaultTextOption().textDirection(), Qt::RightToLeft);
        }
        // An Arabic card's lines end at the panel's right edge, the short last one too.
        auto *card = qobject_cast<QPlainTextEdit *>(w.element("txtLove"));
        card->setPlainText(cardText(1));
        card->show();
        QApplication::processEvents();
        const QTextBlock block = card->document()->begin();
        card->document()->documentLayout()->blockBoundingRect(block);
        const QTextLayout *lines = block.layout();
        QVERIFY(lines->lineCount() > 1);
        const QRectF first = lines->lineAt(0).naturalTextRect();
        const QRectF last = lines->lineAt(lines->lineCount() - 1).naturalTextRect();
        QVERIFY2(qAbs(first.right() - last.right()) < 2 && last.left() > first.left() + 20,
                 qPrintable(QStringLiteral("%1..%2, %3..%4")
                                .arg(first.left())
                                .arg(first.right())
                                .arg(last.left())
                                .arg(last.right())));
        PlayerNames names;
        PlayerNamesDialog dialog(names, w.window.turnDisplay(), w.windows);
        QVERIFY(dialog.isRightToLeft());
    }

    // Read right to left, the main window is mirrored as Qt's own layouts
    // mirror: each element stands where the English one stands, seen in a
    // mirror, its left edge the width of its container (the client area, or
    // the timer panel for the three inside it) less the English left edge
    // and its own width; a caption grown for its text grows to the left. The
    // top and the centring follow the English: after a resize the game
    // elements are still in the middle, "Shuffle Cards" by the right edge,
    // the backgrounds at the top right corner.
    void arabicMirrorsTheMainWindow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("resize");
        const QSize larger(404, 300);
        const QSize odd(31, -7);
        for (const char *name :
             {"Command1", "Frame1", "lblPlayerName", "lblSuggest", "txtLove", "txtInstruct", "txtAbout", "imgButton1",
              "imgButton2", "imgSuggest1", "imgSuggest2", "imgHeartBack", "imgHeartRead2", "Image1", "Image2"})
            QTest::addRow("%s", name) << QString::fromLatin1(name) << QSize(0, 0);
        for (const char *name : {"Label2", "Label3", "Command3"})
            QTest::addRow("%s in the timer panel", name) << QString::fromLatin1(name) << QSize(0, 0);
        for (const char *name : {"Command1", "Frame1", "lblPlayerName", "lblSuggest", "txtLove", "imgButton1",
                                 "imgHeartBack", "Image1", "Label2", "Command3"})
            QTest::addRow("%s, window 404 x 300 larger", name) << QString::fromLatin1(name) << larger;
        for (const char *name : {"Command1", "imgButton1", "Image2"})
            QTest::addRow("%s, window 31 wider and 7 lower", name) << QString::fromLatin1(name) << odd;
    }

    void arabicMirrorsTheMainWindow()
    {
        QFETCH(QString, name);
        QFETCH(QSize, resize);
        const auto resized = [&](Window &w) {
            w.window.resize(w.window.size() + resize);
            QTRY_COMPARE(w.window.centralWidget()->size(), QSize(620, 423) + resize);
        };
        QRect english;
        {
            Window w;
            resized(w);
            english = w.element(name)->geometry();
        }
        InLanguage arabic(QStringLiteral("ar"));
        Window w;
        resized(w);
        const QRect placed = w.element(name)->geometry();
        QWidget *container = w.element(name)->parentWidget();
        QCOMPARE(container->width(),
                 container == w.window.centralWidget() ? 620 + resize.width() : w.element("Frame1")->width());
        QCOMPARE(placed.left(), container->width() - english.left() - placed.width());
        QCOMPARE(placed.top(), english.top());
        QCOMPARE(placed.height(), english.height());
        QVERIFY(placed.width() >= english.width()); // a caption's box may grow, never shrink
    }

    // In a window of the designed size: the pictures at their mirrored
    // places, each as drawn (not mirrored itself), and the card and turn
    // panels as well.
    void arabicPicturesStandAtTheirMirroredPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("pixels");
        QTest::newRow("imgButton1") << "imgButton1" << QRect(620 - 43 - 100, 248, 100, 100);
        QTest::newRow("imgHeartBack") << "imgHeartBack" << QRect(620 - 221 - 386, 21, 386, 390);
        QTest::newRow("Image1") << "Image1" << QRect(620 - 1024, 0, 1024, 768);
        QTest::newRow("txtLove") << "txtLove" << QRect(620 - 294 - 250, 139, 250, 73);
        QTest::newRow("lblPlayerName") << "lblPlayerName" << QRect(620 - 30 - 123, 193, 123, 23);
    }

    void arabicPicturesStandAtTheirMirroredPlaces()
    {
        QFETCH(QString, name);
        QImage english;
        {
            Window w;
            english = w.element(name)->grab().toImage();
        }
        InLanguage arabic(QStringLiteral("ar"));
        Window w;
        QTEST(w.element(name)->geometry(), "pixels");
        if (qobject_cast<PictureBox *>(w.element(name)))
            QCOMPARE(w.element(name)->grab().toImage(), english);
    }

    // Each paragraph of a card (a deck's own may be in any script) reads in
    // its own direction, in any window: an Arabic or Hebrew one ends at the
    // panel's right edge, its short last line too; a Latin one starts at the
    // left edge.
    void eachCardParagraphReadsInItsOwnDirection_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("paragraph");
        QTest::addColumn<bool>("fromTheRight");
        const QString arabic = QStringLiteral("اكتبا معًا قائمة صغيرة.");
        const QString hebrew = QStringLiteral("כתבו יחד רשימה קטנה.");
        const QString latin = QStringLiteral("Write a short list together.");
        QTest::newRow("Arabic card, English window") << QString() << arabic << true;
        QTest::newRow("Hebrew card, English window") << QString() << hebrew << true;
        QTest::newRow("Arabic card after digits, English window")
            << QString() << QStringLiteral("10 ") + arabic << true;
        QTest::newRow("English card, English window") << QString() << latin << false;
        QTest::newRow("English card, Arabic window") << "ar" << latin << false;
        QTest::newRow("Arabic card, Arabic window") << "ar" << arabic << true;
        QTest::newRow("English card, German window") << "de" << latin << false;
        QTest::newRow("Hebrew card, Polish window") << "pl" << hebrew << true;
    }

    void eachCardParagraphReadsInItsOwnDirection()
    {
        QFETCH(QString, language);
        QFETCH(QString, paragraph);
        QFETCH(bool, fromTheRight);
        InLanguage translated(language);
        Window w;
        auto *card = qobject_cast<QPlainTextEdit *>(w.element("txtLove"));
        // After a paragraph that reads the other way, and a long one of its own.
        const QString other = fromTheRight ? QStringLiteral("Two") : QStringLiteral("اثنان");
        card->setPlainText(other + QLatin1Char('\n') + paragraph + QLatin1Char('\n')
                           + QString(paragraph + QLatin1Char(' ')).repeated(6));
        card->show();
        QApplication::processEvents();
        // 1 where a line ends at the right edge, -1 where it starts at the left.
        const auto side = [card](const QTextBlock &block, int lineNumber) {
            card->document()->documentLayout()->blockBoundingRect(block);
            const QTextLine line = block.layout()->lineAt(lineNumber);
            const QRectF text = line.naturalTextRect();
            const qreal left = line.x();
            const qreal right = line.x() + line.width();
            if (qAbs(text.right() - right) < 2 && text.left() > left + 20)
                return 1;
            if (qAbs(text.left() - left) < 2 && text.right() < right - 20)
                return -1;
            return 0;
        };
        const QTextBlock first = card->document()->begin();
        const QTextBlock shortOne = first.next();
        const QTextBlock longOne = shortOne.next();
        QVERIFY(longOne.layout()->lineCount() > 1
                || (card->document()->documentLayout()->blockBoundingRect(longOne), longOne.layout()->lineCount() > 1));
        const int own = fromTheRight ? 1 : -1;
        QCOMPARE(side(first, 0), -own);
        QCOMPARE(side(shortOne, 0), own);
        const QTextLine firstLine = longOne.layout()->lineAt(0);
        const QTextLine lastLine = longOne.layout()->lineAt(longOne.layout()->lineCount() - 1);
        QVERIFY(qAbs((fromTheRight ? firstLine.naturalTextRect().right() - lastLine.naturalTextRect().right()
                                   : firstLine.naturalTextRect().left() - lastLine.naturalTextRect().left()))
                < 2);
    }

    // A name reads in its own direction in the turn label, whatever the
    // window's: an Arabic name's closing mark stays at its end in an English
    // window. A name without letters of its own takes the window's.
    void aNameReadsInItsOwnDirection_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("Arabic name, English window") << QString() << QStringLiteral("علي!") << true;
        QTest::newRow("Hebrew name, German window") << "de" << QStringLiteral("נועה") << true;
        QTest::newRow("English name, English window") << QString() << QStringLiteral("Ana!") << false;
        QTest::newRow("English name, Arabic window") << "ar" << QStringLiteral("Ana!") << false;
        QTest::newRow("Arabic name, Arabic window") << "ar" << QStringLiteral("سارة") << true;
        QTest::newRow("digits, Arabic window") << "ar" << QStringLiteral("42") << true;
        QTest::newRow("digits, English window") << QString() << QStringLiteral("42") << false;
    }

    void aNameReadsInItsOwnDirection()
    {
        QFETCH(QString, language);
        QFETCH(QString, name);
        QFETCH(bool, rightToLeft);
        InLanguage translated(language);
        Window w;
        MainWindowAccess::elements(w.window).setText(Element::turnLabel, name);
        auto *turn = qobject_cast<QLabel *>(w.element("lblPlayerName"));
        QCOMPARE(turn->text(), name);
        QCOMPARE(turn->isRightToLeft(), rightToLeft);
        MainWindowAccess::elements(w.window).setText(Element::turnLabel, QString());
        QCOMPARE(turn->isRightToLeft(), language == "ar");
    }

    // In Arabic the names dialog reads right to left: each label stands right
    // of its name box, the Ok button at the left, all in the dialog.
    void theArabicNamesDialogIsMirrored()
    {
        InLanguage arabic(QStringLiteral("ar"));
        Window w;
        PlayerNames names;
        PlayerNamesDialog dialog(names, w.window.turnDisplay(), w.windows);
        const auto box = [&dialog](const char *name) {
            return dialog.findChild<QWidget *>(QLatin1String(name))->geometry();
        };
        QVERIFY(box("lblPlayer1").left() >= box("txtPlayer1").right());
        QVERIFY(box("lblPlayer2").left() >= box("txtPlayer2").right());
        QVERIFY(box("cmdPlayerName").right() < box("txtPlayer2").left());
        QVERIFY(dialog.width() - box("lblPlayer1").right() - 1 <= designedNamesDialog().firstLabel.left());
        for (const char *name : {"Label2", "lblPlayer1", "txtPlayer1", "lblPlayer2", "txtPlayer2", "cmdPlayerName"})
            QVERIFY(dialog.rect().contains(box(name)));
    }

    // Qt's own texts come in the same language, from the system's Qt
    // translations: the message box's button.
    void qtsOwnTextsFollow()
    {
        InLanguage german(QStringLiteral("de"));
        Window w;
        MessageCatcher messages;
        w.click("imgButton1");
        QTRY_COMPARE(messages.seen.size(), 1);
        QCOMPARE(messages.seen.first().title, QStringLiteral("Velarine Version %1").arg(programVersion));
        QVERIFY2(messages.seen.first().text.startsWith(QStringLiteral("Klick zuerst auf „Karten mischen“")),
                 qPrintable(messages.seen.first().text));
        QCOMPARE(messages.seen.first().buttonText.remove(QLatin1Char('&')), QStringLiteral("OK"));
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Rückgängig")); // its context menu
        removeTranslation();
        QVERIFY(installTranslation({QStringLiteral("fr")}) == QStringLiteral("fr"));
        w.click("imgButton1");
        QTRY_COMPARE(messages.seen.size(), 2);
        QVERIFY2(messages.seen.last().text.startsWith(QStringLiteral("Clique")), qPrintable(messages.seen.last().text));
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
