// SPDX-License-Identifier: MIT
// The catalogue open on any bytes: written to a file, opened through the engine adapter,
// then the keys of every card and of a selection, and a few rows and names read. Besides
// crashes, it stops when opening and reading changed the file or left a file beside it.
#include "catalogue/CardNameModel.h"
#include "catalogue/CardTable.h"
#include "catalogue/CatalogueDatabase.h"
#include "catalogue/KeysetRead.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {
QTemporaryDir* folder = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    folder = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = folder->filePath(catalogue::catalogueFileName);
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            abort();
        file.write(bytes);
    }
    {
        catalogue::OpenError error;
        std::shared_ptr<catalogue::CatalogueDatabase> db = catalogue::CatalogueDatabase::open(path, &error);
        if (!db) {
            if (!error.failed())
                abort();
        } else {
            QString reason;
            QVector<qint64> keys;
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.readAll() != bytes)
        abort();
    if (QDir(folder->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size() != 1)
        abort();
    return 0;
}
