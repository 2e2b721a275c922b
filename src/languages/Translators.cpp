// SPDX-License-Identifier: MIT
#include "languages/Translators.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace languages {

namespace {

// The translators installed last, so that a second call replaces them instead of stacking
// a second copy in front of the first. Each is a child of the application, and goes with
// it when no second call came.
QList<QPointer<QTranslator>>& installed()
{
    static QList<QPointer<QTranslator>> translators;
    return translators;
}

QString& loadedLanguage()
{
    static QString language;
    return language;
}

void removeInstalled()
{
    for (const QPointer<QTranslator>& translator : std::as_const(installed())) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator.data();
        }
    }
    installed().clear();
    loadedLanguage().clear();
}

// The first of the locale's languages (in the order the desktop prefers them) that the
// program ships; English, the source, is a language of its own and stops the search.
QString chosenLanguage(const QLocale& locale)
{
    const QStringList shipped = shippedLanguages();
    for (const QString& name : locale.uiLanguages()) {
        const QString language = name.section(QLatin1Char('-'), 0, 0).toLower();
        if (language == QLatin1String("en") || language == QLatin1String("c"))
            return {};
        if (shipped.contains(language))
            return language;
    }
    return {};
}

bool install(QTranslator* translator)
{
    if (!QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    installed() << translator;
    return true;
}

} // namespace

QStringList shippedLanguages()
{
    return {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"), QStringLiteral("it")};
}

QStringList translationFolders()
{
    QStringList folders;
    if (QCoreApplication::instance())
        folders << QDir(QCoreApplication::applicationDirPath())
                       .absoluteFilePath(QStringLiteral("../share/zelviro-tcg/translations"));
    folders << QStringLiteral(":/zelviro/translations");
    return folders;
}

QString installTranslators(const QLocale& locale)
{
    removeInstalled();
    // Numbers in messages follow the desktop's locale; under C they keep the plain form
    // they had before the program spoke other languages (2048, not 2,048).
    if (locale.language() == QLocale::C)
        QLocale::setDefault(QLocale::c());
    const QString language = chosenLanguage(locale);
    if (language.isEmpty() || !QCoreApplication::instance())
        return {};
    bool loaded = false;
    for (const QString& folder : translationFolders()) {
        auto* own = new QTranslator(QCoreApplication::instance());
        if (own->load(QStringLiteral("zelviro_") + language, folder)) {
            loaded = install(own);
            break;
        }
        delete own;
    }
    if (!loaded)
        return {};
    // Qt's own texts in the same language, from Debian's qt6-translations-l10n.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        install(qt);
    else
        delete qt;
    loadedLanguage() = language;
    return language;
}

QString currentLanguage() { return loadedLanguage(); }

} // namespace languages
