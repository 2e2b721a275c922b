// SPDX-License-Identifier: MIT
#include "kill_ledger_model.h"

#include <QSet>

#include <algorithm>

namespace killledger {

namespace {

QByteArray cardOf(const QByteArray& copyText) { return copyText.left(copyText.indexOf('|')); }

bool addsCopies(const killlog::LedgerWrite& write)
{
    return write.op == "add" || write.op == "all" || write.op == "import";
}

// The ledger after what the write takes away or changes in place, before what it adds.
Ledger withoutAdditions(const Ledger& before, const killlog::LedgerWrite& write)
{
    Ledger after = before;
    if (write.op == "remove") {
        after.remove(write.id);
    } else if (write.op == "change") {
        if (after.contains(write.id) && !write.copies.isEmpty())
            after[write.id] = write.copies.first();
    } else if (write.op == "import") {
        // The import's cards hold exactly its copies afterwards.
        QSet<QByteArray> cards;
        for (const QByteArray& copy : write.copies)
            cards.insert(cardOf(copy));
        for (auto it = after.begin(); it != after.end();) {
            if (cards.contains(cardOf(it.value())))
                it = after.erase(it);
            else
                ++it;
        }
    }
    return after;
}

} // namespace

bool applyFinished(Ledger* ledger, const killlog::LedgerWrite& write, QString* why)
{
    if (write.op != "add" && write.op != "all" && write.op != "import" && write.op != "change" &&
        write.op != "remove") {
        *why = QStringLiteral("unknown ledger write ") + QString::fromUtf8(write.op);
        return false;
    }
    Ledger after = withoutAdditions(*ledger, write);
    if (addsCopies(write)) {
        if (write.ids.size() != write.copies.size()) {
            *why = QStringLiteral("write %1 (%2) recorded %3 ids for %4 copies")
                       .arg(write.seq)
                       .arg(QString::fromUtf8(write.op))
                       .arg(write.ids.size())
                       .arg(write.copies.size());
            return false;
        }
        for (qsizetype i = 0; i < write.ids.size(); ++i) {
            if (after.contains(write.ids[i])) {
                *why = QStringLiteral("write %1 gave the id %2 of a copy still recorded")
                           .arg(write.seq)
                           .arg(write.ids[i]);
                return false;
            }
            after[write.ids[i]] = write.copies[i];
        }
    }
    *ledger = after;
    return true;
}

bool wholeOrNone(const Ledger& expected, const Ledger& stored, const killlog::LedgerWrite& write)
{
    if (stored == expected)
        return true;
    const Ledger base = withoutAdditions(expected, write);
    if (!addsCopies(write))
        return stored == base;
    QList<QByteArray> added;
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        if (!base.contains(it.key()))
            added << it.value();
        else if (base.value(it.key()) != it.value())
            return false;
    }
    for (auto it = base.cbegin(); it != base.cend(); ++it) {
        if (!stored.contains(it.key()))
            return false;
    }
    QList<QByteArray> wanted = write.copies;
    std::sort(added.begin(), added.end());
    std::sort(wanted.begin(), wanted.end());
    return added == wanted;
}

} // namespace killledger
