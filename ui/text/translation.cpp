#include "translation.h"

#include "program_facts.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

namespace velarine {

namespace {

const QString ownName = QStringLiteral("velarineTranslation");
const QString qtName = QStringLiteral("qtTranslation");

QString ownResource(const QString &language) { return QStringLiteral(":/i18n/velarine_%1.qm").arg(language); }

// The translators live as children of the application, so that no state of
// the program's own outlives it.
QTranslator *installed(const QString &name)
{
    QCoreApplication *app = QCoreApplication::instance();
    return app ? app->findChild<QTranslator *>(name, Qt::FindDirectChildrenOnly) : nullptr;
}

void remove(const QString &name)
{
    if (QTranslator *translator = installed(name)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// The language is kept as the program names it (pt_BR); the translation's own
// is a locale's name (pt_BR, but de_DE for de).
bool install(const QString &name, const QString &language, const QString &file)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    translator->setObjectName(name);
    translator->setProperty("language", language);
    if (translator->load(file) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

// Qt takes a translation's layout direction from this text: "RTL" in Arabic,
// so that menus, labels, text panels and dialogs read right to left.
[[maybe_unused]] constexpr const char *layoutDirection[] = QT_TRANSLATE_NOOP3(
    "QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in right-to-left languages "
    "(such as Hebrew and Arabic) to get proper widget layout.");

} // namespace

// Qt reads LANGUAGE too, but puts "C" after each entry it does not know
// (xx:de gives xx, C, de), which would read as English wanted before German,
// and drops an entry of C (C:de gives de), which would read as German wanted.
// The list is therefore read here as the desktop wrote it.
QStringList desktopLanguages()
{
    QStringList wanted;
    const QStringList entries = qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString &entry : entries) {
        const QString language = entry.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        if (!language.isEmpty())
            wanted << language;
    }
    return wanted.isEmpty() ? QLocale::system().uiLanguages() : wanted;
}

QStringList translatedLanguages() { return translatedLanguageNames(); }

// "pt-BR" takes pt_BR; "de-AT" takes de; "pt-PT" takes nothing, since
// Brazilian Portuguese is not the Portuguese of Portugal. A language without a
// translation (ja, xx) is passed over for the next. English, C and POSIX are
// the program's own texts: a desktop that lists them first gets them.
QString translationFor(const QStringList &uiLanguages)
{
    const QStringList ours = translatedLanguages();
    for (const QString &wanted : uiLanguages) {
        const QString name = QString(wanted).replace(QLatin1Char('-'), QLatin1Char('_'));
        if (ours.contains(name))
            return name;
        const QString language = name.section(QLatin1Char('_'), 0, 0);
        if (ours.contains(language))
            return language;
        if (language == QLatin1String("en") || name == QLatin1String("C") || name == QLatin1String("POSIX"))
            return {}; // the program's own English, wanted before any other
    }
    return {};
}

QString installTranslation(const QStringList &uiLanguages, QtTexts qtTexts)
{
    removeTranslation();
    const QString language = translationFor(uiLanguages);
    if (language.isEmpty() || !QCoreApplication::instance() || !install(ownName, language, ownResource(language)))
        return {};
    if (qtTexts == QtTexts::withThem)
        installQtTranslation();
    return language;
}

// Qt's own texts, where the system has them (Debian's qt6-translations-l10n).
void installQtTranslation()
{
    const QString language = translationLanguage();
    if (language.isEmpty() || installed(qtName))
        return;
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    install(qtName, language, qtFolder + QStringLiteral("/qtbase_%1.qm").arg(language));
}

void removeTranslation()
{
    remove(qtName);
    remove(ownName);
}

QString translationLanguage()
{
    const QTranslator *translator = installed(ownName);
    return translator ? translator->property("language").toString() : QString();
}

} // namespace velarine
