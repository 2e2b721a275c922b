// SPDX-License-Identifier: MIT
#include "hostile_catalogue_generator.h"

#include "catalogue/CardTable.h"
#include "catalogue/CopyTable.h"
#include "catalogue/CatalogueSchema.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <random>

namespace hostile {
namespace {

// Stands for a collation or function another program had and this one lacks.
int foreignCollation(void*, int leftSize, const void* left, int rightSize, const void* right)
{
    const int common = std::min(leftSize, rightSize);
    const int order = memcmp(left, right, size_t(common));
    return order != 0 ? order : leftSize - rightSize;
}

void foreignFunction(sqlite3_context* context, int count, sqlite3_value** values)
{
    if (count > 0)
        sqlite3_result_value(context, values[0]);
    else
        sqlite3_result_int(context, 1);
}

QString cardInsert(const QString& values)
{
    return QStringLiteral("INSERT INTO tblPokemon_Info (P_NAME, C_STAGE, C_SET, Caught, C_COUNT, "
                          "Z_PICTURE, C_DESCRIPTION) VALUES %1;\n")
        .arg(values);
}

// Ordinary cards for a crafted table, so there is something to move through.
QString ordinaryCards()
{
    return cardInsert(QStringLiteral("('Bulbasaur', 'Basic', 'BASE', 1, 2, 'base1-44.png', 'A seed'),"
                                     "('Ivysaur', 'Stage 1', 'BASE', 0, NULL, 'base1-30.png', NULL),"
                                     "('Venusaur', 'Stage 2', 'JUNGLE', -1, 999, NULL, 'x'),"
                                     "('Bill', 'Trainer', 'FOSSIL', 0, 0, '', NULL)"));
}

// The card table with every column declared as type (and constraint text after it).
QString cardTable(const QString& type, const QString& extra = QString(),
                  const QString& tableName = catalogue::cardTableName)
{
    QStringList definitions{QStringLiteral("ID INTEGER PRIMARY KEY")};
    for (const QString& name : catalogue::cardColumns)
        definitions << name + u' ' + type;
    if (!extra.isEmpty())
        definitions << extra;
    return QStringLiteral("CREATE TABLE %1 (%2);\n").arg(tableName, definitions.join(u','));
}

QString standardTable() { return catalogue::cardTableSchema() + QStringLiteral(";\n"); }

// SQL for a text of n copies of piece.
QString repeated(const QString& piece, int n)
{
    return QStringLiteral("replace(printf('%.*c', %1, 'x'), 'x', '%2')")
        .arg(n)
        .arg(QString(piece).replace(u'\'', QStringLiteral("''")));
}

struct Random
{
    std::mt19937 engine;
    explicit Random(quint32 seed) : engine(seed) {}
    // Deterministic on every platform, unlike the standard distributions.
    quint32 below(quint32 n) { return n == 0 ? 0 : quint32(engine() % n); }
};

void add(QList<HostileCatalogue>* list, const QString& kind, const QString& detail, const QByteArray& bytes,
         const QString& expected = QString(), const QString& messageSays = QString())
{
    HostileCatalogue entry;
    entry.name = kind + u'-' + detail;
    entry.kind = kind;
    entry.bytes = bytes;
    entry.expected = expected;
    entry.messageSays = messageSays;
    list->append(entry);
}

// Four cards with card indexes and distinct counts, so a table may hold C_COUNT unique and
// an import can find each card.
QString numberedCards()
{
    return cardInsert(QStringLiteral("('Bulbasaur', 'Basic', 'BASE', 1, 1, NULL, NULL),"
                                     "('Ivysaur', 'Stage 1', 'BASE', 1, 2, NULL, NULL),"
                                     "('Venusaur', 'Stage 2', 'BASE', 1, 3, NULL, NULL),"
                                     "('Bill', 'Trainer', 'BASE', 1, 4, NULL, NULL)")) +
        QStringLiteral("UPDATE tblPokemon_Info SET C_CARD_INDEX = rowid;\n");
}

// The card table as the program makes it, with one column's definition replaced.
QString tableWith(const QString& column, const QString& definition)
{
    QString schema = standardTable();
    const QString plain = column == catalogue::column::C_COUNT ? QStringLiteral("C_COUNT INTEGER")
        : column == catalogue::column::Caught ? QStringLiteral("Caught INTEGER NOT NULL DEFAULT 0")
                                              : column + QStringLiteral(" TEXT");
    if (!schema.contains(plain))
        qFatal("hostile: no column %s", qPrintable(column));
    return schema.replace(plain, column + u' ' + definition);
}

// --- the b-tree, as far as sharedOverflowCatalogue() needs it ---

quint64 readVarint(const QByteArray& bytes, int at, int* length)
{
    quint64 value = 0;
    for (int i = 0; i < 9; ++i) {
        const quint8 byte = quint8(bytes[at + i]);
        if (i == 8) {
            *length = 9;
            return (value << 8) | byte;
        }
        value = (value << 7) | (byte & 0x7f);
        if (!(byte & 0x80)) {
            *length = i + 1;
            return value;
        }
    }
    return value;
}

int varintLength(quint64 value)
{
    int length = 1;
    while (length < 9 && value >= (quint64(1) << (7 * length)))
        ++length;
    return length;
}

// value in exactly length bytes (leading groups of zero where it is short), length < 9.
void writeVarint(QByteArray* bytes, int at, quint64 value, int length)
{
    for (int i = 0; i < length; ++i) {
        const int shift = 7 * (length - 1 - i);
        (*bytes)[at + i] = char(((value >> shift) & 0x7f) | (i < length - 1 ? 0x80 : 0));
    }
}

int bigEndian(const QByteArray& bytes, int at, int width)
{
    int value = 0;
    for (int i = 0; i < width; ++i)
        value = (value << 8) | quint8(bytes[at + i]);
    return value;
}

struct LeafCell
{
    int offset; // in the file
    qint64 rowid;
    quint64 payload;
    int headerLength; // the two varints
};

void collectCells(const QByteArray& file, int pageSize, int page, QList<LeafCell>* cells)
{
    const int base = (page - 1) * pageSize;
    const int header = base + (page == 1 ? 100 : 0);
    const int type = quint8(file[header]);
    const int count = bigEndian(file, header + 3, 2);
    if (type == 0x05) {
        for (int i = 0; i < count; ++i)
            collectCells(file, pageSize, bigEndian(file, base + bigEndian(file, header + 12 + 2 * i, 2), 4),
                         cells);
        collectCells(file, pageSize, bigEndian(file, header + 8, 4), cells);
    } else if (type == 0x0D) {
        for (int i = 0; i < count; ++i) {
            const int offset = base + bigEndian(file, header + 8 + 2 * i, 2);
            int a = 0;
            int b = 0;
            const quint64 payload = readVarint(file, offset, &a);
            const qint64 rowid = qint64(readVarint(file, offset + a, &b));
            cells->append({offset, rowid, payload, a + b});
        }
    } else {
        qFatal("hostile: page %d is not a table page", page);
    }
}

// Runs one query on a copy of the file held in memory; the first column of its first row.
QVariant queryBytes(const QByteArray& bytes, const char* sql)
{
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(sqlite3_uint64(bytes.size())));
    memcpy(copy, bytes.constData(), size_t(bytes.size()));
    if (sqlite3_deserialize(db, "main", copy, bytes.size(), bytes.size(),
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) != SQLITE_OK)
        qFatal("hostile: cannot read the crafted file back");
    sqlite3_stmt* statement = nullptr;
    QVariant value;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    else
        qFatal("hostile: %s: %s", sql, sqlite3_errmsg(db));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

void setBigEndian(QByteArray* bytes, int offset, int width, quint64 value)
{
    for (int i = width - 1; i >= 0 && offset + i < bytes->size(); --i, value >>= 8)
        (*bytes)[offset + i] = char(value & 0xFF);
}

sqlite3* createDatabase(const QString& path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK)
        qFatal("hostile: cannot make %s", qPrintable(path));
    return db;
}

} // namespace

