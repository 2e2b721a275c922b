// SPDX-License-Identifier: MIT
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// What the install tests share: running a program to its end, and the build installed
// into a scratch folder as a package would install it.
namespace installtest {

struct Run
{
    int status = -1; // the exit status; -1 when it did not start, crashed or hung
    QString out;
    QString err;
};

// Runs program to its end (killed after timeoutMs); an empty environment is this one.
Run run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment = {},
        const QString& folder = QString(), int timeoutMs = 240000);

// Standard output and standard error together, for a failure's message.
QString describe(const Run& result);

QByteArray readFile(const QString& path);

// A release as NEWS.md names it ("## 4.1 (2026-12-24)").
struct Release
{
    QString version;
    QString date; // YYYY-MM-DD
    bool operator==(const Release&) const = default;
};

// The releases of the source tree's NEWS.md, newest first.
QList<Release> newsReleases();

// Every file below root, as paths relative to it.
QStringList filesBelow(const QString& root);

// cmake --install of the build tree into root with the prefix /usr; empty on success,
// else what the install said.
QString installInto(const QString& root);

} // namespace installtest
