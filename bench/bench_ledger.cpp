// SPDX-License-Identifier: MIT
// Gives a catalogue a ledger of copies through the program's own ledger code, for the
// figures of a catalogue with copies against the same catalogue without them
// (bench/copies-at-scale.sh):
//   bench_ledger add FOLDER N   records N copies, one a card in rowid order and round
//                               again when N is larger, with the editions of each card's
//                               set and every condition in turn; prints the time taken
#include "catalogue/CardTable.h"
#include "catalogue/CatalogueDatabase.h"
#include "catalogue/CopyEditions.h"
#include "catalogue/CopyLedger.h"
#include "catalogue/SqliteStatement.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>

#include <cstdio>

namespace {

// Copies are recorded in transactions of this many, so the list in memory stays small.
constexpr int copiesPerWrite = 50000;

int addCopies(const QString& folder, qint64 wanted)
{
    catalogue::OpenError openError;
    const auto db =
        catalogue::CatalogueDatabase::open(QDir(folder).filePath(catalogue::catalogueFileName), &openError);
    if (!db) {
        std::fprintf(stderr, "bench_ledger: %s\n",
                     qPrintable(catalogue::openErrorMessage(folder, openError)));
        return 1;
    }
    struct Card
    {
        qint64 rowid;
        QStringList editions;
    };
    std::vector<Card> cards;
    {
        QHash<QString, QStringList> editionsBySet;
        catalogue::SqliteStatement rows(db->handle(),
                                        QStringLiteral("SELECT rowid, C_SET FROM %1 ORDER BY rowid")
                                            .arg(catalogue::quoteIdentifier(catalogue::cardTableName)));
        while (rows.step()) {
            const QString set = QString::fromUtf8(rows.text(1));
            auto found = editionsBySet.find(set);
            if (found == editionsBySet.end())
                found = editionsBySet.insert(set, catalogue::editionsOffered(set));
            cards.push_back({rows.int64(0), *found});
        }
    }
    if (cards.empty()) {
        std::fprintf(stderr, "bench_ledger: the catalogue has no cards\n");
        return 1;
    }
    const QStringList& conditions = catalogue::copyConditions();
    QElapsedTimer clock;
    clock.start();
    QList<catalogue::CardCopy> copies;
    for (qint64 made = 0; made < wanted;) {
        copies.clear();
        for (; made < wanted && copies.size() < copiesPerWrite; ++made) {
            const Card& card = cards[size_t(made % qint64(cards.size()))];
            catalogue::CardCopy copy;
            copy.card = card.rowid;
            copy.edition = card.editions[made % card.editions.size()];
            copy.condition = conditions[made % conditions.size()];
            if (made % 7 == 0) {
                copy.gradingCompany = QStringLiteral("PSA");
                copy.grade = QString::number(1 + made % 10);
            }
            if (made % 3 == 0)
                copy.paid = QStringLiteral("%1.50").arg(made % 400);
            copies << copy;
        }
        QString error;
        if (catalogue::CopyLedger(*db).addAll(&copies, catalogue::CopyLedger::Consent::UserAgreed, &error) !=
            catalogue::CopyLedger::Outcome::Written) {
            std::fprintf(stderr, "bench_ledger: %s\n", qPrintable(error));
            return 1;
        }
    }
    std::printf("%lld copies of %zu cards recorded in %.1f s\n", qlonglong(wanted), cards.size(),
                clock.nsecsElapsed() / 1e9);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "add") {
        bool ok = false;
        const qint64 wanted = QByteArray(argv[3]).toLongLong(&ok);
        if (ok && wanted > 0)
            return addCopies(QString::fromLocal8Bit(argv[2]), wanted);
    }
    std::fprintf(stderr, "usage: bench_ledger add FOLDER N\n");
    return 2;
}