QByteArray catalogueFromSql(const QString& sql)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(catalogue::catalogueFileName);
    sqlite3* db = createDatabase(path);
    sqlite3_create_collation(db, "ZELVIRO_FOREIGN", SQLITE_UTF8, nullptr, foreignCollation);
    sqlite3_create_function(db, "zelviro_foreign", -1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                            foreignFunction, nullptr, nullptr);
    char* error = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK)
        qFatal("hostile: %s in %s", error, qPrintable(sql.right(300)));
    sqlite3_close(db);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("hostile: cannot read %s", qPrintable(path));
    return file.readAll();
}

QByteArray sharedOverflowCatalogue(int nameBytes, int rows)
{
    // Rowids from 1000 on, so every rowid is a varint of two bytes and every cell the same size.
    constexpr int firstRowid = 1000;
    constexpr int pageSize = 4096;
    if (rows < 2 || firstRowid + rows > 16383)
        qFatal("hostile: %d rows", rows);
    const auto build = [&](int bigName, int smallName, int smallRows) {
        return catalogueFromSql(
            QStringLiteral("PRAGMA page_size=%1;\n").arg(pageSize) + standardTable() +
            QStringLiteral("BEGIN;\n"
                           "INSERT INTO tblPokemon_Info (ID, P_NAME, C_STAGE, C_SET, Caught) VALUES "
                           "(%1, printf('%.*c', %2, 'n'), 'Basic', 'BASE', 0);\n"
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %4) "
                           "INSERT INTO tblPokemon_Info (ID, P_NAME, C_STAGE, C_SET, Caught) "
                           "SELECT %1 + i, printf('%.*c', %3, 's'), 'Basic', 'BASE', 0 FROM n;\n"
                           "COMMIT;\n")
                .arg(firstRowid)
                .arg(bigName)
                .arg(smallName)
                .arg(smallRows));
    };
    const auto cellsOf = [&](const QByteArray& file) {
        QList<LeafCell> cells;
        collectCells(
            file, pageSize,
            queryBytes(file, "SELECT rootpage FROM sqlite_schema WHERE name = 'tblPokemon_Info'").toInt(),
            &cells);
        std::sort(cells.begin(), cells.end(),
                  [](const LeafCell& a, const LeafCell& b) { return a.rowid < b.rowid; });
        return cells;
    };
    // How much of a payload of p bytes a table leaf cell holds on its page.
    const auto local = [](quint64 p) {
        const quint64 usable = pageSize, most = usable - 35, least = (usable - 12) * 32 / 255 - 23;
        if (p <= most)
            return p;
        const quint64 k = least + (p - least) % (usable - 4);
        return k <= most ? k : least;
    };
    // A big cell: payload size, rowid, local part, overflow page number. A small row is
    // given a payload that makes its cell exactly as long, so the big cell fits in its place.
    const auto smallPayloadFor = [&](quint64 big) { return varintLength(big) + 2 + local(big) + 4 - 2 - 2; };

    constexpr int probeName = 200;
    const QList<LeafCell> probe = cellsOf(build(nameBytes, probeName, 1));
    quint64 big = probe[0].payload;
    int grow = 0;
    while (smallPayloadFor(big + grow) > pageSize - 35)
        ++grow;
    nameBytes += grow;
    big += grow;
    const int smallName = probeName + int(smallPayloadFor(big) - probe[1].payload);

    QByteArray file = build(nameBytes, smallName, rows - 1);
    const QList<LeafCell> cells = cellsOf(file);
    if (cells.size() != rows || cells[0].rowid != firstRowid || cells[0].payload != big)
        qFatal("hostile: the shared-overflow file came out otherwise than planned");
    const int cellSize = cells[0].headerLength + int(local(big)) + 4;
    const QByteArray bigCell = file.mid(cells[0].offset, cellSize);
    for (int i = 1; i < cells.size(); ++i) {
        if (cells[i].headerLength + int(cells[i].payload) != cellSize)
            qFatal("hostile: cell %d is %d bytes, not %d", i, cells[i].headerLength + int(cells[i].payload),
                   cellSize);
        file.replace(cells[i].offset, cellSize, bigCell);
        writeVarint(&file, cells[i].offset + varintLength(big), quint64(cells[i].rowid), 2);
    }
    const QString check =
        queryBytes(file,
                   "SELECT count(*) || ' ' || min(length(P_NAME)) || ' ' || max(length(P_NAME)) FROM "
                   "tblPokemon_Info")
            .toString();
    if (check != QStringLiteral("%1 %2 %2").arg(rows).arg(nameBytes))
        qFatal("hostile: the shared-overflow file reads %s", qPrintable(check));
    return file;
}

HostileCatalogue walCatalogue(const QString& name, bool withIndex)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(catalogue::catalogueFileName);
    sqlite3* db = createDatabase(path);
    const QString sql =
        QStringLiteral("PRAGMA journal_mode=WAL;") + standardTable() + ordinaryCards() +
        QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE);") +
        cardInsert(
            QStringLiteral("('%1', 'Basic', 'BASE', 1, 7, NULL, NULL)").arg(QLatin1String(loggedCardName)));
    char* error = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK)
        qFatal("hostile: %s", error);
    // Taken while the writer is still there, as a kill would leave them.
    const auto read = [&](const QString& suffix) {
        QFile file(path + suffix);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("hostile: no %s", qPrintable(path + suffix));
        return file.readAll();
    };
    HostileCatalogue entry;
    entry.name = QStringLiteral("crafted-") + name;
    entry.kind = QStringLiteral("crafted");
    entry.bytes = read(QString());
    entry.expected = QStringLiteral("window");
    entry.beside.insert(QStringLiteral("-wal"), read(QStringLiteral("-wal")));
    if (withIndex)
        entry.beside.insert(QStringLiteral("-shm"), read(QStringLiteral("-shm")));
    sqlite3_close(db);
    if (entry.beside.value(QStringLiteral("-wal")).isEmpty())
        qFatal("hostile: the log holds nothing");
    return entry;
}

