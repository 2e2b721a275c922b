// SPDX-License-Identifier: MIT
#include "ImportTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <linux/capability.h>
#include <sqlite3.h>
#include <sys/prctl.h>

namespace importtest {

QString accessDataDir() { return QStringLiteral(ZELVIRO_SOURCE_DIR "/tests/import/data"); }

QString missingAccessData()
{
    QStringList missing;
    for (const char* name : {"nwind.mdb", "DateTestDatabase.mdb", "ASampleDatabase.accdb"}) {
        if (!QFileInfo(QDir(accessDataDir()).filePath(QLatin1String(name))).isFile())
            missing << QLatin1String(name);
    }
    return missing.isEmpty() ? QString()
                             : QStringLiteral("the public Access files %1 are missing from %2")
                                   .arg(missing.join(QStringLiteral(", ")), accessDataDir());
}

QString copyAccessFile(const QString& file, const QString& folder, const QString& name)
{
    const QString target = QDir(folder).filePath(name.isEmpty() ? file : name);
    QFile::remove(target);
    if (!QFile::copy(QDir(accessDataDir()).filePath(file), target))
        return QString();
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return target;
}

ToolRun runTool(const QStringList& arguments, int timeoutMs, Privileges privileges,
                const QProcessEnvironment& environment)
{
    ToolRun run;
    QProcess process;
    process.setProcessEnvironment(environment);
    if (privileges == Privileges::WithoutFilePrivileges) {
        // Out of the bounding set, root's program gets neither capability at exec; for
        // anyone else the calls fail and change nothing, as there is nothing to drop.
        process.setChildProcessModifier([] {
            ::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
            ::prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0);
        });
    }
    process.start(QStringLiteral(ZELVIRO_IMPORT_TOOL), arguments);
    if (!process.waitForStarted(10000)) {
        run.err = process.errorString();
        return run;
    }
    if (!process.waitForFinished(timeoutMs)) {
        run.timedOut = true;
        process.kill();
        process.waitForFinished(10000);
    }
    run.crashed = process.exitStatus() == QProcess::CrashExit;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QProcessEnvironment localeEnvironment(const QString& locale)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("LANG"), locale);
    return environment;
}

QMap<QString, long long> reportedRows(const QString& out)
{
    QMap<QString, long long> rows;
    static const QRegularExpression line(QStringLiteral("^  table \"(.*)\": (\\d+) rows,"),
                                         QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(out); it.hasNext();) {
        const auto match = it.next();
        rows.insert(match.captured(1), match.captured(2).toLongLong());
    }
    return rows;
}

QStringList entries(const QString& folder)
{
    QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

namespace {

sqlite3* openReadOnly(const QString& path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        sqlite3_close_v2(db);
        return nullptr;
    }
    return db;
}

QStringList column(const QString& path, const QByteArray& sql)
{
    QStringList values;
    sqlite3* db = openReadOnly(path);
    sqlite3_stmt* statement = nullptr;
    if (db && sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW)
            values << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    } else if (db) {
        values << QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(db));
    }
    sqlite3_finalize(statement);
    sqlite3_close_v2(db);
    return values;
}

} // namespace

QString integrityCheck(const QString& path)
{
    return column(path, "PRAGMA integrity_check").join(QLatin1Char('\n'));
}

long long tableRows(const QString& path, const QString& table)
{
    QString quoted = table;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    const QStringList values =
        column(path, QStringLiteral("SELECT count(*) FROM \"%1\"").arg(quoted).toUtf8());
    bool ok = false;
    const long long count = values.value(0).toLongLong(&ok);
    return values.size() == 1 && ok ? count : -1;
}

QStringList tableNames(const QString& path)
{
    return column(path, "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY rowid");
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace importtest
