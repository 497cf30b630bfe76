#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace velarine {

// The languages the program's texts are translated into, as their files are
// named (i18n/velarine_<language>.ts), in the order the top-level
// CMakeLists.txt lists them.
QStringList translatedLanguages();

// The desktop's languages, most wanted first. Where the LANGUAGE variable
// lists any (de:fr, as gettext reads it), its entries as written, without
// codeset or modifier (de_AT.UTF-8 is de_AT, sr@latin is sr), a language
// without a translation kept in its place; otherwise the system locale's.
QStringList desktopLanguages();

// The first of these languages (as QLocale::uiLanguages() gives them: "de-DE",
// "pt-BR", "ar") that the program has a translation for; empty for none, and
// empty where English, C or POSIX comes first. A language without a
// translation is passed over.
QString translationFor(const QStringList &uiLanguages);

// Installs the program's translation and Qt's own (a message box's button, a
// text box's context menu) for the first of the desktop's languages that the
// program speaks, and with it the translation's layout direction. Nothing is
// installed for any other language, nor for C or POSIX: the texts are then
// the program's English, as written. Returns the language installed, or
// empty. Any translation installed before is removed first.
// At start-up Qt's own texts can come later (installQtTranslation): the
// splash shows none of them, and reading them would hold its first paint up.
enum class QtTexts {
    withThem,
    later
};
QString installTranslation(const QStringList &uiLanguages = desktopLanguages(), QtTexts qtTexts = QtTexts::withThem);
void installQtTranslation();

// Back to English.
void removeTranslation();

// The language of the installed translation, or empty for English: the help
// panels and anything else kept in files per language are chosen by it.
QString translationLanguage();

} // namespace velarine