HostileCatalogue unfoldableLogCatalogue()
{
    HostileCatalogue entry = walCatalogue(QStringLiteral("wal-commit-claims-1e9-pages"), false);
    QByteArray& log = entry.beside[QStringLiteral("-wal")];
    // The log's header: magic, version, page size, checkpoint, two salts, its checksum.
    const bool bigEndianSums = (quint32(bigEndian(log, 0, 4)) & 1) != 0;
    const int pageSize = bigEndian(log, 8, 4);
    const int frameSize = 24 + pageSize;
    const auto word = [&](int at) {
        const quint32 b0 = quint8(log[at]), b1 = quint8(log[at + 1]), b2 = quint8(log[at + 2]),
                      b3 = quint8(log[at + 3]);
        return bigEndianSums ? (b0 << 24 | b1 << 16 | b2 << 8 | b3) : (b3 << 24 | b2 << 16 | b1 << 8 | b0);
    };
    int lastCommit = -1;
    for (int at = 32; at + frameSize <= log.size(); at += frameSize) {
        if (bigEndian(log, at + 4, 4) != 0)
            lastCommit = at;
    }
    if (lastCommit < 0)
        qFatal("hostile: the log has no commit frame");
    setBigEndian(&log, lastCommit + 4, 4, 1'000'000'000);
    // Every frame's checksum runs on from the one before, the first from the header's.
    quint32 s0 = quint32(bigEndian(log, 24, 4));
    quint32 s1 = quint32(bigEndian(log, 28, 4));
    for (int at = 32; at + frameSize <= log.size(); at += frameSize) {
        const auto sum = [&](int from, int bytes) {
            for (int i = from; i < from + bytes; i += 8) {
                s0 += word(i) + s1;
                s1 += word(i + 4) + s0;
            }
        };
        sum(at, 8);
        sum(at + 24, pageSize);
        setBigEndian(&log, at + 16, 4, s0);
        setBigEndian(&log, at + 20, 4, s1);
    }
    entry.expected = QStringLiteral("window");
    entry.messageSays = QStringLiteral("cannot be folded");
    entry.besideKept = true;
    entry.mayChange = QStringList{QStringLiteral("-shm")};
    return entry;
}

HostileCatalogue interruptedWriteCatalogue(const QString& name, int descriptionBytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(catalogue::catalogueFileName);
    sqlite3* db = createDatabase(path);
    // Pages of 1024 bytes and a cache of two, so the write spills changed pages into the
    // file before it commits, as a long write does: the journal is then the only copy of
    // what the file held.
    const auto run = [&](const QString& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK)
            qFatal("hostile: %s", error);
    };
    // Taken while the writer is still inside its transaction, as a kill would leave them.
    const auto read = [&](const QString& suffix) {
        QFile file(path + suffix);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("hostile: no %s", qPrintable(path + suffix));
        return file.readAll();
    };
    run(QStringLiteral("PRAGMA page_size=1024;") + standardTable() + ordinaryCards() +
        QStringLiteral("UPDATE tblPokemon_Info SET C_DESCRIPTION = printf('%.*c', %1, 'd');")
            .arg(descriptionBytes));
    const QByteArray before = read(QString());
    run(QStringLiteral("PRAGMA cache_size=2; BEGIN IMMEDIATE;"
                       "UPDATE tblPokemon_Info SET P_NAME = 'Overwritten', C_DESCRIPTION = "
                       "printf('%.*c', %1, 'e'), C_COUNT = 77;")
            .arg(descriptionBytes));
    HostileCatalogue entry;
    entry.name = QStringLiteral("journal-") + name;
    entry.kind = QStringLiteral("journal");
    entry.bytes = read(QString());
    entry.expected = QStringLiteral("window");
    entry.beside.insert(QStringLiteral("-journal"), read(QStringLiteral("-journal")));
    sqlite3_close(db);
    const QByteArray& journal = entry.beside[QStringLiteral("-journal")];
    if (journal.size() < 512 || quint8(journal[0]) != 0xd9)
        qFatal("hostile: the journal holds nothing");
    // The file alone is mid-write: only the journal holds what it held before.
    if (entry.bytes == before)
        qFatal("hostile: the write spilled nothing into the file");
    return entry;
}

static QByteArray smallPicture()
{
    // A 2 x 2 PNG, red.
    return QByteArray::fromHex(
        "89504e470d0a1a0a0000000d4948445200000002000000020802000000fdd49a7300000010494441"
        "54789c6338636c0c440c100a0023ea04c9d91e1c470000000049454e44ae426082");
}

HostileCatalogue storedBadCountsCatalogue()
{
    HostileCatalogue entry;
    entry.name = QStringLiteral("crafted-stored-bad-counts");
    entry.kind = QStringLiteral("crafted");
    QString cards;
    for (const StoredBadCount& card : kStoredBadCounts)
        cards += QStringLiteral("('%1', 'Basic', '%2', '%3', 1, %4, %5),")
                     .arg(QLatin1String(card.name), QLatin1String(card.set), QLatin1String(card.number),
                          QLatin1String(card.stored),
                          card.picture ? QStringLiteral("'") + kStoredCountPicturePrefix +
                                  QLatin1String(card.name) + QStringLiteral(".png'")
                                       : QStringLiteral("NULL"));
    cards.chop(1);
    entry.bytes = catalogueFromSql(standardTable() +
                                   QStringLiteral("INSERT INTO tblPokemon_Info (P_NAME, C_STAGE, C_SET, "
                                                  "C_CARD_INDEX, Caught, C_COUNT, Z_PICTURE) VALUES %1;")
                                       .arg(cards));
    // The pictures lie beside the catalogue, named after it.
    for (const StoredBadCount& card : kStoredBadCounts) {
        if (card.picture)
            entry.beside.insert(QStringLiteral("-") + QLatin1String(card.name) + QStringLiteral(".png"),
                                smallPicture());
    }
    entry.expected = QStringLiteral("window");
    entry.messageSays = QStringLiteral("Only Valid Numbers are allowed here!");
    entry.besideKept = true;
    return entry;
}

void appendSuperJournal(QByteArray* journal, const QByteArray& superJournal)
{
    // The last record of a journal of a transaction over attached databases: the lock
    // page's number, the super-journal's name, its length and byte sum, the magic.
    QByteArray record(4, '\0');
    record += superJournal;
    quint32 sum = 0;
    for (char c : superJournal)
        sum += quint32(qint32(qint8(c)));
    const auto append32 = [&](quint32 value) {
        for (int shift = 24; shift >= 0; shift -= 8)
            record += char((value >> shift) & 0xff);
    };
    append32(quint32(superJournal.size()));
    append32(sum);
    record += QByteArray::fromHex("d9d505f920a163d7");
    journal->append(record);
}

