// SPDX-License-Identifier: MIT
#include "ZelviroResources.h"

#include "languages/Translators.h"

namespace resources {

QString toolbarPicturePath(int n) { return QStringLiteral(":/zelviro/toolbar/%1.png").arg(n); }

QStringList translatedHelpTextPaths()
{
    QStringList paths;
    for (const QString& language : languages::shippedLanguages())
        paths << QStringLiteral(":/zelviro/zelvirotcg_%1.txt").arg(language);
    return paths;
}

QStringList allResourcePaths()
{
    QStringList paths{iconPath, largeIconPath, helpTextPath};
    paths << translatedHelpTextPaths();
    for (int n = 1; n <= toolbarPictureCount; ++n)
        paths << toolbarPicturePath(n);
    return paths;
}

} // namespace resources
