#include "HtmlReport.h"

#include "CardTable.h"
#include "CatalogueDatabase.h"
#include "CollectionFigures.h"
#include "ReportTemplate.h"
#include "SqlTransaction.h"
#include "SqliteStatement.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QLocale>

#include <sqlite3.h>

#include <cmath>

namespace report {

namespace {

QByteArray number(qint64 value) { return QByteArray::number(value); }

// Whole percent, rounded down, so a set one card short of complete never shows 100.
QByteArray wholePercent(qint64 part, qint64 whole)
{
    return whole > 0 ? QByteArray::number(part * 100 / whole) : QByteArray("0");
}

// The bar's filled width out of 100, to a tenth.
QByteArray barWidth(qint64 part, qint64 whole)
{
    return whole > 0 ? QByteArray::number(double(part) * 100.0 / double(whole), 'f', 1) : QByteArray("0");
}

bool writeAll(QIODevice* out, const QByteArray& bytes, QString* error)
{
    if (out->write(bytes) == bytes.size())
        return true;
    *error = out->errorString();
    return false;
}

QByteArrayView columnText(sqlite3_stmt* statement, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return QByteArrayView(text, text ? sqlite3_column_bytes(statement, column) : 0);
}

// The rows of one set's missing cards, read again by rowid and written as they are
// rendered, so the page never sits in memory whole.
bool writeMissingRows(catalogue::CatalogueDatabase& db, const ReportTemplate& html, const QList<qint64>& rowids,
                      QIODevice* out, QString* error)
{
    using namespace catalogue;
    QStringList selected;
    for (const QString& name : {column::C_CARD_INDEX, column::P_NAME, column::C_STAGE})
        selected << quoteIdentifier(db.columns().value(db.columnIndex(name)));
    const QByteArray sql = QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                               .arg(selected.join(QLatin1Char(',')), quoteIdentifier(cardTableName))
                               .toUtf8();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db.handle(), sql.constData(), int(sql.size()), &statement, nullptr) != SQLITE_OK) {
        *error = QString::fromUtf8(sqlite3_errmsg(db.handle()));
        return false;
    }
    QByteArray buffer;
    bool ok = true;
    for (qint64 rowid : rowids) {
        sqlite3_bind_int64(statement, 1, rowid);
        if (sqlite3_step(statement) != SQLITE_ROW) {
            // Inside the report's read transaction a row cannot go; this is a damaged file.
            *error = QString::fromUtf8(sqlite3_errmsg(db.handle()));
            ok = false;
            break;
        }
        html.render(&buffer, "missing-row",
                    {{"index", columnText(statement, 0)}, {"name", columnText(statement, 1)},
                     {"stage", columnText(statement, 2)}});
        sqlite3_reset(statement);
        if (buffer.size() >= (1 << 16)) {
            ok = writeAll(out, buffer, error);
            if (!ok)
                break;
            buffer.clear();
        }
    }
    sqlite3_finalize(statement);
    return ok && writeAll(out, buffer, error);
}

} // namespace

QByteArray reportTemplateText()
{
    QFile file(QStringLiteral(":/zelviro-report/report.html"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList reportFragments()
{
    return {QStringLiteral("page-head"),    QStringLiteral("set-head"),    QStringLiteral("missing-head"),
            QStringLiteral("missing-row"),  QStringLiteral("missing-foot"), QStringLiteral("complete"),
            QStringLiteral("set-foot"),     QStringLiteral("page-foot")};
}

QString formatCount(double count)
{
    if (std::isfinite(count) && count == std::floor(count) && std::fabs(count) < 9.0e15)
        return QString::number(qint64(count));
    return QString::number(count, 'g', QLocale::FloatingPointShortest);
}

bool writeReport(catalogue::CatalogueDatabase& db, const ReportOptions& options, QIODevice* out,
                 ReportSummary* summary, QString* error)
{
    QString templateError;
    const std::optional<ReportTemplate> html =
        ReportTemplate::parse(reportTemplateText(), reportFragments(), &templateError);
    if (!html) {
        *error = QStringLiteral("the report template is damaged: %1").arg(templateError);
        return false;
    }

    // Each set's figures stand above its list of missing cards, so the table is read
    // twice in one read transaction: once for the figures and the rowids of the missing
    // cards, then by rowid for the lists, set by set.
    SqlTransaction transaction(db.handle());
    if (!transaction.begin(SqlTransaction::Read)) {
        *error = QString::fromUtf8(sqlite3_errmsg(db.handle()));
        return false;
    }
    QList<QList<qint64>> missing;
    QList<SetFigures> sets;
    const auto onMissing = [&](const MissingCard& card) {
        if (card.set >= missing.size())
            missing.resize(card.set + 1);
        missing[card.set].append(card.rowid);
    };
    if (!scanCollection(db, options.onlySet, &sets, onMissing, error))
        return false;
    missing.resize(sets.size());

    ReportSummary totals;
    double copies = 0;
    totals.sets = sets.size();
    for (const SetFigures& set : sets) {
        totals.cards += set.cards;
        totals.caught += set.caught;
        copies += set.copies;
    }

    const QString title = options.onlySet.isEmpty()
        ? QStringLiteral("Zelviro TCG collection report")
        : QStringLiteral("Zelviro TCG collection report: %1").arg(setDisplayName(sets.value(0).name));
    const QDateTime madeAt = options.madeAt.isValid() ? options.madeAt : QDateTime::currentDateTime();
    QByteArray part;
    html->render(&part, "page-head",
                 {{"title", title},
                  {"catalogue", QFileInfo(db.filePath()).absoluteFilePath()},
                  {"made", madeAt.toString(QStringLiteral("yyyy-MM-dd HH:mm"))},
                  {"sets", number(totals.sets)},
                  {"caught", number(totals.caught)},
                  {"cards", number(totals.cards)},
                  {"percent", wholePercent(totals.caught, totals.cards)},
                  {"copies", formatCount(copies)}});
    if (!writeAll(out, part, error))
        return false;

    for (qsizetype i = 0; i < sets.size(); ++i) {
        const SetFigures& set = sets[i];
        part.clear();
        const QString withoutCount = set.caughtWithoutCount > 0
            ? QStringLiteral("; caught without a count: %1").arg(set.caughtWithoutCount)
            : QString();
        html->render(&part, "set-head",
                     {{"name", setDisplayName(set.name)},
                      {"caught", number(set.caught)},
                      {"cards", number(set.cards)},
                      {"percent", wholePercent(set.caught, set.cards)},
                      {"bar", barWidth(set.caught, set.cards)},
                      {"copies", formatCount(set.copies)},
                      {"without-count", withoutCount}});
        if (!missing[i].isEmpty()) {
            html->render(&part, "missing-head", {{"count", number(missing[i].size())}});
            if (!writeAll(out, part, error) || !writeMissingRows(db, *html, missing[i], out, error))
                return false;
            missing[i] = QList<qint64>();
            part.clear();
            html->render(&part, "missing-foot", {});
        } else {
            html->render(&part, "complete", {});
        }
        html->render(&part, "set-foot", {});
        if (!writeAll(out, part, error))
            return false;
    }
    part.clear();
    html->render(&part, "page-foot", {});
    if (!writeAll(out, part, error))
        return false;
    transaction.commit();  // it only read
    if (summary)
        *summary = totals;
    return true;
}

} // namespace report
