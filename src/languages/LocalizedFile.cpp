// SPDX-License-Identifier: MIT
#include "languages/LocalizedFile.h"

#include "languages/Translators.h"

#include <QFileInfo>

namespace languages {

QString localizedName(const QString& fileName, const QString& language)
{
    if (language.isEmpty())
        return fileName;
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? fileName : fileName.left(dot);
    const QString suffix = dot < 0 ? QString() : fileName.mid(dot);
    return base + QLatin1Char('_') + language + suffix;
}

QString localizedFileIn(const QDir& folder, const QString& fileName)
{
    const QString translated = localizedName(fileName, currentLanguage());
    if (translated != fileName && QFileInfo(folder, translated).isFile())
        return translated;
    return fileName;
}

QStringList allLocalizedNames(const QString& fileName)
{
    QStringList names{fileName};
    for (const QString& language : shippedLanguages())
        names << localizedName(fileName, language);
    return names;
}

} // namespace languages
