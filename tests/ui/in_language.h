#pragma once

#include "ui/text/translation.h"

#include <QTest>

namespace velarine::testing {

// The program in one language while it lives: the translation installed as
// at start-up, or none for English (an empty language).
class InLanguage {
public:
    explicit InLanguage(const QString &language)
    {
        if (!language.isEmpty() && installTranslation({language}) != language)
            qFatal("no translation for %s", qPrintable(language));
    }
    ~InLanguage() { removeTranslation(); }
    InLanguage(const InLanguage &) = delete;
    InLanguage &operator=(const InLanguage &) = delete;
};

// One row per language the program speaks, English (empty) first.
inline void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QString();
    for (const QString &language : translatedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

} // namespace velarine::testing
