// SPDX-License-Identifier: MIT
#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

namespace languages {

// The name of fileName in language: "zelvirotcg.txt" in German is "zelvirotcg_de.txt".
QString localizedName(const QString& fileName, const QString& language);

// The file a user of the running language reads: fileName's version in that language when
// folder holds one, else fileName itself (English, the source).
QString localizedFileIn(const QDir& folder, const QString& fileName);

// fileName and its name in every shipped language, English first.
QStringList allLocalizedNames(const QString& fileName);

} // namespace languages
