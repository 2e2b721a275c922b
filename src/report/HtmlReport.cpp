// SPDX-License-Identifier: MIT
#include "report/HtmlReport.h"

#include "catalogue/CardTable.h"
#include "catalogue/CatalogueDatabase.h"
#include "catalogue/CardSetNames.h"
#include "catalogue/CopyEditions.h"
#include "report/CollectionFigures.h"
#include "report/CopyFigures.h"
#include "report/CountFormat.h"
#include "report/ReportTemplate.h"
#include "catalogue/SqliteStatement.h"
#include "catalogue/SqliteTransaction.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QIODevice>

#include <cmath>
#include <sqlite3.h>

namespace report {

namespace {

// The most of a card's index, name or stage the page shows, as much as the window shows of
// a value.
constexpr int maxShownCharacters = 16384;

// Whole percent, rounded down, so a set one card short of complete never shows 100.
QString wholePercent(qint64 part, qint64 whole)
{
    return QLocale().toString(whole > 0 ? part * 100 / whole : 0);
}

// The page's language: the translation's, or English, the texts' source.
QString pageLanguage()
{
    const QString language = QCoreApplication::translate("zelviro-report", "en", "the page's language code");
    return language.isEmpty() ? QStringLiteral("en") : language;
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

// Missing cards that the scan met one after another, as the rowids of the first and
// the last: the scan read no other card between them. A set mostly stands in a few
// blocks, so its list costs a few runs, not a rowid per card.
struct MissingRun
{
    qint64 firstRowid = 0;
    qint64 lastRowid = 0;
};

struct MissingList
{
    QList<MissingRun> runs;
    qint64 cards = 0;
    qint64 lastPlace = -1; // the scan place of the last card added, to see whether the next follows

    void add(const MissingCard& card)
    {
        if (cards > 0 && lastPlace + 1 == card.place)
            runs.last().lastRowid = card.rowid;
        else
            runs.append({card.rowid, card.rowid});
        ++cards;
        lastPlace = card.place;
    }
};

// The rows of one set's missing cards, read again run by run and written as they are
// rendered, so the page never sits in memory whole. onlySet is the scan's own limit: with
// it, the rows of other sets that stand between two of the scan's cards are left out again.
bool writeMissingRows(catalogue::CatalogueDatabase& db, const ReportTemplate& html,
                      const MissingList& missing, const QString& onlySet, QIODevice* out, QString* error)
{
    using namespace catalogue;
    // Cut by SQLite to what a page can sensibly show, so a crafted file whose many rows
    // share one long name does not write it out once for every card.
    QStringList selected;
    for (const QString& name : {column::C_CARD_INDEX, column::P_NAME, column::C_STAGE})
        selected << QStringLiteral("substr(%1, 1, %2)")
                        .arg(quoteIdentifier(db.columns().value(db.columnIndex(name))))
                        .arg(maxShownCharacters);
    QString sqlText = QStringLiteral("SELECT %1 FROM %2 WHERE rowid BETWEEN ?1 AND ?2")
                          .arg(selected.join(QLatin1Char(',')), quoteIdentifier(cardTableName));
    if (!onlySet.isEmpty())
        sqlText += QStringLiteral(" AND %1 = ?3 COLLATE NOCASE")
                       .arg(quoteIdentifier(db.columns().value(db.columnIndex(column::C_SET))));
    sqlText += QStringLiteral(" ORDER BY rowid");
    SqliteStatement rows(db.handle(), sqlText);
    if (!rows.isValid()) {
        *error = rows.error();
        return false;
    }
    QByteArray buffer;
    bool ok = true;
    qint64 written = 0;
    for (const MissingRun& run : missing.runs) {
        // reset() clears the bindings too, so every run binds all three.
        rows.reset();
        rows.bind(1, run.firstRowid);
        rows.bind(2, run.lastRowid);
        if (!onlySet.isEmpty())
            rows.bind(3, onlySet);
        while (ok && rows.step()) {
            html.render(&buffer, "missing-row",
                        {{"index", rows.text(0)}, {"name", rows.text(1)}, {"stage", rows.text(2)}});
            ++written;
            if (buffer.size() >= (1 << 16)) {
                ok = writeAll(out, buffer, error);
                buffer.clear();
            }
        }
        if (ok && rows.failed()) {
            *error = rows.error();
            ok = false;
        }
        if (!ok)
            break;
    }
    // Inside the report's read transaction no row can come or go; a difference is a damaged file.
    if (ok && written != missing.cards) {
        *error = QCoreApplication::translate(
            "zelviro-report", "the card table read differently the second time; the file may be damaged");
        ok = false;
    }
    return ok && writeAll(out, buffer, error);
}

// What the ledger of copies holds in all: the copies, by condition, and what they cost.
void renderCopiesHead(const ReportTemplate& html, const CopyFigures& copies, const QLocale& locale,
                      QByteArray* part)
{
    QStringList conditions;
    // Best first, as the ledger lists them; a condition no program of ours writes after.
    QStringList order = catalogue::copyConditions();
    for (auto it = copies.byCondition.cbegin(); it != copies.byCondition.cend(); ++it) {
        if (!order.contains(it.key()))
            order << it.key();
    }
    for (const QString& condition : order) {
        if (copies.byCondition.contains(condition))
            conditions << QCoreApplication::translate("zelviro-report", "%1: %L2")
                              .arg(catalogue::conditionDisplayName(condition))
                              .arg(copies.byCondition.value(condition));
    }
    const QString byCondition = conditions.isEmpty()
        ? QCoreApplication::translate("zelviro-report", "By condition: none")
        : QCoreApplication::translate("zelviro-report", "By condition: %1")
              .arg(conditions.join(QStringLiteral("; ")));
    const QString sum = copies.paidOverflow
        ? QCoreApplication::translate("zelviro-report", "too large to add up")
        : locale.toString(double(copies.paidTenThousandths) / 10000.0, 'f', 2);
    QString total = QCoreApplication::translate("zelviro-report", "Copies recorded: %L1").arg(copies.copies);
    if (copies.copiesWithoutCard > 0)
        total += QCoreApplication::translate("zelviro-report",
                                             "; of them of cards no longer in the catalogue: %L1")
                     .arg(copies.copiesWithoutCard);
    html.render(part, "copies-head",
                {{"copies-heading", QCoreApplication::translate("zelviro-report", "Copies")},
                 {"copies-total", total},
                 {"by-condition", byCondition},
                 {"paid", QCoreApplication::translate("zelviro-report", "Paid in all: %1").arg(sum)}});
}

// How complete each edition of set is: "Base Set, 1st Edition: 12 of 102".
void renderEditions(const ReportTemplate& html, const CopyFigures& copies, const SetFigures& set,
                    QByteArray* part)
{
    QList<EditionFigures> editions = copies.editions.value(catalogue::nocaseKey(set.name.toUtf8()));
    if (editions.isEmpty()) {
        // No copy of the set yet: every edition it offers, at none.
        for (const QString& edition : catalogue::editionsOffered(set.name))
            editions.append({edition, 0});
    }
    const QString setName = set.name.isEmpty() ? setDisplayName(set.name) : catalogue::cardSetName(set.name);
    html.render(
        part, "editions-head",
        {{"editions-label", QCoreApplication::translate("zelviro-report", "Cards held per edition")}});
    for (const EditionFigures& edition : editions)
        html.render(part, "edition-row",
                    {{"edition",
                      QCoreApplication::translate("zelviro-report", "%1, %2: %L3 of %L4")
                          .arg(setName, catalogue::editionDisplayName(edition.edition))
                          .arg(edition.cards)
                          .arg(set.cards)}});
    html.render(part, "editions-foot", {});
}

// Cards with copies recorded but "Caught it?" not ticked.
void renderMismatches(const ReportTemplate& html, const CopyFigures& copies, QByteArray* part)
{
    html.render(part, "mismatch-head",
                {{"mismatch-caption",
                  QCoreApplication::translate("zelviro-report", "Copies recorded of cards not caught: %L1")
                      .arg(copies.mismatchedCards)},
                 {"set-heading", QCoreApplication::translate("zelviro-report", "Set")},
                 {"index-heading", QCoreApplication::translate("zelviro-report", "Card index")},
                 {"name-heading", QCoreApplication::translate("zelviro-report", "Name")},
                 {"copies-heading", QCoreApplication::translate("zelviro-report", "Copies")}});
    for (const CopyMismatch& card : copies.mismatches)
        html.render(part, "mismatch-row",
                    {{"set", setDisplayName(card.set)},
                     {"index", card.cardIndex},
                     {"name", card.name},
                     {"copies", QLocale().toString(card.copies)}});
    html.render(part, "mismatch-foot", {});
}

} // namespace

QByteArray reportTemplateText()
{
    QFile file(QStringLiteral(":/zelviro-report/report.html"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList reportFragments()
{
    return {QStringLiteral("page-head"),     QStringLiteral("set-head"),     QStringLiteral("missing-head"),
            QStringLiteral("missing-row"),   QStringLiteral("missing-foot"), QStringLiteral("complete"),
            QStringLiteral("set-foot"),      QStringLiteral("page-foot"),    QStringLiteral("copies-head"),
            QStringLiteral("editions-head"), QStringLiteral("edition-row"),  QStringLiteral("editions-foot"),
            QStringLiteral("mismatch-head"), QStringLiteral("mismatch-row"), QStringLiteral("mismatch-foot")};
}

bool writeReport(catalogue::CatalogueDatabase& db, const ReportOptions& options, QIODevice* out,
                 ReportSummary* summary, QString* error)
{
    QString templateError;
    const std::optional<ReportTemplate> html =
        ReportTemplate::parse(reportTemplateText(), reportFragments(), &templateError);
    if (!html) {
        *error = QCoreApplication::translate("zelviro-report", "the report template is damaged: %1")
                     .arg(templateError);
        return false;
    }

    // Each set's figures stand above its list of missing cards, so the table is read
    // twice in one read transaction: once for the figures and where the missing cards
    // stand, then those stretches again for the lists, set by set.
    catalogue::SqliteTransaction transaction(db.handle());
    if (!transaction.begin(catalogue::SqliteTransaction::Read)) {
        *error = transaction.error();
        return false;
    }
    QList<MissingList> missing;
    QList<SetFigures> sets;
    const auto onMissing = [&](const MissingCard& card) {
        if (card.set >= missing.size())
            missing.resize(card.set + 1);
        missing[card.set].add(card);
    };
    if (!scanCollection(db, options.onlySet, &sets, onMissing, error))
        return false;
    missing.resize(sets.size());
    CopyFigures copyFigures;
    if (!scanCopies(db, options.onlySet, &copyFigures, error))
        return false;

    ReportSummary totals;
    double copies = 0;
    totals.sets = sets.size();
    for (const SetFigures& set : sets) {
        totals.cards += set.cards;
        totals.caught += set.caught;
        copies += set.copies;
    }

    const QString title = options.onlySet.isEmpty()
        ? QCoreApplication::translate("zelviro-report", "Zelviro TCG collection report")
        : QCoreApplication::translate("zelviro-report", "Zelviro TCG collection report: %1")
              .arg(setDisplayName(sets.value(0).name));
    const QDateTime madeAt = options.madeAt.isValid() ? options.madeAt : QDateTime::currentDateTime();
    // The figures in the running locale's form; the date stays in the one form every
    // reader of the page can sort by.
    const QLocale locale;
    const QString setCount = totals.sets == 1
        ? QCoreApplication::translate("zelviro-report", "%L1 set").arg(totals.sets)
        : QCoreApplication::translate("zelviro-report", "%L1 sets").arg(totals.sets);
    QByteArray part;
    html->render(&part, "page-head",
                 {{"language", pageLanguage()},
                  {"title", title},
                  {"made",
                   QCoreApplication::translate("zelviro-report", "Catalogue %1, %2")
                       .arg(QFileInfo(db.filePath()).absoluteFilePath(),
                            madeAt.toString(QStringLiteral("yyyy-MM-dd HH:mm")))},
                  {"total",
                   QCoreApplication::translate("zelviro-report",
                                               "%L1 of %L2 cards caught (%3%) in %4; copies held: %5")
                       .arg(totals.caught)
                       .arg(totals.cards)
                       .arg(wholePercent(totals.caught, totals.cards))
                       .arg(setCount, formatCount(copies, locale))}});
    if (copyFigures.ledger)
        renderCopiesHead(*html, copyFigures, locale, &part);
    if (!writeAll(out, part, error))
        return false;

    for (qsizetype i = 0; i < sets.size(); ++i) {
        const SetFigures& set = sets[i];
        part.clear();
        const QString percent = wholePercent(set.caught, set.cards);
        QString copiesLine = QCoreApplication::translate("zelviro-report", "Copies held: %1")
                                 .arg(formatCount(set.copies, locale));
        if (set.caughtWithoutCount > 0)
            copiesLine += QCoreApplication::translate("zelviro-report", "; caught without a count: %L1")
                              .arg(set.caughtWithoutCount);
        html->render(
            &part, "set-head",
            {{"name", setDisplayName(set.name)},
             {"caught-of-cards",
              QCoreApplication::translate("zelviro-report", "%L1 of %L2").arg(set.caught).arg(set.cards)},
             {"cards-caught",
              QCoreApplication::translate("zelviro-report", "cards caught (%1%)").arg(percent)},
             {"bar-label", QCoreApplication::translate("zelviro-report", "%1% caught").arg(percent)},
             {"bar", barWidth(set.caught, set.cards)},
             {"copies", copiesLine}});
        if (copyFigures.ledger)
            renderEditions(*html, copyFigures, set, &part);
        if (missing[i].cards > 0) {
            html->render(
                &part, "missing-head",
                {{"still-missing",
                  QCoreApplication::translate("zelviro-report", "Still missing: %L1").arg(missing[i].cards)},
                 {"index-heading", QCoreApplication::translate("zelviro-report", "Card index")},
                 {"name-heading", QCoreApplication::translate("zelviro-report", "Name")},
                 {"stage-heading", QCoreApplication::translate("zelviro-report", "Stage")}});
            if (!writeAll(out, part, error) ||
                !writeMissingRows(db, *html, missing[i], options.onlySet, out, error))
                return false;
            missing[i] = MissingList();
            part.clear();
            html->render(&part, "missing-foot", {});
        } else {
            html->render(
                &part, "complete",
                {{"complete",
                  QCoreApplication::translate("zelviro-report", "Every card of this set is caught.")}});
        }
        html->render(&part, "set-foot", {});
        if (!writeAll(out, part, error))
            return false;
    }
    part.clear();
    if (!copyFigures.mismatches.isEmpty())
        renderMismatches(*html, copyFigures, &part);
    html->render(&part, "page-foot", {});
    if (!writeAll(out, part, error))
        return false;
    transaction.commit(); // it only read
    if (summary)
        *summary = totals;
    return true;
}

} // namespace report