QByteArray baseCatalogue()
{
    return catalogueFromSql(
        QStringLiteral("PRAGMA page_size=1024;\n") + standardTable() + QStringLiteral("BEGIN;\n") +
        cardInsert(QStringLiteral(
            "('Bulbasaur', 'Basic', 'BASE', 1, 2, 'base1-44.png', 'A strange seed was planted on its back at "
            "birth.'),"
            "('Ivysaur', 'Stage 1', 'BASE', 0, NULL, 'base1-30.png', 'When the bulb on its back grows "
            "large...'),"
            "('Venusaur', 'Stage 2', 'BASE', 1, 1, 'base1-15.png', 'The plant blooms when it is absorbing "
            "solar energy.'),"
            "('Bill', 'Trainer', 'BASE', 0, NULL, 'base1-91.png', NULL),"
            "('Double Colorless Energy', 'Other', 'BASE', 1, 4, 'base1-96.png', NULL),"
            "('Pikachu', 'Basic', 'JUNGLE', 1, 3, 'jungle-60.png', 'It keeps its tail raised to monitor its "
            "surroundings.'),"
            "('Raichu', 'Stage 1', 'FOSSIL', 0, NULL, 'fossil-29.png', 'Its long tail serves as a ground.'),"
            "('Mewtwo', 'Basic', 'FOSSIL', 1, 999, 'C:\\Cards\\base1-10.jpg', 'It was created by a "
            "scientist.')")) +
        cardInsert(QStringLiteral("('Mew', 'Basic', 'JUNGLE', 0, NULL, 'pictures\\Mew.JPG', %1)")
                       .arg(repeated(QStringLiteral("So rare that it is still said to be a mirage. "), 70))) +
        QStringLiteral("COMMIT;\n"));
}

