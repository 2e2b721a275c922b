// SPDX-License-Identifier: MIT
// The resources are reachable from an executable that only links zelviro_resources (no
// Q_INIT_RESOURCE anywhere), and the pictures are what the window and the toolbar expect.
#include "ZelviroResources.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QTest>

namespace {

int distinctColours(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            colours.insert(argb.pixel(x, y));
    return int(colours.size());
}

QList<QPoint> corners(const QImage& image)
{
    return {QPoint(0, 0), QPoint(image.width() - 1, 0), QPoint(0, image.height() - 1),
            QPoint(image.width() - 1, image.height() - 1)};
}

} // namespace

class ResourcesTest : public QObject
{
    Q_OBJECT

private slots:
    void resourceIsThere_data();
    void resourceIsThere();
    void picture_data();
    void picture();
    void helpTextLinesFit();
    void helpTextExplains_data();
    void helpTextExplains();
};

void ResourcesTest::resourceIsThere_data()
{
    QTest::addColumn<QString>("path");
    // The paths as the window and the toolbar spell them, not taken from the header.
    QTest::newRow("icon") << QStringLiteral(":/zelviro/icon.png");
    for (int n = 1; n <= 9; ++n)
        QTest::addRow("toolbar %d", n) << QStringLiteral(":/zelviro/toolbar/%1.png").arg(n);
    QTest::newRow("help text") << QStringLiteral(":/zelviro/zelvirotcg.txt");
    QTest::newRow("large icon") << QStringLiteral(":/zelviro/icon-256.png");
}

void ResourcesTest::resourceIsThere()
{
    QFETCH(QString, path);
    QVERIFY(resources::allResourcePaths().contains(path));
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    QVERIFY(file.size() > 0);
}

void ResourcesTest::picture_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<int>("maxColours");
    QTest::addColumn<bool>("palette");

    QTest::newRow("icon") << resources::iconPath << 32 << true << 256 << true;
    QTest::newRow("large icon") << resources::largeIconPath << 256 << true << (1 << 24) << false;
    // Pictures 1 and 9 on a transparent background, the others on white; 2, 7 and 9 in
    // up to 256 colours, the others in up to 16.
    const bool transparent[] = {true, false, false, false, false, false, false, false, true};
    const int colours[] = {16, 256, 16, 16, 16, 16, 256, 16, 256};
    for (int n = 1; n <= 9; ++n)
        QTest::addRow("toolbar %d", n)
            << resources::toolbarPicturePath(n) << 32 << transparent[n - 1] << colours[n - 1] << true;
}

void ResourcesTest::picture()
{
    QFETCH(QString, path);
    QFETCH(int, size);
    QFETCH(bool, transparent);
    QFETCH(int, maxColours);
    QFETCH(bool, palette);

    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("png"));
    QCOMPARE(reader.size(), QSize(size, size));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    if (palette) {
        QCOMPARE(image.format(), QImage::Format_Indexed8);
        QVERIFY(image.colorCount() <= 256);
    }
    QVERIFY2(distinctColours(image) <= maxColours,
             qPrintable(QStringLiteral("%1 colours").arg(distinctColours(image))));
    QVERIFY2(distinctColours(image) > 2, "a picture needs more than a background");

    for (const QPoint& corner : corners(image)) {
        if (transparent)
            QCOMPARE(qAlpha(image.pixel(corner)), 0);
        else
            QCOMPARE(image.pixel(corner), qRgb(255, 255, 255));
    }
    bool anyOpaque = false;
    bool anyTransparent = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            anyOpaque |= qAlpha(image.pixel(x, y)) == 255;
            anyTransparent |= qAlpha(image.pixel(x, y)) < 255;
        }
    }
    QVERIFY(anyOpaque);
    QCOMPARE(anyTransparent, transparent);
}

void ResourcesTest::helpTextLinesFit()
{
    QFile file(resources::helpTextPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(!text.contains('\r'));
    QVERIFY(!text.contains('\t'));
    QVERIFY(text.endsWith('\n'));
    int number = 0;
    for (const QByteArray& line : text.split('\n')) {
        ++number;
        QVERIFY2(QString::fromUtf8(line).size() < 80, qPrintable(QStringLiteral("line %1").arg(number)));
    }
}

void ResourcesTest::helpTextExplains_data()
{
    QTest::addColumn<QString>("phrase");
    for (const char* caption : {"Basic", "Stage 1", "Stage 2", "Base Set", "Jungle Set", "Fossil Set",
                                "Trainer", "Other Cards", "Full Zelviro"})
        QTest::newRow(caption) << QString::fromLatin1(caption);
    QTest::newRow("navigation bar") << QStringLiteral("Scroll through Selected Zelviro");
    QTest::newRow("name picker") << QStringLiteral("Choose a Pokemon");
    QTest::newRow("caught box") << QStringLiteral("Caught it?");
    QTest::newRow("count box") << QStringLiteral("How Many?");
    QTest::newRow("count range") << QStringLiteral("from 0 to 999");
    QTest::newRow("not a number") << QStringLiteral("Only Valid Numbers are allowed here!");
    QTest::newRow("too many") << QStringLiteral(
        "You don't REALLY have that many! - Try a number between 0 and 999");
    QTest::newRow("exit") << QStringLiteral("File > Exit");
    QTest::newRow("help contents") << QStringLiteral("Help > Help Contents");
    QTest::newRow("about") << QStringLiteral("Help > About");
    QTest::newRow("system info") << QStringLiteral("System Info...");
    QTest::newRow("catalogue file") << QStringLiteral("Zelviro2.mdb");
}

void ResourcesTest::helpTextExplains()
{
    QFETCH(QString, phrase);
    QFile file(resources::helpTextPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Phrases may be wrapped across lines; compare with the blanks run together.
    const QString text = QString::fromUtf8(file.readAll()).simplified();
    QVERIFY2(text.contains(phrase), qPrintable(phrase));
}

QTEST_GUILESS_MAIN(ResourcesTest)
#include "tst_resources.moc"
