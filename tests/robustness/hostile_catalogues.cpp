// SPDX-License-Identifier: MIT
// Every damaged or crafted catalogue from the generator, opened by the program's own start
// in a child process with a time limit: it ends in the window or in a message naming the
// file, never in a crash or a hang, and the file is left exactly as it was with nothing
// beside it.
#include "hostile_catalogue_generator.h"
#include "hostile_child_runner.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr quint32 kSeed = 20261224;
// Generous for one file under the sanitizers; a hang is far beyond it.
// A hang is told from slow work by a limit per item; the sanitizer build runs several
// times slower, more so on a busy machine.
#ifdef HOSTILE_SLOW_BUILD
constexpr int kItemTimeoutMs = 4 * 30000;
#else
constexpr int kItemTimeoutMs = 30000;
#endif
const QString kCatalogueName = QStringLiteral("Zelviro2.mdb");

QMap<QString, QByteArray> folderContents(const QString& folder)
{
    QMap<QString, QByteArray> contents;
    const QDir dir(folder);
    for (const QString& name :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        QFile file(dir.filePath(name));
        contents.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
    }
    return contents;
}

} // namespace

class HostileCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void opens_data();
    void opens();
    void cleanupTestCase();

private:
    QTemporaryDir m_dir;
    QList<hostile::HostileCatalogue> m_cases;
    QVector<hostile::ItemResult> m_results;
    QStringList m_folders;
};

void HostileCatalogues::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_cases = hostile::hostileCatalogues(kSeed);
    QSet<QString> names;
    for (int i = 0; i < m_cases.size(); ++i) {
        const hostile::HostileCatalogue& entry = m_cases[i];
        QVERIFY2(!names.contains(entry.name), qPrintable(entry.name));
        names.insert(entry.name);
        const QString folder = m_dir.filePath(QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')));
        QVERIFY(QDir().mkpath(folder));
        QFile file(QDir(folder).filePath(kCatalogueName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(entry.bytes), entry.bytes.size());
        file.close();
        m_folders << folder;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    m_results = hostile::runItems(QStringLiteral(HOSTILE_CATALOGUE_CHILD), {}, m_folders, kItemTimeoutMs,
                                  environment);
}

void HostileCatalogues::opens_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < m_cases.size(); ++i)
        QTest::newRow(qPrintable(m_cases[i].name)) << i;
}

void HostileCatalogues::opens()
{
    QFETCH(int, index);
    const hostile::HostileCatalogue& entry = m_cases[index];
    const hostile::ItemResult& result = m_results[index];
    const QString folder = m_folders[index];

    if (result.status != hostile::ItemResult::Finished) {
        // Kept for the regression table.
        const QString kept = QStringLiteral(ZELVIRO_BINARY_DIR "/hostile-findings/catalogues/") + entry.name;
        QDir().mkpath(kept);
        QFile::remove(kept + u'/' + kCatalogueName);
        QFile::copy(QDir(folder).filePath(kCatalogueName), kept + u'/' + kCatalogueName);
        QFAIL(qPrintable(QStringLiteral("%1 %2; the file is kept in %3\n%4")
                             .arg(entry.name, hostile::statusName(result.status), kept, result.diagnostic)));
    }
    const QString outcome = result.outcome;
    QVERIFY2(outcome == QLatin1String("window") || outcome == QLatin1String("message"), qPrintable(outcome));
    if (!entry.expected.isEmpty())
        QCOMPARE(outcome, entry.expected);
    if (outcome == QLatin1String("message")) {
        // One message, and it names the file and its folder.
        QCOMPARE(result.lines.size(), 1);
        QVERIFY2(result.lines.first().contains(kCatalogueName), qPrintable(result.lines.first()));
        QVERIFY2(result.lines.first().contains(QDir::toNativeSeparators(QDir(folder).absolutePath())),
                 qPrintable(result.lines.first()));
    }

    // Opened, browsed and closed: the file as it was and nothing beside it (no journal, no
    // -wal or -shm).
    const QMap<QString, QByteArray> after = folderContents(folder);
    QCOMPARE(after.keys(), QStringList{kCatalogueName});
    QVERIFY2(after.value(kCatalogueName) == entry.bytes, "the catalogue file was changed");
}

void HostileCatalogues::cleanupTestCase()
{
    // How every file ended, by kind.
    QMap<QString, QMap<QString, int>> table;
    for (int i = 0; i < m_cases.size() && i < m_results.size(); ++i) {
        const hostile::ItemResult& result = m_results[i];
        QString ending = result.status == hostile::ItemResult::Finished ? result.outcome
                                                                        : hostile::statusName(result.status);
        if (result.outcome == QLatin1String("window") && !result.lines.isEmpty())
            ending += QStringLiteral(" with messages");
        ++table[m_cases[i].kind][ending];
    }
    // The crafted files one by one: each was made to trip a particular piece.
    for (int i = 0; i < m_cases.size() && i < m_results.size(); ++i) {
        if (m_cases[i].kind != QLatin1String("crafted"))
            continue;
        const hostile::ItemResult& result = m_results[i];
        qInfo("  %-40s %s %s", qPrintable(m_cases[i].name), qPrintable(result.outcome),
              qPrintable(result.lines.value(0).left(160)));
    }
    qInfo("%lld hostile catalogues:", qlonglong(m_cases.size()));
    for (auto kind = table.cbegin(); kind != table.cend(); ++kind) {
        QStringList parts;
        for (auto ending = kind->cbegin(); ending != kind->cend(); ++ending)
            parts << QStringLiteral("%1 %2").arg(ending.value()).arg(ending.key());
        qInfo("  %-10s %s", qPrintable(kind.key()), qPrintable(parts.join(QStringLiteral(", "))));
    }
}

QTEST_GUILESS_MAIN(HostileCatalogues)
#include "hostile_catalogues.moc"
