// SPDX-License-Identifier: MIT
#include "ZelviroResources.h"

namespace resources {

QString toolbarPicturePath(int n) { return QStringLiteral(":/zelviro/toolbar/%1.png").arg(n); }

QStringList allResourcePaths()
{
    QStringList paths{iconPath, largeIconPath, helpTextPath};
    for (int n = 1; n <= toolbarPictureCount; ++n)
        paths << toolbarPicturePath(n);
    return paths;
}

} // namespace resources
