// SPDX-License-Identifier: MIT
#include "catalogue/CopyTable.h"

#include "catalogue/SqliteStatement.h"

#include <QCoreApplication>

namespace catalogue {

CopyTableState screenCopyTable(sqlite3* db)
{
    CopyTableState state;
    // Every schema entry that names the ledger or belongs to it, whatever its letter case:
    // SQLite matches table names so.
    SqliteStatement schema(db,
                           QStringLiteral("SELECT type, name, sql, rootpage FROM sqlite_schema "
                                          "WHERE name = ?1 COLLATE NOCASE OR tbl_name = ?1 COLLATE NOCASE"));
    schema.bind(1, copyTableName);
    const QStringList ours = copyTableStatements();
    bool table = false;
    bool index = false;
    auto refuse = [&](const QString& reason) {
        state.kind = CopyTableState::Refused;
        state.reason = reason;
        return state;
    };
    while (schema.step()) {
        const QString type = schema.value(0).toString();
        const QString name = schema.value(1).toString();
        const QString sql = schema.value(2).toString();
        if (type == QLatin1String("view"))
            return refuse(
                QCoreApplication::translate("catalogue::CopyTable", "its table of copies (%1) is a view")
                    .arg(name));
        if (type == QLatin1String("trigger"))
            return refuse(
                QCoreApplication::translate("catalogue::CopyTable", "its table of copies has the trigger %1")
                    .arg(name));
        if (type == QLatin1String("table")) {
            if (schema.int64(3) == 0)
                return refuse(QCoreApplication::translate("catalogue::CopyTable",
                                                          "its table of copies (%1) is a virtual table")
                                  .arg(name));
            if (table || sql != ours[0])
                return refuse(
                    QCoreApplication::translate("catalogue::CopyTable",
                                                "its table of copies (%1) is not the one this program makes "
                                                "(its columns, constraints or conflict rules differ)")
                        .arg(name));
            table = true;
        } else if (type == QLatin1String("index")) {
            if (index || sql != ours[1])
                return refuse(QCoreApplication::translate(
                                  "catalogue::CopyTable",
                                  "its table of copies has the index %1, which this program does not make")
                                  .arg(name));
            index = true;
        } else {
            return refuse(QCoreApplication::translate("catalogue::CopyTable",
                                                      "its table of copies has a schema entry of the kind %1")
                              .arg(type));
        }
    }
    if (schema.failed() || !schema.isValid())
        return refuse(
            QCoreApplication::translate("catalogue::CopyTable", "its table of copies cannot be read (%1)")
                .arg(schema.error()));
    if (!table && index)
        return refuse(QCoreApplication::translate("catalogue::CopyTable",
                                                  "it has an index of a table of copies that is not there"));
    if (table && !index)
        return refuse(QCoreApplication::translate(
            "catalogue::CopyTable", "its table of copies lacks the index this program makes with it"));
    state.kind = table ? CopyTableState::Usable : CopyTableState::Absent;
    return state;
}

} // namespace catalogue
