// SPDX-License-Identifier: MIT
// The catalogue open on any bytes, with a journal, a write-ahead log and its index beside
// it as the input says: written to a folder, opened through the engine adapter as the
// window opens it, then the keys of every card and of a selection, and a few rows and names
// read. Besides crashes, it stops when opening made any other file than the catalogue's
// own, deleted a file beside them (a journal may name one as its super-journal), changed a
// catalogue it refused without having finished an interrupted write, or changed one that
// had nothing beside it.
//
// The input: the catalogue's bytes, then for each file beside it the marker "\0ZBESIDE"
// and one letter for the file (j: -journal, w: -wal, s: -shm) followed by its bytes.
#include "catalogue/CardNameModel.h"
#include "catalogue/CardTable.h"
#include "catalogue/CatalogueDatabase.h"
#include "catalogue/KeysetRead.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>

namespace {
QTemporaryDir* folder = nullptr;
const QByteArray marker = QByteArrayLiteral("\0ZBESIDE");
// A file a journal may name as its super-journal: relative names are read from the folder,
// the working directory while an input runs.
const QString victimName = QStringLiteral("victim");
const QByteArray victimText = "no catalogue may delete this\n";

QString besideSuffix(char letter)
{
    switch (letter) {
    case 'j':
        return QStringLiteral("-journal");
    case 'w':
        return QStringLiteral("-wal");
    case 's':
        return QStringLiteral("-shm");
    default:
        return {};
    }
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool soundFile(const QString& path)
{
    sqlite3* db = nullptr;
    bool sound = false;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &check, nullptr) == SQLITE_OK &&
            sqlite3_step(check) == SQLITE_ROW)
            sound = qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok") == 0;
        sqlite3_finalize(check);
    }
    sqlite3_close(db);
    return sound;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    folder = new QTemporaryDir;
    if (!folder->isValid())
        abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // In the folder while it runs, so a relative name a journal holds is read from it.
    const QString before = QDir::currentPath();
    if (!QDir::setCurrent(folder->path()))
        abort();
    const auto back = qScopeGuard([&] { QDir::setCurrent(before); });
    const QDir dir(folder->path());
    for (const QString& name :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        QFile::remove(dir.filePath(name));
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    QMap<QString, QByteArray> files; // by suffix; the catalogue's is empty
    qsizetype at = input.indexOf(marker);
    files.insert(QString(), input.left(at < 0 ? input.size() : at));
    while (at >= 0) {
        const qsizetype start = at + marker.size() + 1;
        const qsizetype next = input.indexOf(marker, start);
        const QString suffix = start <= input.size() ? besideSuffix(input[at + marker.size()]) : QString();
        if (!suffix.isEmpty() && start <= input.size())
            files.insert(suffix, input.mid(start, next < 0 ? -1 : next - start));
        at = next;
    }
    const QString path = dir.filePath(catalogue::catalogueFileName);
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        QFile out(path + file.key());
        if (!out.open(QIODevice::WriteOnly) || out.write(file.value()) != file.value().size())
            abort();
    }
    {
        QFile victim(dir.filePath(victimName));
        if (!victim.open(QIODevice::WriteOnly) || victim.write(victimText) != victimText.size())
            abort();
    }

    bool opened = false;
    {
        catalogue::OpenError error;
        std::shared_ptr<catalogue::CatalogueDatabase> db = catalogue::CatalogueDatabase::open(path, &error);
        opened = db != nullptr;
        if (!db) {
            if (!error.failed())
                abort();
        } else {
            QString reason;
            catalogue::Keyset keys;
            catalogue::selectKeys(*db, catalogue::CardQuery{}, &keys, &reason);
            QVector<QVariant> row;
            for (int i = 0; i < keys.size() && i < 4; ++i)
                db->readRow(keys[i], &row, &reason);
            QVector<QVariant> names;
            db->readColumn(catalogue::column::P_NAME, keys, 0, int(std::min<qsizetype>(keys.size(), 16)),
                           catalogue::CardNameModel::maxNameLength, &names, &reason);
            catalogue::CardQuery stage;
            stage.filterColumn = catalogue::column::C_STAGE;
            stage.filterValue = QStringLiteral("Basic");
            catalogue::selectKeys(*db, stage, &keys, &reason);
            qint64 first = 0;
            bool found = false;
            db->selectFirstKey(stage, &first, &found, &reason);
        }
    }

    // Nothing but the catalogue's own files, and the file a journal may name, untouched.
    for (const QString& name :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (name != victimName && name != catalogue::catalogueFileName &&
            !(name.startsWith(catalogue::catalogueFileName) &&
              !besideSuffix(
                   name.mid(catalogue::catalogueFileName.size() + 1, 1).toLatin1().append('\0').at(0))
                   .isEmpty()))
            abort();
    }
    if (readAll(dir.filePath(victimName)) != victimText)
        abort();
    const QByteArray after = readAll(path);
    if (files.size() == 1) {
        // Nothing beside it: opened or not, the file as it was, and nothing made beside it.
        if (after != files.value(QString()) || dir.entryList(QDir::Files | QDir::Hidden).size() != 2)
            abort();
        return 0;
    }
    const bool journalGiven = files.contains(QStringLiteral("-journal"));
    const bool journalGone = journalGiven && !QFile::exists(path + QStringLiteral("-journal"));
    // A journal played back finishes an interrupted write: the file may change, and must be
    // sound. Refused without that, nothing the user had is changed.
    if (journalGone) {
        if (after != files.value(QString()) && !soundFile(path))
            abort();
    } else if (!opened && journalGiven) {
        if (after != files.value(QString()) ||
            readAll(path + QStringLiteral("-journal")) != files.value(QStringLiteral("-journal")))
            abort();
    }
    return 0;
}
