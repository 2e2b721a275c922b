// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QMap>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// What the import tests share: the public Access files, running zelviro-import, and
// reading a converted file back through SQLite alone.
namespace importtest {

// The folder of the public Access files in the source tree (tests/import/data).
QString accessDataDir();

// Empty when the three public files are all there, else which are missing.
QString missingAccessData();

// A test without its fixtures fails: it never passes by skipping.
#define REQUIRE_ACCESS_DATA()                                                                                \
    do {                                                                                                     \
        const QString missing = importtest::missingAccessData();                                             \
        QVERIFY2(missing.isEmpty(), qPrintable(missing));                                                    \
    } while (false)

// Copies a public file into folder (as name, or its own name); returns the new path.
QString copyAccessFile(const QString& file, const QString& folder, const QString& name = QString());

struct ToolRun
{
    int exitCode = -1;
    bool crashed = false; // ended by a signal
    bool timedOut = false; // killed by us after the limit
    QString out;
    QString err;
};

// Runs zelviro-import with arguments; kills it after timeoutMs. Without file privileges
// the tool runs without the capabilities that let root read and write any file, so that
// permissions hold for it whoever runs the test. It runs in this process's environment,
// or in the one given.
enum class Privileges { AsGiven, WithoutFilePrivileges };
ToolRun runTool(const QStringList& arguments, int timeoutMs = 60000,
                Privileges privileges = Privileges::AsGiven,
                const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// This process's environment with the desktop's language settings replaced by LANG=locale
// (LANGUAGE, LC_ALL and LC_MESSAGES removed), as a collector's session has them.
QProcessEnvironment localeEnvironment(const QString& locale);

// The row counts the tool said it read, table by table.
QMap<QString, long long> reportedRows(const QString& out);

// The names in folder (files and folders, hidden ones too), sorted.
QStringList entries(const QString& folder);

// SQLite's integrity_check of the file, "ok" when sound; opened read-only.
QString integrityCheck(const QString& path);
// count(*) of a table; -1 when it cannot be read.
long long tableRows(const QString& path, const QString& table);
QStringList tableNames(const QString& path);

QByteArray fileBytes(const QString& path);

} // namespace importtest
