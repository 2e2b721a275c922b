// SPDX-License-Identifier: MIT
#include "catalogue/Keyset.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <limits>

using catalogue::Keyset;

namespace {

QVector<qint64> range(qint64 from, qint64 count, qint64 step = 1)
{
    QVector<qint64> keys;
    for (qint64 i = 0; i < count; ++i)
        keys.append(from + i * step);
    return keys;
}

// Runs of random lengths with random gaps between them, as a table that lost cards has.
QVector<qint64> runsAndGaps(quint32 seed, int runs)
{
    QRandomGenerator random(seed);
    QVector<qint64> keys;
    qint64 next = 1;
    for (int r = 0; r < runs; ++r) {
        next += random.bounded(1, 5000);
        keys += range(next, random.bounded(1, 400));
        next = keys.last();
    }
    return keys;
}

QVector<qint64> randomSubset(quint32 seed, qint64 below, int count)
{
    QRandomGenerator random(seed);
    QVector<qint64> keys;
    for (int i = 0; i < count; ++i)
        keys.append(qint64(random.bounded(quint64(below))));
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

QVector<qint64> kept(quint32 seed, qint64 count, int percent)
{
    QRandomGenerator random(seed);
    QVector<qint64> keys;
    for (qint64 key = 0; key < count; ++key) {
        if (int(random.bounded(100)) < percent)
            keys.append(key);
    }
    return keys;
}

qsizetype plainLowerBound(const QVector<qint64>& keys, qint64 rowid, qsizetype from)
{
    from = std::clamp<qsizetype>(from, 0, keys.size());
    return qsizetype(std::lower_bound(keys.cbegin() + from, keys.cend(), rowid) - keys.cbegin());
}

} // namespace

class tst_Keyset : public QObject
{
    Q_OBJECT

private slots:
    void answersAsAPlainVector_data();
    void answersAsAPlainVector();
    void consecutiveKeysTakeNoOffsets();
    void aBuilderStartsAgainAfterTake();
};

void tst_Keyset::answersAsAPlainVector_data()
{
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    constexpr qint64 highest = std::numeric_limits<qint64>::max();
    QTest::addColumn<QVector<qint64>>("keys");
    QTest::newRow("empty") << QVector<qint64>{};
    QTest::newRow("a single key") << QVector<qint64>{42};
    QTest::newRow("a single negative key") << QVector<qint64>{-7};
    QTest::newRow("one run over several blocks") << range(1, 1000);
    QTest::newRow("exactly one block") << range(5, Keyset::blockSize);
    QTest::newRow("one block and one key") << range(5, Keyset::blockSize + 1);
    QTest::newRow("one key short of a block") << range(5, Keyset::blockSize - 1);
    QTest::newRow("a run that crosses a block's end") << range(1, 100) + range(300, 300);
    QTest::newRow("a gap at the end of a block")
        << range(0, Keyset::blockSize - 1) + QVector<qint64>{1000} + range(1001, 10);
    QTest::newRow("gaps of ten") << range(10, 700, 10);
    QTest::newRow("runs and gaps") << runsAndGaps(7, 60);
    QTest::newRow("a huge gap inside a block") << range(0, 64) + range(qint64(1) << 40, 64);
    QTest::newRow("both ends of the rowids")
        << QVector<qint64>{lowest, lowest + 1, -1, 0, 1, highest - 1, highest};
    QTest::newRow("the whole span in one block") << QVector<qint64>{lowest, highest};
    QTest::newRow("repeats") << QVector<qint64>{5, 5, 5, 6, 6, 9, 9, 9, 9};
    QTest::newRow("repeats across a block's end") << QVector<qint64>(Keyset::blockSize + 3, 77);
    QTest::newRow("repeats filling the blocks after a smaller key") << QVector<qint64>(Keyset::blockSize, 1) +
            QVector<qint64>{2} + QVector<qint64>(3 * Keyset::blockSize - 1, 77) + QVector<qint64>{78};
    QTest::newRow("scattered over a wide range") << randomSubset(11, qint64(1) << 33, 5000);
    QTest::newRow("seven in ten kept") << kept(3, 20000, 70);
    QTest::newRow("one in a hundred kept") << kept(5, 50000, 1);
}

void tst_Keyset::answersAsAPlainVector()
{
    QFETCH(QVector<qint64>, keys);
    const Keyset compact = Keyset::fromAscending(keys);
    const qsizetype count = keys.size();
    QCOMPARE(compact.size(), count);
    QCOMPARE(compact.isEmpty(), keys.isEmpty());
    for (qsizetype p = 0; p < count; ++p) {
        if (compact.at(p) != keys[p])
            QFAIL(
                qPrintable(QStringLiteral("position %1: %2, not %3").arg(p).arg(compact.at(p)).arg(keys[p])));
    }
    QCOMPARE(compact.toVector(), keys);
    QCOMPARE(QList<qint64>(compact.begin(), compact.end()), keys);
    QCOMPARE(compact, Keyset::fromAscending(keys));
    if (count > 0) {
        QCOMPARE(compact.first(), keys.first());
        QCOMPARE(compact.last(), keys.last());
        QCOMPARE(compact[count - 1], keys.last());
        // A keyset begins with its own first keys, never with other keys.
        QVERIFY(compact.startsWith(Keyset::fromAscending(keys.mid(0, count / 2))));
        QVERIFY(!Keyset::fromAscending(keys.mid(0, count - 1)).startsWith(compact));
        QVERIFY(!(compact == Keyset::fromAscending(keys.mid(0, count - 1))));
        QVector<qint64> changed = keys;
        if (changed.last() < std::numeric_limits<qint64>::max()) {
            ++changed.last();
            QVERIFY(!compact.startsWith(Keyset::fromAscending(changed)));
        }
    }
    QVERIFY(compact.startsWith(Keyset()));

    // Every key and its neighbours, looked for from the start, from near it and from beyond.
    QRandomGenerator random{quint32(count)};
    QVector<qint64> probes = {std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()};
    const qsizetype step = std::max<qsizetype>(1, count / 2000);
    for (qsizetype p = 0; p < count; p += step) {
        probes << keys[p];
        if (keys[p] > std::numeric_limits<qint64>::min())
            probes << keys[p] - 1;
        if (keys[p] < std::numeric_limits<qint64>::max())
            probes << keys[p] + 1;
    }
    for (const qint64 rowid : probes) {
        const qsizetype at = plainLowerBound(keys, rowid, 0);
        const qsizetype randomFrom = count > 0 ? qsizetype(random.bounded(quint64(count) + 1)) : 0;
        for (const qsizetype from : {qsizetype(0), at - 1, at, at + 1, randomFrom, count, count + 5}) {
            const qsizetype expected = plainLowerBound(keys, rowid, from);
            if (compact.lowerBound(rowid, from) != expected)
                QFAIL(qPrintable(QStringLiteral("lowerBound(%1, from %2): %3, not %4")
                                     .arg(rowid)
                                     .arg(from)
                                     .arg(compact.lowerBound(rowid, from))
                                     .arg(expected)));
        }
        const qsizetype expectedIndex = at < count && keys[at] == rowid ? at : -1;
        QCOMPARE(compact.indexOf(rowid), expectedIndex);
    }
}

void tst_Keyset::consecutiveKeysTakeNoOffsets()
{
    // The blocks of a run hold their first rowid only: a million keys in a few blocks'
    // headers, against eight bytes each in a plain vector.
    const Keyset run = Keyset::fromAscending(range(1, 1000000));
    QVERIFY2(run.bytes() < 1000000 / 4, qPrintable(QString::number(run.bytes())));
    // One gap a block makes every block of it hold offsets, of the few bits the span needs.
    QVector<qint64> gapped = range(1, 1000000);
    for (qsizetype p = 0; p < gapped.size(); ++p)
        gapped[p] += p / 100;
    const Keyset sparse = Keyset::fromAscending(gapped);
    QVERIFY2(sparse.bytes() > run.bytes() && sparse.bytes() < 1000000 * 2,
             qPrintable(QString::number(sparse.bytes())));
    QCOMPARE(sparse.toVector(), gapped);
}

void tst_Keyset::aBuilderStartsAgainAfterTake()
{
    Keyset::Builder builder;
    for (qint64 key = 10; key < 400; key += 3)
        builder.append(key);
    const Keyset first = builder.take();
    QCOMPARE(first.toVector(), range(10, 130, 3));
    QVERIFY(builder.take().isEmpty());
    builder.append(-3);
    builder.append(8);
    const Keyset second = builder.take();
    QCOMPARE(second.toVector(), (QVector<qint64>{-3, 8}));
    // What was taken before is not changed by what is built after.
    QCOMPARE(first.size(), 130);
    QCOMPARE(first.last(), 397);
}

QTEST_APPLESS_MAIN(tst_Keyset)
#include "tst_keyset.moc"