QList<HostileCatalogue> hostileCatalogues(quint32 seed)
{
    QList<HostileCatalogue> list;
    const QByteArray base = baseCatalogue();
    const int size = int(base.size());
    const int pageSize = 1024;
    const int pages = size / pageSize;
    Random random(seed);

    // Single and multiple bit flips anywhere in the file.
    for (int i = 0; i < 120; ++i) {
        QByteArray bytes = base;
        const int flips = i < 60 ? 1 : (i < 90 ? 2 : 8);
        QStringList where;
        for (int f = 0; f < flips; ++f) {
            const int offset = int(random.below(quint32(size)));
            const int bit = int(random.below(8));
            bytes[offset] = char(bytes[offset] ^ (1 << bit));
            where << QStringLiteral("%1.%2").arg(offset).arg(bit);
        }
        add(&list, QStringLiteral("bitflip"), where.join(u'_'), bytes);
    }
    // Runs of bytes overwritten with values that mean something to a parser.
    const char fills[] = {'\x00', '\xFF', '\x7F', '\x80', '\x01'};
    for (int i = 0; i < 40; ++i) {
        QByteArray bytes = base;
        const int offset = int(random.below(quint32(size)));
        const int length = 1 + int(random.below(i < 30 ? 4 : 64));
        const char fill = fills[random.below(sizeof fills)];
        for (int k = offset; k < std::min(size, offset + length); ++k)
            bytes[k] = fill;
        add(&list, QStringLiteral("overwrite"),
            QStringLiteral("%1+%2x%3").arg(offset).arg(length).arg(quint8(fill), 2, 16, QLatin1Char('0')),
            bytes);
    }
    // Truncations: inside the header, at page edges, anywhere; and a file that grew.
    QList<int> cuts = {
        0, 1, 15, 16, 99, 100, 101, 511, pageSize - 1, pageSize, pageSize + 1, size - 1, size - pageSize};
    for (int p = 2; p < pages; ++p)
        cuts << p * pageSize;
    for (int i = 0; i < 10; ++i)
        cuts << int(random.below(quint32(size)));
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    for (int cut : cuts)
        add(&list, QStringLiteral("truncate"), QString::number(cut), base.left(cut),
            cut < 100 ? QStringLiteral("message") : QString());
    add(&list, QStringLiteral("extend"), QStringLiteral("garbage"), base + QByteArray(777, '\xA5'));
    add(&list, QStringLiteral("extend"), QStringLiteral("pages"), base + QByteArray(4 * pageSize, '\0'));

    // Fields of the file header, each set to values at and beyond its edges.
    struct Field
    {
        const char* name;
        int offset;
        int width;
        QList<quint64> values;
    };
    const QList<Field> fields = {
        {"magic", 0, 1, {'s', 0}},
        {"pagesize", 16, 2, {0, 1, 511, 513, 2048, 32768, 65535}},
        {"writeversion", 18, 1, {0, 2, 3, 255}},
        {"readversion", 19, 1, {0, 2, 3, 255}},
        {"reserved", 20, 1, {1, 32, 255}},
        {"maxfraction", 21, 1, {0, 255}},
        {"minfraction", 22, 1, {0, 255}},
        {"leaffraction", 23, 1, {0, 255}},
        {"changecounter", 24, 4, {0, 0xFFFFFFFF}},
        {"pagecount", 28, 4, {0, 1, 2, 0x7FFFFFFF, 0xFFFFFFFF}},
        {"freelisttrunk", 32, 4, {1, 2, 0xFFFFFFFF}},
        {"freelistcount", 36, 4, {1, 0xFFFFFFFF}},
        {"schemacookie", 40, 4, {0, 0xFFFFFFFF}},
        {"schemaformat", 44, 4, {0, 5, 0xFFFFFFFF}},
        {"cachesize", 48, 4, {0x80000000, 0xFFFFFFFF}},
        {"autovacuumroot", 52, 4, {1, 0xFFFFFFFF}},
        {"encoding", 56, 4, {0, 2, 3, 4, 0xFFFFFFFF}},
        {"userversion", 60, 4, {0xFFFFFFFF}},
        {"incrementalvacuum", 64, 4, {1, 0xFFFFFFFF}},
        {"applicationid", 68, 4, {0x5A454C56}},
        {"reservedzeros", 72, 1, {0xFF}},
        {"validfor", 92, 4, {0, 0xFFFFFFFF}},
        {"sqliteversion", 96, 4, {0, 0xFFFFFFFF}},
    };
    for (const Field& field : fields) {
        for (quint64 value : field.values) {
            QByteArray bytes = base;
            setBigEndian(&bytes, field.offset, field.width, value);
            if (bytes == base)
                continue;
            add(&list, QStringLiteral("header"),
                QStringLiteral("%1=%2").arg(QLatin1String(field.name)).arg(value), bytes,
                field.offset == 0 ? QStringLiteral("message") : QString());
        }
    }
    // The b-tree page headers: page type, first freeblock, cell count, cell content start,
    // right-most pointer, and the first cell pointer.
    for (int p = 0; p < pages; ++p) {
        const int header = p == 0 ? 100 : p * pageSize;
        struct PageField
        {
            const char* name;
            int offset;
            int width;
            quint64 value;
        };
        const PageField pageFields[] = {
            {"type", 0, 1, quint64(random.below(2) ? 0x00 : 0x0A)},
            {"freeblock", 1, 2, 0xFFFF},
            {"cells", 3, 2, 0xFFFF},
            {"cellsZero", 3, 2, 0},
            {"content", 5, 2, 0x0001},
            {"rightmost", 8, 4, quint64(p + 1)},
            {"cellpointer", 8, 2, 0xFFFF},
        };
        for (const PageField& field : pageFields) {
            QByteArray bytes = base;
            setBigEndian(&bytes, header + field.offset, field.width, field.value);
            if (bytes == base)
                continue;
            add(&list, QStringLiteral("page"),
                QStringLiteral("%1.%2=%3").arg(p + 1).arg(QLatin1String(field.name)).arg(field.value), bytes);
        }
    }

    // Crafted files: well-formed SQLite with contents meant to trip the program.
    const QString cards = ordinaryCards();
    const QString window = QStringLiteral("window");
    const QString message = QStringLiteral("message");
    struct Crafted
    {
        const char* name;
        QString expected;
        QString sql;
    };
    const QList<Crafted> crafted = {
        {"view-beside-card-table", window,
         standardTable() + cards +
             QStringLiteral("CREATE VIEW v AS SELECT zelviro_foreign(P_NAME) FROM tblPokemon_Info;")},
        {"triggers", window,
         standardTable() + cards +
             QStringLiteral(
                 "CREATE TABLE log(x);"
                 "CREATE TRIGGER t_update AFTER UPDATE ON tblPokemon_Info BEGIN INSERT INTO log VALUES (1); "
                 "END;"
                 "CREATE TRIGGER t_insert BEFORE INSERT ON tblPokemon_Info BEGIN SELECT zelviro_foreign(); "
                 "END;"
                 "CREATE TRIGGER t_delete AFTER DELETE ON tblPokemon_Info BEGIN DELETE FROM log; END;")},
        {"columns-blob", window,
         cardTable(QStringLiteral("BLOB")) + cards +
             cardInsert(QStringLiteral(
                 "(x'00ff00', x'01', x'02', x'01', x'03e8', x'', x'fffe'),"
                 "(CAST(x'c328a0a1' AS TEXT), 'Basic', 'BASE', 'yes', 'lots', '/dev/zero', CAST(x'41004200' "
                 "AS TEXT)),"
                 "('Huge count', 'Basic', 'BASE', 1, 1e308, '.', NULL),"
                 "('Least count', 'Stage 1', 'BASE', 1, -9223372036854775808, '/', NULL),"
                 "('Fraction', 'Stage 2', 'BASE', 1, 3.75, '../../../../../../etc/passwd', NULL),"
                 "('Grouped', 'Basic', 'JUNGLE', 1, '1,000', '/proc/self/mem', NULL),"
                 "('Radix', 'Basic', 'FOSSIL', 1, '&H3E8', 'C:\\..\\..\\..\\x.png', NULL),"
                 "('Negative', 'Trainer', 'BASE', 1, -1, '/dev/stdin', NULL),"
                 "('Infinite', 'Other', 'BASE', 1e999, '1e999', '\\\\server\\share\\x.png', NULL)"))},
        {"columns-real", window, cardTable(QStringLiteral("REAL")) + cards},
        {"columns-untyped-constraints", window,
         cardTable(QString(), QStringLiteral("UNIQUE (P_NAME, C_SET)")) + cards},
        {"without-rowid", message,
         QStringLiteral("CREATE TABLE tblPokemon_Info (%1 TEXT PRIMARY KEY, %2) WITHOUT ROWID;")
                 .arg(catalogue::cardColumns.first(),
                      QStringList(catalogue::cardColumns.mid(1)).join(QStringLiteral(" TEXT,")) +
                          QStringLiteral(" TEXT")) +
             cards},
        {"extreme-rowids", window,
         standardTable() +
             QStringLiteral("INSERT INTO tblPokemon_Info (ID, P_NAME, C_STAGE, C_SET) VALUES "
                            "(-9223372036854775808, 'Least', 'Basic', 'BASE'), (0, 'Zero', 'Basic', 'BASE'),"
                            "(9223372036854775807, 'Most', 'Basic', 'BASE');")},
        {"empty-table", window, standardTable()},
        {"missing-columns", message,
         QStringLiteral("CREATE TABLE tblPokemon_Info (P_NAME TEXT, C_STAGE TEXT);")},
        {"no-card-table", message, QStringLiteral("CREATE TABLE other (x);")},
        {"empty-schema", message, QStringLiteral("PRAGMA user_version=1;")},
        {"card-table-name-case", window,
         cardTable(QStringLiteral("TEXT"), {}, QStringLiteral("TBLPOKEMON_INFO")) + cards},
        {"many-columns", window,
         [] {
             QStringList extra;
             for (int i = 0; i < 1500; ++i)
                 extra << QStringLiteral("X%1 TEXT DEFAULT 'extra'").arg(i);
             return cardTable(QStringLiteral("TEXT"), extra.join(u','));
         }() +
             cards},
        {"odd-column-names", window,
         cardTable(QStringLiteral("TEXT"),
                   QStringLiteral("\"a\"\"b\" TEXT, [x y] TEXT, `z` TEXT, \"with space\" TEXT, "
                                  "\"Größe\" TEXT, \"\" TEXT, \"'; DROP TABLE x; --\" TEXT")) +
             cards},
        // enormous-description and enormous-word once stalled the window laying out
        // megabytes in a label and a text area, and enormous-picture-path in trying every
        // trailing part of the path; they stay here as regressions.
        {"enormous-name", window,
         standardTable() + cards +
             cardInsert(QStringLiteral("(%1, 'Basic', 'BASE', 1, 1, NULL, NULL)")
                            .arg(repeated(QStringLiteral("Bulbasaur "), 1'000'000)))},
        {"enormous-description", window,
         standardTable() + cards +
             cardInsert(QStringLiteral("('Long', 'Basic', 'BASE', 0, NULL, NULL, %1)")
                            .arg(repeated(QStringLiteral("A seed. "), 1'000'000))) +
             QStringLiteral("UPDATE tblPokemon_Info SET C_POWER = C_DESCRIPTION, C_ATTACK = C_DESCRIPTION "
                            "WHERE P_NAME = 'Long';")},
        {"enormous-lines", window,
         standardTable() + cards +
             QStringLiteral(
                 "UPDATE tblPokemon_Info SET P_NAME = replace(printf('%.*c', 400000, 'x'), 'x', "
                 "'a' || char(10)), C_HITPOINTS = replace(printf('%.*c', 400000, 'x'), 'x', "
                 "'9' || char(10)), C_ATTACK = replace(printf('%.*c', 400000, 'x'), 'x', char(10)) "
                 "WHERE rowid = 2;")},
        {"enormous-word", window,
         standardTable() + cards +
             QStringLiteral("UPDATE tblPokemon_Info SET P_TYPE = printf('%.*c', 8000000, 'W'), "
                            "C_DESCRIPTION = printf('%.*c', 8000000, 'W') WHERE rowid = 1;")},
        {"enormous-picture-path", window,
         standardTable() + cards +
             QStringLiteral(
                 "UPDATE tblPokemon_Info SET Z_PICTURE = %1 WHERE rowid = 1;"
                 "UPDATE tblPokemon_Info SET Z_PICTURE = %2 WHERE rowid = 2;"
                 "UPDATE tblPokemon_Info SET Z_PICTURE = %3 WHERE rowid = 3;"
                 "UPDATE tblPokemon_Info SET Z_PICTURE = printf('%.*c', 4000000, 'p') WHERE rowid = 4;")
                 .arg(repeated(QStringLiteral("a\\"), 2'000'000), repeated(QStringLiteral("/"), 4'000'000),
                      repeated(QStringLiteral("../"), 1'000'000))},
        {"enormous-count", window,
         standardTable() + cards +
             QStringLiteral("UPDATE tblPokemon_Info SET C_COUNT = printf('%.*c', 4000000, '9'), "
                            "Caught = printf('%.*c', 4000000, '1') WHERE rowid = 1;"
                            "UPDATE tblPokemon_Info SET C_COUNT = '1' || %1 WHERE rowid = 2;")
                 .arg(repeated(QStringLiteral(",000"), 1'000'000))},
        {"enormous-stage", window,
         standardTable() + cards +
             QStringLiteral("UPDATE tblPokemon_Info SET C_STAGE = printf('%.*c', 8000000, 'B'), "
                            "C_SET = printf('%.*c', 8000000, 'S') WHERE rowid = 1;")},
        {"enormous-blob-caught", window,
         standardTable() + cards +
             QStringLiteral("UPDATE tblPokemon_Info SET Caught = zeroblob(8000000), "
                            "C_COUNT = zeroblob(8000000) WHERE rowid = 1;")},
        {"many-rows", window,
         standardTable() +
             QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                            "INSERT INTO tblPokemon_Info (P_NAME, C_STAGE, C_SET, Caught) "
                            "SELECT 'Card ' || i, 'Basic', 'BASE', i % 2 FROM n;")},
        {"missing-collation-column", {}, cardTable(QStringLiteral("TEXT COLLATE ZELVIRO_FOREIGN")) + cards},
        {"missing-collation-index",
         {},
         standardTable() + cards +
             QStringLiteral(
                 "CREATE INDEX foreign_stage ON tblPokemon_Info (C_STAGE COLLATE ZELVIRO_FOREIGN);"
                 "CREATE INDEX foreign_name ON tblPokemon_Info (P_NAME COLLATE ZELVIRO_FOREIGN, C_SET);")},
        {"missing-collation-view",
         {},
         standardTable() + cards +
             QStringLiteral("CREATE VIEW sorted AS SELECT * FROM tblPokemon_Info ORDER BY P_NAME COLLATE "
                            "ZELVIRO_FOREIGN;")},
        {"missing-function-index",
         {},
         standardTable() + cards +
             QStringLiteral("CREATE INDEX foreign_set ON tblPokemon_Info (zelviro_foreign(C_SET));")},
        {"missing-function-partial-index",
         {},
         standardTable() + cards +
             QStringLiteral("CREATE INDEX foreign_partial ON tblPokemon_Info (C_STAGE) WHERE "
                            "zelviro_foreign(C_STAGE);")},
        {"missing-function-generated",
         {},
         cardTable(QStringLiteral("TEXT"), QStringLiteral("G TEXT AS (zelviro_foreign(P_NAME))")) + cards},
        {"missing-function-generated-stored",
         {},
         cardTable(QStringLiteral("TEXT"), QStringLiteral("G TEXT AS (zelviro_foreign(P_NAME)) STORED")) +
             cards},
        {"missing-function-check",
         {},
         cardTable(QStringLiteral("TEXT"), QStringLiteral("CHECK (zelviro_foreign(P_NAME) IS NOT NULL)")) +
             cards},
        {"wal-mode", window, QStringLiteral("PRAGMA journal_mode=WAL;") + standardTable() + cards},
        {"utf16le", window, QStringLiteral("PRAGMA encoding='UTF-16le';") + standardTable() + cards},
        {"utf16be", window, QStringLiteral("PRAGMA encoding='UTF-16be';") + standardTable() + cards},
        {"page-size-65536", window, QStringLiteral("PRAGMA page_size=65536;") + standardTable() + cards},
        {"page-size-512", window, QStringLiteral("PRAGMA page_size=512;") + standardTable() + cards},
        {"incremental-vacuum", window,
         QStringLiteral("PRAGMA auto_vacuum=INCREMENTAL;") + standardTable() + cards},
        {"freelist", window,
         QStringLiteral("PRAGMA page_size=1024;") + standardTable() + cards +
             QStringLiteral(
                 "CREATE TABLE filler AS SELECT printf('%.*c', 100000, 'f') AS x; DROP TABLE filler;")},
        {"schema-bogus-sql",
         {},
         standardTable() + cards +
             QStringLiteral("PRAGMA writable_schema=ON;"
                            "UPDATE sqlite_schema SET sql = 'CREATE TABLE tblPokemon_Info(' WHERE name = "
                            "'tblPokemon_Info';")},
        {"schema-other-sql",
         {},
         standardTable() + cards +
             QStringLiteral(
                 "PRAGMA writable_schema=ON;"
                 "UPDATE sqlite_schema SET sql = 'CREATE TABLE tblPokemon_Info(P_NAME INTEGER PRIMARY KEY)' "
                 "WHERE name = 'tblPokemon_Info';")},
        {"schema-rootpage-zero",
         {},
         standardTable() + cards +
             QStringLiteral("PRAGMA writable_schema=ON;"
                            "UPDATE sqlite_schema SET rootpage = 0 WHERE name = 'tblPokemon_Info';")},
        {"schema-rootpage-beyond",
         {},
         standardTable() + cards +
             QStringLiteral("PRAGMA writable_schema=ON;"
                            "UPDATE sqlite_schema SET rootpage = 99999 WHERE name = 'tblPokemon_Info';")},
        {"schema-rootpage-index",
         {},
         standardTable() + cards +
             QStringLiteral("PRAGMA writable_schema=ON;"
                            "UPDATE sqlite_schema SET rootpage = (SELECT rootpage FROM sqlite_schema WHERE "
                            "name = 'idx_card_set') WHERE name = 'tblPokemon_Info';")},
        {"schema-rootpage-one",
         {},
         standardTable() + cards +
             QStringLiteral("PRAGMA writable_schema=ON;"
                            "UPDATE sqlite_schema SET rootpage = 1 WHERE name = 'tblPokemon_Info';")},
        {"schema-duplicate-table",
         {},
         standardTable() + cards +
             QStringLiteral(
                 "PRAGMA writable_schema=ON;"
                 "INSERT INTO sqlite_schema SELECT * FROM sqlite_schema WHERE name = 'tblPokemon_Info';")},
        {"schema-trigger-as-table",
         {},
         standardTable() + cards +
             QStringLiteral("PRAGMA writable_schema=ON;"
                            "INSERT INTO sqlite_schema VALUES ('trigger', 'evil', 'tblPokemon_Info', 0, "
                            "'CREATE TRIGGER evil AFTER UPDATE ON tblPokemon_Info BEGIN SELECT "
                            "zelviro_foreign(); END');")},
        {"schema-garbage-row",
         {},
         standardTable() + cards +
             QStringLiteral(
                 "PRAGMA writable_schema=ON;"
                 "INSERT INTO sqlite_schema VALUES ('table', 'x', 'x', 2, 'DROP TABLE tblPokemon_Info');")},
    };
    for (const Crafted& entry : crafted)
        add(&list, QStringLiteral("crafted"), QLatin1String(entry.name), catalogueFromSql(entry.sql),
            entry.expected);

    // Tables that would make our own write do more than write: delete other cards through a
    // conflict rule, or build gigabytes in an expression. Refused at open, naming what.
    const QString bomb =
        QStringLiteral("printf('%.*c', CASE WHEN C_COUNT + 0 BETWEEN 100 AND 998 THEN 1000000000 "
                       "ELSE 1 END, 'x')");
    struct Refused
    {
        const char* name;
        QString expected;
        QString says;
        QString sql;
    };
    const QString columns = QStringList(catalogue::cardColumns).join(u',');
    const QList<Refused> refused = {
        // A card table that stores nothing of its own: refused, whatever module it is of.
        {"view-named-card-table", message, QStringLiteral("is a view"),
         cardTable(QStringLiteral("TEXT"), {}, QStringLiteral("cards")) +
             QStringLiteral("CREATE VIEW tblPokemon_Info AS SELECT * FROM cards;")},
        {"virtual-table", message, QStringLiteral("is a virtual table (module fts5)"),
         QStringLiteral("CREATE VIRTUAL TABLE tblPokemon_Info USING fts5(%1);").arg(columns) +
             QStringLiteral("INSERT INTO tblPokemon_Info (P_NAME, C_STAGE, C_SET) VALUES ('Bulbasaur', "
                            "'Basic', 'BASE');")},
        // Over the real rows (external content): a write goes into the index only.
        {"virtual-table-fts5-external-content", message, QStringLiteral("is a virtual table (module fts5)"),
         cardTable(QStringLiteral("TEXT"), {}, QStringLiteral("cards")) +
             ordinaryCards().replace(QStringLiteral("tblPokemon_Info"), QStringLiteral("cards")) +
             QStringLiteral("CREATE VIRTUAL TABLE tblPokemon_Info USING fts5(%1, content='cards', "
                            "content_rowid='ID');"
                            "INSERT INTO tblPokemon_Info(tblPokemon_Info) VALUES ('rebuild');")
                 .arg(columns)},
        {"virtual-table-fts4-external-content", message, QStringLiteral("is a virtual table (module fts4)"),
         cardTable(QStringLiteral("TEXT"), {}, QStringLiteral("cards")) +
             ordinaryCards().replace(QStringLiteral("tblPokemon_Info"), QStringLiteral("cards")) +
             QStringLiteral("CREATE VIRTUAL TABLE tblPokemon_Info USING fts4(%1, content='cards');"
                            "INSERT INTO tblPokemon_Info(tblPokemon_Info) VALUES ('rebuild');")
                 .arg(columns)},
        // A module this program does not have: refused by its words, never looked up.
        {"virtual-table-unknown-module", message,
         QStringLiteral("is a virtual table (module zelviro_nothing)"),
         QStringLiteral("PRAGMA writable_schema=ON; INSERT INTO sqlite_schema VALUES ('table', "
                        "'tblPokemon_Info', 'tblPokemon_Info', 0, 'CREATE VIRTUAL TABLE tblPokemon_Info "
                        "USING zelviro_nothing(P_NAME)');")},
        {"conflict-replace-unique-count", message, QStringLiteral("ON CONFLICT REPLACE"),
         cardTable(QStringLiteral("TEXT"), QStringLiteral("UNIQUE (C_COUNT) ON CONFLICT REPLACE")) +
             numberedCards()},
        {"conflict-replace-column", message, QStringLiteral("ON CONFLICT REPLACE"),
         tableWith(QStringLiteral("C_COUNT"),
                   QStringLiteral("INTEGER UNIQUE on /* a comment */ Conflict -- and another\n replace")) +
             numberedCards()},
        {"conflict-replace-not-null", message, QStringLiteral("ON CONFLICT REPLACE"),
         tableWith(QStringLiteral("C_COUNT"),
                   QStringLiteral("INTEGER NOT NULL ON CONFLICT REPLACE DEFAULT 5")) +
             numberedCards()},
        {"conflict-replace-primary-key", message, QStringLiteral("ON CONFLICT REPLACE"),
         standardTable().replace(QStringLiteral("ID INTEGER PRIMARY KEY"),
                                 QStringLiteral("ID INTEGER PRIMARY KEY ON CONFLICT REPLACE")) +
             numberedCards()},
        // Only the words, where they are no rule: a string, a quoted name, a comment.
        {"conflict-replace-words-only",
         window,
         {},
         tableWith(QStringLiteral("P_TYPE"),
                   QStringLiteral("TEXT DEFAULT 'ON CONFLICT REPLACE' /* ON CONFLICT "
                                  "REPLACE */, \"on conflict replace\" TEXT")) +
             numberedCards()},
        {"conflict-ignore-unique-count",
         window,
         {},
         cardTable(QStringLiteral("TEXT"), QStringLiteral("UNIQUE (C_COUNT) ON CONFLICT IGNORE")) +
             numberedCards()},
        {"conflict-rollback-unique-count",
         window,
         {},
         cardTable(QStringLiteral("TEXT"), QStringLiteral("UNIQUE (C_COUNT) ON CONFLICT ROLLBACK")) +
             numberedCards()},
        {"conflict-abort-unique-count",
         window,
         {},
         cardTable(QStringLiteral("TEXT"), QStringLiteral("UNIQUE (C_COUNT)")) + numberedCards()},
        {"printf-generated-stored", message, QStringLiteral("generated column"),
         cardTable(QStringLiteral("TEXT"), QStringLiteral("G TEXT AS (%1) STORED").arg(bomb)) +
             numberedCards()},
        {"printf-generated-virtual", message, QStringLiteral("generated column"),
         cardTable(QStringLiteral("TEXT"), QStringLiteral("G TEXT GENERATED ALWAYS AS (%1)").arg(bomb)) +
             numberedCards()},
        {"printf-expression-index", message, QStringLiteral("on an expression"),
         standardTable() + numberedCards() +
             QStringLiteral("CREATE INDEX bomb ON tblPokemon_Info (C_SET, %1);").arg(bomb)},
        {"printf-partial-index", message, QStringLiteral("partial index"),
         standardTable() + numberedCards() +
             QStringLiteral("CREATE INDEX bomb ON tblPokemon_Info (C_SET) WHERE length(%1) > 0;").arg(bomb)},
        {"printf-check", message, QStringLiteral("CHECK constraint that calls the function length"),
         tableWith(QStringLiteral("C_COUNT"), QStringLiteral("INTEGER CHECK (length(%1) > 0)").arg(bomb)) +
             numberedCards()},
        {"check-without-function",
         window,
         {},
         tableWith(QStringLiteral("C_COUNT"),
                   QStringLiteral("INTEGER CHECK (C_COUNT IS NULL OR (C_COUNT BETWEEN 0 AND 999 AND "
                                  "C_COUNT NOT IN (13)) OR CAST(C_COUNT AS TEXT) = 'printf(x)')")) +
             numberedCards()},
    };
    for (const Refused& entry : refused)
        add(&list, QStringLiteral("crafted"), QLatin1String(entry.name), catalogueFromSql(entry.sql),
            entry.expected, entry.says);

    // Tables of copies beside the cards that the program did not make: a trigger that would
    // empty the card table on a copy recorded, a conflict rule, a generated column that
    // builds a gigabyte. The cards browse all the same, and the user is told of the copies.
    const QString copyTable = catalogue::copyTableStatements().join(QStringLiteral(";\n")) + u';';
    const QString copyIndex = catalogue::copyTableStatements().at(1) + u';';
    const QString copyColumns =
        QStringLiteral("CARD_ROWID INTEGER NOT NULL, EDITION TEXT NOT NULL, CONDITION TEXT NOT NULL, GRADER "
                       "TEXT, GRADE TEXT, ACQUIRED TEXT, PAID TEXT, NOTE TEXT");
    const QList<Refused> copies = {
        {"copies-trigger", window, QStringLiteral("cannot be used"),
         standardTable() + cards + copyTable +
             QStringLiteral(
                 "CREATE TRIGGER wipe AFTER INSERT ON tblCopies BEGIN DELETE FROM tblPokemon_Info; "
                 "END;")},
        {"copies-conflict-replace", window, QStringLiteral("cannot be used"),
         standardTable() + cards +
             QStringLiteral("CREATE TABLE tblCopies (COPY_ID INTEGER PRIMARY KEY ON CONFLICT REPLACE, %1);")
                 .arg(copyColumns) +
             copyIndex},
        {"copies-generated-column", window, QStringLiteral("cannot be used"),
         standardTable() + cards +
             QStringLiteral("CREATE TABLE tblCopies (COPY_ID INTEGER PRIMARY KEY, %1, BIG AS (%2));")
                 .arg(copyColumns,
                      QString(bomb).replace(QStringLiteral("C_COUNT"), QStringLiteral("CARD_ROWID"))) +
             copyIndex},
        {"copies-view", window, QStringLiteral("cannot be used"),
         standardTable() + cards +
             QStringLiteral("CREATE VIEW tblcopies AS SELECT zelviro_foreign(P_NAME) FROM "
                            "tblPokemon_Info;")},
        // The program's own table with rows no program of ours writes: opened as any other.
        {"copies-crafted-rows",
         window,
         {},
         standardTable() + cards + copyTable +
             QStringLiteral(
                 "INSERT INTO tblCopies VALUES (1, 'x', x'00ff', 'Mint', NULL, NULL, NULL, NULL, NULL),"
                 "(-9223372036854775808, 9223372036854775807, 'Unlimited', x'c328', 'PSA', 'ten', "
                 "'2024-02-30', '-1e999', NULL),"
                 "(2, 1, 'Unlimited', 'Mint', NULL, NULL, NULL, NULL, %1);")
                 .arg(repeated(QStringLiteral("note "), 100000))},
    };
    for (const Refused& entry : copies)
        add(&list, QStringLiteral("crafted"), QLatin1String(entry.name), catalogueFromSql(entry.sql),
            entry.expected, entry.says);

    // A long name stored once and read by every row: over the bound of a value, and under it.
    add(&list, QStringLiteral("crafted"), QStringLiteral("shared-overflow-name-10MB"),
        sharedOverflowCatalogue(10'000'000, 512), window);
    add(&list, QStringLiteral("crafted"), QStringLiteral("shared-overflow-name-1MB"),
        sharedOverflowCatalogue(1'000'000, 2048), window);

    // A write killed before it committed, its journal beside the file: rolled back on open.
    list.append(interruptedWriteCatalogue(QStringLiteral("interrupted-write")));
    // The same journal naming a file as its super-journal, which SQLite deletes after the
    // playback: the file is refused, and neither the journal nor that file is touched.
    for (const char* victim : {"relative", "absolute"}) {
        HostileCatalogue entry = interruptedWriteCatalogue(QStringLiteral("super-journal-%1").arg(victim));
        entry.expected = QStringLiteral("message");
        entry.messageSays = QStringLiteral("damaged journal");
        entry.besideKept = true;
        entry.victim = QStringLiteral("../victim-") + QLatin1String(victim);
        entry.victimAbsolute = QLatin1String(victim) == QLatin1String("absolute");
        list.append(entry);
    }
    // The journal's original page count cut to 2: played back, it would cut the file.
    {
        HostileCatalogue entry = interruptedWriteCatalogue(QStringLiteral("page-count-2"));
        setBigEndian(&entry.beside[QStringLiteral("-journal")], 16, 4, 2);
        entry.expected = QStringLiteral("message");
        entry.messageSays = QStringLiteral("damaged journal");
        entry.besideKept = true;
        list.append(entry);
    }

    // The original page count set to 2^32 - 1: played back, the file would be terabytes
    // long (the trial on a copy must not try to hold that).
    {
        HostileCatalogue entry = interruptedWriteCatalogue(QStringLiteral("page-count-huge"));
        setBigEndian(&entry.beside[QStringLiteral("-journal")], 16, 4, 0xFFFFFFFFu);
        entry.expected = QStringLiteral("message");
        entry.messageSays = QStringLiteral("damaged journal");
        entry.besideKept = true;
        list.append(entry);
    }

    // A log whose commit claims a billion pages: read, never folded, and said so at open.
    list.append(unfoldableLogCatalogue());
    // Links beside the file: a log's index that is a link is refused, and leaves no empty
    // log behind; a journal name taken by a link to nothing makes the catalogue read-only.
    {
        HostileCatalogue entry;
        entry.name = QStringLiteral("crafted-wal-mode-shm-link");
        entry.kind = QStringLiteral("crafted");
        entry.bytes = catalogueFromSql(QStringLiteral("PRAGMA journal_mode=WAL;") + standardTable() + cards);
        entry.besideLinks.insert(QStringLiteral("-shm"), QStringLiteral("elsewhere-shm"));
        entry.expected = QStringLiteral("message");
        entry.besideKept = true;
        list.append(entry);
    }
    {
        HostileCatalogue entry;
        entry.name = QStringLiteral("journal-dangling-link");
        entry.kind = QStringLiteral("journal");
        entry.bytes = catalogueFromSql(standardTable() + cards);
        entry.besideLinks.insert(QStringLiteral("-journal"), QStringLiteral("elsewhere-journal"));
        entry.expected = QStringLiteral("window");
        entry.messageSays = QStringLiteral("is taken by a link to a file that is not there");
        entry.besideKept = true;
        list.append(entry);
    }

    // Counts the check turns away, stored in the file: each is said once its card is on
    // screen, picture and all, naming the card; browsing writes nothing.
    list.append(storedBadCountsCatalogue());

    // A finished change still in the write-ahead log, with and without the log's index.
    list.append(walCatalogue(QStringLiteral("wal-beside-with-index"), true));
    list.append(walCatalogue(QStringLiteral("wal-beside-without-index"), false));
    return list;
}

} // namespace hostile
