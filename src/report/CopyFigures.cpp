// SPDX-License-Identifier: MIT
#include "report/CopyFigures.h"

#include "catalogue/CardTable.h"
#include "catalogue/CatalogueDatabase.h"
#include "catalogue/CaughtView.h"
#include "catalogue/CopyEditions.h"
#include "catalogue/CopyTable.h"
#include "catalogue/SqliteStatement.h"

#include <QCoreApplication>
#include <QSet>

namespace report {

namespace {

// The editions a set's line shows: every one offered, held or not, and any other met.
QList<EditionFigures>& editionsOf(CopyFigures* figures, const QByteArray& setKey, const QString& storedSet)
{
    auto found = figures->editions.find(setKey);
    if (found == figures->editions.end()) {
        QList<EditionFigures> offered;
        for (const QString& edition : catalogue::editionsOffered(storedSet))
            offered.append({edition, 0});
        found = figures->editions.insert(setKey, offered);
    }
    return *found;
}

void countEdition(QList<EditionFigures>* editions, const QString& edition)
{
    for (EditionFigures& figures : *editions) {
        if (figures.edition == edition) {
            ++figures.cards;
            return;
        }
    }
    editions->append({edition, 1});
}

} // namespace

bool scanCopies(catalogue::CatalogueDatabase& db, const QString& onlySet, CopyFigures* figures,
                QString* error)
{
    using namespace catalogue;
    *figures = CopyFigures();
    if (!db.copiesRefusedReason().isEmpty()) {
        *error =
            QCoreApplication::translate("zelviro-report", "the copies in the catalogue cannot be used: %1")
                .arg(db.copiesRefusedReason());
        return false;
    }
    const CopyTableState state = screenCopyTable(db.handle());
    if (state.kind == CopyTableState::Refused) {
        *error =
            QCoreApplication::translate("zelviro-report", "the copies in the catalogue cannot be used: %1")
                .arg(state.reason);
        return false;
    }
    if (state.kind == CopyTableState::Absent)
        return true;
    figures->ledger = true;

    auto columnOf = [&](const QString& name) {
        return QStringLiteral("c.") + quoteIdentifier(db.columns().value(db.columnIndex(name)));
    };
    // By card, so a card's copies come together: each card counts once an edition. The
    // card's columns are NULL for a copy whose card has gone.
    QString sql =
        QStringLiteral("SELECT k.CARD_ROWID, k.EDITION, k.CONDITION, k.PAID, c.rowid IS NOT NULL, "
                       "%1, %2(%3), substr(%4, 1, 200), substr(%5, 1, 200) FROM tblCopies k "
                       "LEFT JOIN %6 c ON c.rowid = k.CARD_ROWID")
            .arg(columnOf(column::C_SET), QLatin1String(caughtCardFunction), columnOf(column::Caught),
                 columnOf(column::C_CARD_INDEX), columnOf(column::P_NAME), quoteIdentifier(cardTableName));
    if (!onlySet.isEmpty())
        sql += QStringLiteral(" WHERE %1 = ?1 COLLATE NOCASE").arg(columnOf(column::C_SET));
    sql += QStringLiteral(" ORDER BY k.CARD_ROWID, k.COPY_ID");
    SqliteStatement rows(db.handle(), sql);
    if (!onlySet.isEmpty())
        rows.bind(1, onlySet);

    bool haveCard = false;
    qint64 lastCard = 0;
    QSet<QString> editionsOfCard;
    bool listed = false; // the current card is in the mismatch list
    while (rows.step()) {
        ++figures->copies;
        const qint64 card = rows.int64(0);
        if (!haveCard || card != lastCard) {
            haveCard = true;
            lastCard = card;
            editionsOfCard.clear();
            listed = false;
            if (rows.int64(4) != 0 && rows.int64(6) == 0) {
                ++figures->mismatchedCards;
                listed = figures->mismatches.size() < CopyFigures::maxListedMismatches;
                if (listed)
                    figures->mismatches.append({QString::fromUtf8(rows.text(5)),
                                                QString::fromUtf8(rows.text(7)),
                                                QString::fromUtf8(rows.text(8)), 0});
            }
        }
        if (listed)
            ++figures->mismatches.last().copies;
        const QString condition = QString::fromUtf8(rows.text(2));
        ++figures->byCondition[condition];
        qint64 paid = 0;
        if (catalogue::paidInTenThousandths(QString::fromUtf8(rows.text(3)), &paid) &&
            __builtin_add_overflow(figures->paidTenThousandths, paid, &figures->paidTenThousandths))
            figures->paidOverflow = true;
        if (rows.int64(4) == 0) {
            ++figures->copiesWithoutCard;
            continue;
        }
        const QString edition = QString::fromUtf8(rows.text(1));
        if (editionsOfCard.contains(edition))
            continue;
        editionsOfCard.insert(edition);
        const QByteArrayView storedSet = rows.text(5);
        countEdition(&editionsOf(figures, nocaseKey(storedSet), QString::fromUtf8(storedSet)), edition);
    }
    if (rows.failed() || !rows.isValid()) {
        *error = rows.error();
        return false;
    }
    return true;
}

} // namespace report
