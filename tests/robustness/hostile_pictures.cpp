// SPDX-License-Identifier: MIT
// Damaged and strange pictures of every format this Qt reads, and paths that are not
// regular files, each loaded through the program's picture path in a child process with
// time and memory bounds: nothing crashes or stalls, and what cannot be shown leaves the
// picture area empty. Then the window moves through a catalogue naming them all, and the
// bar reaches the last card.
#include "hostile_catalogue_generator.h"
#include "hostile_child_runner.h"
#include "hostile_picture_generator.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr quint32 kSeed = 20261224;
// A hang is told from slow work by a limit per item; the sanitizer build runs several
// times slower, more so on a busy machine.
#ifdef HOSTILE_SLOW_BUILD
constexpr int kItemTimeoutMs = 4 * 20000;
#else
constexpr int kItemTimeoutMs = 20000;
#endif

QProcessEnvironment boundedEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Under the sanitizers the child's memory is bounded here; without them the child bounds
    // its own address space.
    const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       (asan.isEmpty() ? QString() : asan + u':') +
                           QStringLiteral("hard_rss_limit_mb=1536:malloc_limit_mb=1536"));
    return environment;
}

QString sqlText(QString text) { return u'\'' + text.replace(u'\'', QStringLiteral("''")) + u'\''; }

} // namespace

class HostilePictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loads_data();
    void loads();
    void barKeepsMoving();
    void cleanupTestCase();

private:
    QTemporaryDir m_dir;
    QList<hostile::HostilePicture> m_pictures;
    QVector<hostile::ItemResult> m_results;
};

void HostilePictures::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_pictures = hostile::makeHostilePictures(m_dir.path(), kSeed);
    QStringList stored;
    for (const auto& picture : m_pictures)
        stored << picture.stored;
    m_results = hostile::runItems(QStringLiteral(HOSTILE_PICTURE_CHILD), {m_dir.path()}, stored,
                                  kItemTimeoutMs, boundedEnvironment());
    qInfo("formats this Qt reads: %s", QImageReader::supportedImageFormats().join(' ').constData());
}

void HostilePictures::loads_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < m_pictures.size(); ++i)
        QTest::newRow(qPrintable(m_pictures[i].name)) << i;
}

void HostilePictures::loads()
{
    QFETCH(int, index);
    const hostile::HostilePicture& picture = m_pictures[index];
    const hostile::ItemResult& result = m_results[index];
    if (result.status != hostile::ItemResult::Finished) {
        const QString kept = QStringLiteral(ZELVIRO_BINARY_DIR "/hostile-findings/pictures/");
        QDir().mkpath(kept);
        if (picture.kind != QLatin1String("special"))
            QFile::copy(QDir(m_dir.path()).filePath(picture.stored), kept + picture.name);
        QFAIL(
            qPrintable(QStringLiteral("%1 %2; the file is kept in %3\n%4")
                           .arg(picture.name, hostile::statusName(result.status), kept, result.diagnostic)));
    }
    QVERIFY2(result.lines.isEmpty(), qPrintable(result.lines.join(u'\n')));
    QVERIFY2(result.outcome == QLatin1String("empty") || result.outcome == QLatin1String("shown"),
             qPrintable(result.outcome));
    if (!picture.expected.isEmpty())
        QCOMPARE(result.outcome, picture.expected);
}

void HostilePictures::barKeepsMoving()
{
    // One card for every picture, in the folder with the pictures.
    QString sql =
        QStringLiteral("CREATE TABLE tblPokemon_Info (ID INTEGER PRIMARY KEY, P_NAME, P_NUMBER, "
                       "P_ELEMENT, P_TYPE, P_TECHNIQUE, P_OTHER_TECHNIQUE, P_EVOLUTION, P_EVOLVES_AT, "
                       "C_EVOLVES_FROM, C_STAGE, C_RARE_SYMBOL, C_SET, C_HEIGHT, C_WEIGHT, "
                       "C_DESCRIPTION, C_POWER, C_ATTACK, C_HITPOINTS, C_CARD_INDEX, C_COUNT, "
                       "Caught, Z_PICTURE);\n");
    for (const auto& picture : m_pictures)
        sql += QStringLiteral("INSERT INTO tblPokemon_Info (P_NAME, C_STAGE, C_SET, Caught, Z_PICTURE) "
                              "VALUES (%1, 'Basic', 'BASE', 0, %2);\n")
                   .arg(sqlText(picture.name), sqlText(picture.stored));
    const QString catalogue = QDir(m_dir.path()).filePath(QStringLiteral("Zelviro2.mdb"));
    {
        QFile file(catalogue);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(hostile::catalogueFromSql(sql));
    }
    const QVector<hostile::ItemResult> results =
        hostile::runItems(QStringLiteral(HOSTILE_CATALOGUE_CHILD), {QStringLiteral("--every-card")},
                          {m_dir.path()}, 120000, boundedEnvironment());
    QFile::remove(catalogue);
    const hostile::ItemResult& result = results.first();
    QVERIFY2(result.status == hostile::ItemResult::Finished,
             qPrintable(hostile::statusName(result.status) + u'\n' + result.diagnostic));
    QCOMPARE(result.outcome, QStringLiteral("window"));
    QCOMPARE(result.lines.size(), m_pictures.size());
    for (int i = 0; i < m_pictures.size(); ++i) {
        const QString line = result.lines[i];
        QVERIFY2(line.startsWith(QStringLiteral("card %1 ").arg(i)), qPrintable(line));
        if (!m_pictures[i].expected.isEmpty())
            QVERIFY2(line.endsWith(m_pictures[i].expected), qPrintable(m_pictures[i].name + u' ' + line));
    }
}

void HostilePictures::cleanupTestCase()
{
    QMap<QString, QMap<QString, int>> table;
    for (int i = 0; i < m_pictures.size() && i < m_results.size(); ++i) {
        const auto& result = m_results[i];
        ++table[m_pictures[i].kind][result.status == hostile::ItemResult::Finished
                                        ? result.outcome
                                        : hostile::statusName(result.status)];
    }
    QStringList damagedShown;
    for (int i = 0; i < m_pictures.size() && i < m_results.size(); ++i) {
        if (m_pictures[i].kind != QLatin1String("valid") && m_pictures[i].kind != QLatin1String("bitflip") &&
            m_results[i].outcome == QLatin1String("shown"))
            damagedShown << m_pictures[i].name;
    }
    qInfo("%lld hostile pictures:", qlonglong(m_pictures.size()));
    qInfo("  shown though damaged: %s", qPrintable(damagedShown.join(u' ')));
    for (auto kind = table.cbegin(); kind != table.cend(); ++kind) {
        QStringList parts;
        for (auto ending = kind->cbegin(); ending != kind->cend(); ++ending)
            parts << QStringLiteral("%1 %2").arg(ending.value()).arg(ending.key());
        qInfo("  %-10s %s", qPrintable(kind.key()), qPrintable(parts.join(QStringLiteral(", "))));
    }
}

QTEST_GUILESS_MAIN(HostilePictures)
#include "hostile_pictures.moc"
