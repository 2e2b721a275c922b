// SPDX-License-Identifier: MIT
// Loading the current card's picture: finding the file a stored path names, stretching the
// picture to the picture area, and leaving the area empty for whatever cannot be shown.
// Every fixture is made here, in a temporary folder.

#include "picture/CardPicture.h"
#include "picture/SvgReferences.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using picture::loadCardPicture;
using picture::resolvePicturePath;

namespace {

// The picture area's size: 3465 x 4575 twips.
const QSize kArea(231, 305);

const QRgb kTopLeft = qRgb(220, 20, 20);
const QRgb kTopRight = qRgb(20, 200, 20);
const QRgb kBottomLeft = qRgb(20, 20, 220);
const QRgb kBottomRight = qRgb(240, 240, 240);

// A picture of four coloured quarters, so that stretching, cropping and letterboxing show
// in the corners.
QImage quarters(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    const int w = size.width() / 2;
    const int h = size.height() / 2;
    QPainter painter(&image);
    painter.fillRect(0, 0, w, h, QColor(kTopLeft));
    painter.fillRect(w, 0, size.width() - w, h, QColor(kTopRight));
    painter.fillRect(0, h, w, size.height() - h, QColor(kBottomLeft));
    painter.fillRect(w, h, size.width() - w, size.height() - h, QColor(kBottomRight));
    return image;
}

QImage plain(const QSize& size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QByteArray encoded(const QImage& image, const QByteArray& format, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(95);
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(image))
        qFatal("cannot encode a %s fixture: %s", format.constData(), qPrintable(writer.errorString()));
    return bytes;
}

bool sameColour(QRgb actual, QRgb expected, int tolerance = 40)
{
    return qAbs(qRed(actual) - qRed(expected)) <= tolerance &&
        qAbs(qGreen(actual) - qGreen(expected)) <= tolerance &&
        qAbs(qBlue(actual) - qBlue(expected)) <= tolerance;
}

QString colourText(QRgb rgb) { return QColor(rgb).name(); }

// --- Hand-made PNG and GIF files ---------------------------------------------------------

quint32 crc32(const QByteArray& data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : data) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void appendBigEndian32(QByteArray& out, quint32 value)
{
    out.append(char(value >> 24)).append(char(value >> 16)).append(char(value >> 8)).append(char(value));
}

QByteArray pngChunk(const char* type, const QByteArray& payload)
{
    QByteArray chunk;
    appendBigEndian32(chunk, quint32(payload.size()));
    const QByteArray body = QByteArray(type) + payload;
    chunk += body;
    appendBigEndian32(chunk, crc32(body));
    return chunk;
}

// A black-and-white PNG of the given size: one bit a pixel, every pixel black. Its data
// holds the first dataRows rows only (all of them when dataRows is -1).
QByteArray monochromePng(int width, int height, int dataRows = -1)
{
    QByteArray header;
    appendBigEndian32(header, quint32(width));
    appendBigEndian32(header, quint32(height));
    header.append(char(1)).append(char(0)).append(char(0)).append(char(0)).append(char(0));

    const qsizetype rowBytes = 1 + (width + 7) / 8; // filter byte, then the bits
    const QByteArray raw(rowBytes * (dataRows < 0 ? height : dataRows), '\0');
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    png += pngChunk("IHDR", header);
    png += pngChunk("IDAT", qCompress(raw, 9).mid(4)); // qCompress prefixes the size
    png += pngChunk("IEND", QByteArray());
    return png;
}

void appendLittleEndian16(QByteArray& out, int value)
{
    out.append(char(value & 0xFF)).append(char((value >> 8) & 0xFF));
}

// LZW data of a GIF frame of one palette index, minimum code size 2. A clear code every two
// pixels keeps the codes three bits wide, so no real compressor is needed.
QByteArray gifFrameData(int pixels, int index)
{
    constexpr int clearCode = 4;
    constexpr int endCode = 5;
    QByteArray bits;
    quint32 accumulator = 0;
    int filled = 0;
    auto put = [&](int code) {
        accumulator |= quint32(code) << filled;
        filled += 3;
        while (filled >= 8) {
            bits.append(char(accumulator & 0xFF));
            accumulator >>= 8;
            filled -= 8;
        }
    };
    for (int i = 0; i < pixels; ++i) {
        if (i % 2 == 0)
            put(clearCode);
        put(index);
    }
    put(endCode);
    if (filled > 0)
        bits.append(char(accumulator & 0xFF));

    QByteArray data(1, char(2));
    for (qsizetype at = 0; at < bits.size(); at += 255) {
        const QByteArray block = bits.mid(at, 255);
        data.append(char(block.size())).append(block);
    }
    data.append(char(0));
    return data;
}

// An animated GIF whose frames are each one colour of the palette, in order.
QByteArray animatedGif(const QSize& size, const QList<QRgb>& palette, const QList<int>& frames)
{
    QByteArray gif("GIF89a");
    appendLittleEndian16(gif, size.width());
    appendLittleEndian16(gif, size.height());
    gif.append(char(0x91)).append(char(0)).append(char(0)); // four-colour global table
    for (int i = 0; i < 4; ++i) {
        const QRgb c = i < palette.size() ? palette.at(i) : qRgb(0, 0, 0);
        gif.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
    }
    gif.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19); // loop for ever
    for (const int index : frames) {
        gif.append("\x21\xF9\x04\x00\x05\x00\x00\x00", 8); // 50 ms
        gif.append(char(0x2C));
        appendLittleEndian16(gif, 0);
        appendLittleEndian16(gif, 0);
        appendLittleEndian16(gif, size.width());
        appendLittleEndian16(gif, size.height());
        gif.append(char(0));
        gif += gifFrameData(size.width() * size.height(), index);
    }
    gif.append(char(0x3B));
    return gif;
}

// --- The folder of a test ----------------------------------------------------------------

// A temporary folder with a working folder "work" inside it, so a path can also point
// outside the working folder.
class PictureFolder
{
public:
    PictureFolder()
    {
        if (!m_root.isValid() || !QDir(m_root.path()).mkdir(QStringLiteral("work")))
            qFatal("cannot make a temporary folder");
    }

    QDir workingDir() const { return QDir(m_root.filePath(QStringLiteral("work"))); }
    QString path(const QString& relative) const { return workingDir().filePath(relative); }

    // A fixture given as "name" (a small picture), "name/" (a folder), "fifo:name" or
    // "link:name>target".
    void make(const QString& description) const
    {
        if (description.startsWith(u"fifo:")) {
            const QString name = description.mid(5);
            ensureParent(name);
            if (::mkfifo(QFile::encodeName(path(name)).constData(), 0600) != 0)
                qFatal("mkfifo failed");
        } else if (description.startsWith(u"link:")) {
            const QStringList parts = description.mid(5).split(u'>');
            ensureParent(parts.at(0));
            if (!QFile::link(parts.at(1), path(parts.at(0))))
                qFatal("cannot make a link");
        } else if (description.endsWith(u'/')) {
            if (!workingDir().mkpath(description))
                qFatal("cannot make a folder");
        } else {
            write(description, encoded(plain(QSize(12, 16), kTopLeft), "PNG"));
        }
    }

    void write(const QString& relative, const QByteArray& bytes) const
    {
        ensureParent(relative);
        QFile file(path(relative));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            qFatal("cannot write a fixture");
    }

private:
    void ensureParent(const QString& relative) const
    {
        workingDir().mkpath(QFileInfo(path(relative)).path());
    }

    QTemporaryDir m_root;
};

QString canonical(const QString& path) { return QFileInfo(path).canonicalFilePath(); }

} // namespace

class CardPictureTest : public QObject
{
    Q_OBJECT

private slots:
    void resolvesStoredPaths_data();
    void resolvesStoredPaths();
    void boundsTheListingsOfALookUp_data();
    void boundsTheListingsOfALookUp();
    void stretchesToTheArea_data();
    void stretchesToTheArea();
    void keepsTransparency_data();
    void keepsTransparency();
    void loadsThroughWindowsPaths_data();
    void loadsThroughWindowsPaths();
    void refusesWhatCannotBeShown_data();
    void refusesWhatCannotBeShown();
    void neverOpensAFifo_data();
    void neverOpensAFifo();
    void takesTheFirstFrameOfAnAnimation_data();
    void takesTheFirstFrameOfAnAnimation();
    void readsTheFileEachTime();
    void judgesWhatAnSvgNames_data();
    void judgesWhatAnSvgNames();
};

void CardPictureTest::resolvesStoredPaths_data()
{
    QTest::addColumn<QStringList>("fixtures");
    QTest::addColumn<QString>("stored"); // "{wd}" is the working folder's absolute path
    QTest::addColumn<QString>("expected"); // under the working folder; empty: not found

    const QStringList card{"cards/base1-1.png"};
    QTest::newRow("relative") << card << "cards/base1-1.png"
                              << "cards/base1-1.png";
    QTest::newRow("absolute") << card << "{wd}/cards/base1-1.png"
                              << "cards/base1-1.png";
    QTest::newRow("absolute, outside the working folder")
        << QStringList{"../elsewhere/p.png"} << "{wd}/../elsewhere/p.png"
        << "../elsewhere/p.png";
    QTest::newRow("relative, climbing out as stored") << QStringList{"../p.png"} << "../p.png"
                                                      << "../p.png";
    QTest::newRow("backslashes") << card << "cards\\base1-1.png"
                                 << "cards/base1-1.png";
    QTest::newRow("dot parts") << card << ".\\cards\\.\\base1-1.png"
                               << "cards/base1-1.png";
    QTest::newRow("a name with a backslash in it, as stored")
        << QStringList{"cards\\base1-1.png", "cards/base1-1.png"} << "cards\\base1-1.png"
        << "cards\\base1-1.png";
    QTest::newRow("drive path") << card << "C:\\Zelviro\\cards\\base1-1.png"
                                << "cards/base1-1.png";
    QTest::newRow("drive path, name alone") << QStringList{"base1-1.png"} << "C:\\Cards\\base1-1.png"
                                            << "base1-1.png";
    QTest::newRow("drive path, longest trailing parts first")
        << QStringList{"cards/x.png", "x.png"} << "D:\\cards\\x.png"
        << "cards/x.png";
    QTest::newRow("drive path with forward slashes") << card << "c:/Zelviro/cards/base1-1.png"
                                                     << "cards/base1-1.png";
    QTest::newRow("network path") << card << "\\\\server\\share\\cards\\base1-1.png"
                                  << "cards/base1-1.png";
    QTest::newRow("another machine's absolute path") << card << "/home/someone/cards/base1-1.png"
                                                     << "cards/base1-1.png";
    QTest::newRow("drive path does not climb out")
        << QStringList{"../outside.png"} << "C:\\..\\outside.png" << QString();

    const QStringList picture{"pictures/base1-1.jpg"};
    QTest::newRow("wrong case of the name") << picture << "pictures\\Base1-1.JPG"
                                            << "pictures/base1-1.jpg";
    QTest::newRow("wrong case of the folder") << picture << "PICTURES/base1-1.jpg"
                                              << "pictures/base1-1.jpg";
    QTest::newRow("wrong case, drive path") << picture << "C:\\Zelviro\\Pictures\\BASE1-1.jpg"
                                            << "pictures/base1-1.jpg";
    QTest::newRow("wrong case, absolute") << picture << "{wd}/Pictures/base1-1.JPG"
                                          << "pictures/base1-1.jpg";
    QTest::newRow("trailing parts in their case before the whole path in another case")
        << QStringList{"cards/x.png", "x.png"} << "Cards\\x.png"
        << "x.png";
    QTest::newRow("wrong case, climbing out as stored")
        << QStringList{"../Elsewhere/p.png"} << "..\\elsewhere\\P.PNG"
        << "../Elsewhere/p.png";
    QTest::newRow("exact case first") << QStringList{"cards/a.png", "cards/A.png"} << "CARDS/a.png"
                                      << "cards/a.png";
    QTest::newRow("case variants in name order") << QStringList{"cards/a.png", "cards/A.png"} << "cards/a.PNG"
                                                 << "cards/A.png";
    QTest::newRow("case walk skips a folder of the name")
        << QStringList{"cards/X.PNG/", "cards/x.Png"} << "cards/x.png"
        << "cards/x.Png";
    QTest::newRow("link to a picture")
        << QStringList{"real.png", "link:cards/x.png>../real.png"} << "cards/x.png"
        << "cards/x.png";

    QTest::newRow("missing") << QStringList{"cards/other.png"} << "cards/base1-1.png" << QString();
    QTest::newRow("empty path") << card << QString() << QString();
    QTest::newRow("folder named like a picture") << QStringList{"cards/x.png/"} << "cards/x.png" << QString();
    QTest::newRow("folder in another case") << QStringList{"cards/X.PNG/"} << "cards/x.png" << QString();
    QTest::newRow("FIFO named like a picture")
        << QStringList{"fifo:cards/x.png"} << "cards/x.png" << QString();
    QTest::newRow("FIFO in another case") << QStringList{"fifo:cards/X.PNG"} << "Cards\\x.png" << QString();
    QTest::newRow("link to a FIFO") << QStringList{"fifo:pipe", "link:cards/x.png>../pipe"} << "cards/x.png"
                                    << QString();
    QTest::newRow("dangling link") << QStringList{"link:cards/x.png>../nothing.png"} << "cards/x.png"
                                   << QString();
    QTest::newRow("device") << QStringList{} << "/dev/null" << QString();
}

void CardPictureTest::resolvesStoredPaths()
{
    QFETCH(QStringList, fixtures);
    QFETCH(QString, stored);
    QFETCH(QString, expected);

    const PictureFolder folder;
    for (const QString& fixture : fixtures)
        folder.make(fixture);
    stored.replace(QStringLiteral("{wd}"), folder.workingDir().absolutePath());

    const QString resolved = resolvePicturePath(stored, folder.workingDir());
    if (expected.isEmpty()) {
        QCOMPARE(resolved, QString());
        return;
    }
    QVERIFY2(QFileInfo(resolved).isAbsolute(), qPrintable(resolved));
    QCOMPARE(canonical(resolved), canonical(folder.path(expected)));
}

void CardPictureTest::boundsTheListingsOfALookUp_data()
{
    QTest::addColumn<QStringList>("fixtures");
    QTest::addColumn<QString>("stored"); // "{wd}" is the working folder's absolute path
    QTest::addColumn<QString>("expected"); // under the working folder; empty: not found
    QTest::addColumn<int>("listings");

    QStringList bigFolder{"big/qt6/x.png"};
    for (int i = 0; i < 300; ++i)
        bigFolder << QStringLiteral("big/entry-%1/").arg(i);
    QString inAndOut = QStringLiteral("{wd}/big");
    for (int i = 0; i < 500; ++i)
        inAndOut += QStringLiteral("/QT6/..");

    QTest::newRow("exact case lists nothing") << QStringList{"cards/x.png"} << "cards\\x.png"
                                              << "cards/x.png" << 0;
    QTest::newRow("a name in another case lists its folder") << QStringList{"cards/x.png"} << "cards\\X.PNG"
                                                             << "cards/x.png" << 1;
    QTest::newRow("folder and name in another case") << QStringList{"cards/x.png"} << "CARDS/X.PNG"
                                                     << "cards/x.png" << 2;
    QTest::newRow("trailing parts share the listings of the working folder")
        << QStringList{"pictures/x.png"} << "C:\\Zelviro\\Pictures\\X.png"
        << "pictures/x.png" << 2;
    QTest::newRow("climbing in and out of a big folder") << bigFolder << inAndOut + "/QT6/X.PNG"
                                                         << "big/qt6/x.png" << 2;
    QTest::newRow("climbing in and out, then nothing there")
        << bigFolder << inAndOut + "/QT6/Y.PNG" << QString() << 3;
    QTest::newRow("dot parts before the walk") << QStringList{"cards/x.png"} << "./Cards/./other/../X.png"
                                               << "cards/x.png" << 2;
    QTest::newRow("deeper in another case than a look-up may list")
        << QStringList{"a/b/c/d/e/f/g/h/i/x.png"} << "A/B/C/D/E/F/G/H/I/X.PNG" << QString()
        << picture::kMaxPictureListings;
}

void CardPictureTest::boundsTheListingsOfALookUp()
{
    QFETCH(QStringList, fixtures);
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    QFETCH(int, listings);

    const PictureFolder folder;
    for (const QString& fixture : fixtures)
        folder.make(fixture);
    stored.replace(QStringLiteral("{wd}"), folder.workingDir().absolutePath());
    QVERIFY(stored.size() <= picture::kMaxPicturePathLength);

    const picture::PictureLookup found = picture::lookUpPicturePath(stored, folder.workingDir());
    QCOMPARE(found.listings, listings);
    if (expected.isEmpty())
        QCOMPARE(found.path, QString());
    else
        QCOMPARE(canonical(found.path), canonical(folder.path(expected)));
}

void CardPictureTest::stretchesToTheArea_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("pictureSize");
    QTest::addColumn<bool>("progressive");
    QTest::addColumn<QByteArray>("trailer"); // bytes after the picture's end

    QTest::newRow("PNG, wide") << QByteArray("PNG") << QSize(400, 120) << false << QByteArray();
    QTest::newRow("PNG, narrow") << QByteArray("PNG") << QSize(60, 500) << false << QByteArray();
    QTest::newRow("PNG, smaller than the area")
        << QByteArray("PNG") << QSize(12, 20) << false << QByteArray();
    QTest::newRow("PNG, a little larger than the area")
        << QByteArray("PNG") << QSize(246, 342) << false << QByteArray();
    QTest::newRow("PNG, over twice the area")
        << QByteArray("PNG") << QSize(700, 1000) << false << QByteArray();
    QTest::newRow("PNG, twice the area one way")
        << QByteArray("PNG") << QSize(470, 300) << false << QByteArray();
    QTest::newRow("JPEG, wide") << QByteArray("JPEG") << QSize(600, 200) << false << QByteArray();
    QTest::newRow("JPEG, narrow") << QByteArray("JPEG") << QSize(100, 400) << false << QByteArray();
    QTest::newRow("JPEG, large") << QByteArray("JPEG") << QSize(1800, 2400) << false << QByteArray();
    QTest::newRow("JPEG, progressive") << QByteArray("JPEG") << QSize(500, 300) << true << QByteArray();
    QTest::newRow("JPEG, bytes after its end")
        << QByteArray("JPEG") << QSize(300, 300) << false << QByteArray("trailing data of some camera");
}

void CardPictureTest::stretchesToTheArea()
{
    QFETCH(QByteArray, format);
    QFETCH(QSize, pictureSize);
    QFETCH(bool, progressive);
    QFETCH(QByteArray, trailer);

    const PictureFolder folder;
    folder.write(QStringLiteral("card.pic"), encoded(quarters(pictureSize), format, progressive) + trailer);

    const QImage image = loadCardPicture(QStringLiteral("card.pic"), folder.workingDir(), kArea);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), kArea);
    const int right = kArea.width() - 2;
    const int bottom = kArea.height() - 2;
    const struct
    {
        QPoint at;
        QRgb expected;
    } corners[] = {
        {{1, 1}, kTopLeft},
        {{right, 1}, kTopRight},
        {{1, bottom}, kBottomLeft},
        {{right, bottom}, kBottomRight},
    };
    for (const auto& corner : corners) {
        const QRgb actual = image.pixel(corner.at);
        QVERIFY2(sameColour(actual, corner.expected),
                 qPrintable(QStringLiteral("(%1, %2): %3, expected %4")
                                .arg(corner.at.x())
                                .arg(corner.at.y())
                                .arg(colourText(actual), colourText(corner.expected))));
    }
}

// A card with see-through corners keeps them at every size: the area's background shows.
void CardPictureTest::keepsTransparency_data()
{
    QTest::addColumn<QSize>("pictureSize");
    QTest::newRow("near the area") << QSize(246, 342);
    QTest::newRow("over twice the area") << QSize(700, 1000);
    QTest::newRow("smaller than the area") << QSize(40, 50);
}

void CardPictureTest::keepsTransparency()
{
    QFETCH(QSize, pictureSize);
    QImage picture(pictureSize, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    // The left half opaque red, the right half see-through.
    for (int y = 0; y < pictureSize.height(); ++y)
        for (int x = 0; x < pictureSize.width() / 2; ++x)
            picture.setPixel(x, y, qRgba(255, 0, 0, 255));
    const PictureFolder folder;
    folder.write(QStringLiteral("card.png"), encoded(picture, "PNG"));

    const QImage image = loadCardPicture(QStringLiteral("card.png"), folder.workingDir(), kArea);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), kArea);
    QVERIFY(image.hasAlphaChannel());
    const QRgb left = image.pixel(10, kArea.height() / 2);
    const QRgb right = image.pixel(kArea.width() - 10, kArea.height() / 2);
    QCOMPARE(qAlpha(left), 255);
    QVERIFY2(qRed(left) > 240 && qGreen(left) < 15, qPrintable(colourText(left)));
    QCOMPARE(qAlpha(right), 0);
}

void CardPictureTest::loadsThroughWindowsPaths_data()
{
    QTest::addColumn<QString>("stored");

    QTest::newRow("drive path") << QStringLiteral("C:\\Zelviro\\pictures\\base1-1.jpg");
    QTest::newRow("wrong case") << QStringLiteral("Pictures\\Base1-1.JPG");
}

void CardPictureTest::loadsThroughWindowsPaths()
{
    QFETCH(QString, stored);

    const PictureFolder folder;
    folder.write(QStringLiteral("pictures/base1-1.jpg"), encoded(plain(QSize(80, 100), kBottomLeft), "JPEG"));

    const QImage image = loadCardPicture(stored, folder.workingDir(), kArea);
    QCOMPARE(image.size(), kArea);
    QVERIFY(sameColour(image.pixel(kArea.width() / 2, kArea.height() / 2), kBottomLeft));
}

void CardPictureTest::refusesWhatCannotBeShown_data()
{
    QTest::addColumn<QString>("fixture");
    // The fixture decodes with a plain QImageReader: the refusal is the loader's own.
    QTest::addColumn<bool>("decodesOtherwise");

    QTest::newRow("missing") << "missing" << false;
    QTest::newRow("empty path") << "empty path" << false;
    QTest::newRow("empty area") << "empty area" << true;
    QTest::newRow("zero bytes") << "zero bytes" << false;
    QTest::newRow("truncated PNG") << "truncated PNG" << false;
    QTest::newRow("PNG cut in its header") << "PNG cut in its header" << false;
    QTest::newRow("truncated JPEG") << "truncated JPEG" << true;
    QTest::newRow("JPEG without its end marker") << "JPEG without its end marker" << true;
    QTest::newRow("truncated progressive JPEG") << "truncated progressive JPEG" << true;
    QTest::newRow("GIF cut in its first frame") << "GIF cut in its first frame" << true;
    QTest::newRow("text file named .png") << "text file named .png" << false;
    QTest::newRow("directory named x.png") << "directory named x.png" << false;
    QTest::newRow("device") << "device" << false;
    QTest::newRow("30000 x 30000 declared PNG") << "30000 x 30000 declared PNG" << false;
    QTest::newRow("7100 x 7100 PNG") << "7100 x 7100 PNG" << true;
    QTest::newRow("file beyond the size cap") << "file beyond the size cap" << true;
}

void CardPictureTest::refusesWhatCannotBeShown()
{
    QFETCH(QString, fixture);
    QFETCH(bool, decodesOtherwise);

    const PictureFolder folder;
    QString stored = QStringLiteral("x.png");
    QSize area = kArea;
    const QByteArray png = encoded(quarters(QSize(120, 160)), "PNG");
    const QByteArray jpeg = encoded(quarters(QSize(400, 600)), "JPEG");
    const QByteArray progressiveJpeg = encoded(quarters(QSize(400, 600)), "JPEG", true);

    if (fixture == u"missing") {
        folder.write(QStringLiteral("other.png"), png);
    } else if (fixture == u"empty path") {
        folder.write(QStringLiteral("x.png"), png);
        stored.clear();
    } else if (fixture == u"empty area") {
        folder.write(stored, png);
        area = QSize(0, 0);
    } else if (fixture == u"zero bytes") {
        folder.write(stored, QByteArray());
    } else if (fixture == u"truncated PNG") {
        folder.write(stored, png.left(png.size() / 2));
    } else if (fixture == u"PNG cut in its header") {
        folder.write(stored, png.left(20));
    } else if (fixture == u"truncated JPEG") {
        folder.write(stored, jpeg.left(jpeg.size() / 2));
    } else if (fixture == u"JPEG without its end marker") {
        QCOMPARE(jpeg.right(2), QByteArray("\xFF\xD9"));
        folder.write(stored, jpeg.chopped(2));
    } else if (fixture == u"truncated progressive JPEG") {
        // Cut in a later scan: the picture is there, in coarse form.
        folder.write(stored, progressiveJpeg.left(progressiveJpeg.size() * 3 / 4));
    } else if (fixture == u"GIF cut in its first frame") {
        const QByteArray gif = animatedGif(QSize(40, 56), {kTopLeft, kBottomLeft}, {0, 1});
        folder.write(stored, gif.left(gif.size() / 4));
    } else if (fixture == u"text file named .png") {
        folder.write(stored, "Base Set, card 1 of 102\n");
    } else if (fixture == u"directory named x.png") {
        folder.make(QStringLiteral("x.png/"));
    } else if (fixture == u"device") {
        stored = QStringLiteral("/dev/zero");
    } else if (fixture == u"30000 x 30000 declared PNG") {
        folder.write(stored, monochromePng(30000, 30000, 1));
        QCOMPARE(QImageReader(folder.path(stored)).size(), QSize(30000, 30000));
    } else if (fixture == u"7100 x 7100 PNG") {
        // 50.4 megapixels: just above the cap, just under the allocation limit.
        folder.write(stored, monochromePng(7100, 7100));
    } else if (fixture == u"file beyond the size cap") {
        // A good picture with a long tail of zeros (sparse, so cheap to make).
        folder.write(stored, png);
        QVERIFY(QFile::resize(folder.path(stored), picture::kMaxPictureFileBytes + 1));
    } else {
        QFAIL("unknown fixture");
    }

    if (decodesOtherwise) {
        QImageReader::setAllocationLimit(picture::kPictureAllocationLimitMiB);
        QImageReader reader(folder.path(stored));
        QVERIFY2(!reader.read().isNull(), "the fixture does not show what it should");
    }
    const QImage image = loadCardPicture(stored, folder.workingDir(), area);
    QVERIFY2(image.isNull(),
             qPrintable(QStringLiteral("got a %1 x %2 picture").arg(image.width()).arg(image.height())));
}

// A FIFO is never opened: a loader that did open it would block until a writer came. The
// writer here waits for a reader and then feeds it a good picture, so such a loader shows
// a picture instead of hanging the test.
void CardPictureTest::neverOpensAFifo_data()
{
    QTest::addColumn<QStringList>("fixtures");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("fifo");

    QTest::newRow("FIFO named x.png") << QStringList{"fifo:x.png"} << "x.png"
                                      << "x.png";
    QTest::newRow("FIFO found by letter case") << QStringList{"fifo:cards/x.png"} << "Cards\\X.png"
                                               << "cards/x.png";
    QTest::newRow("link to a FIFO") << QStringList{"fifo:pipe", "link:x.png>pipe"} << "x.png"
                                    << "pipe";
}

void CardPictureTest::neverOpensAFifo()
{
    QFETCH(QStringList, fixtures);
    QFETCH(QString, stored);
    QFETCH(QString, fifo);

    const PictureFolder folder;
    for (const QString& fixture : fixtures)
        folder.make(fixture);

    const QByteArray fifoPath = QFile::encodeName(folder.path(fifo));
    const QByteArray picture = encoded(plain(QSize(40, 40), kTopRight), "PNG");
    std::atomic<bool> done = false;
    std::atomic<bool> fed = false;
    std::thread writer([&] {
        while (!done) {
            const int fd = ::open(fifoPath.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                const int flags = ::fcntl(fd, F_GETFL);
                ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
                const bool whole = ::write(fd, picture.constData(), size_t(picture.size())) == picture.size();
                ::close(fd);
                fed = whole;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });

    const QImage image = loadCardPicture(stored, folder.workingDir(), kArea);
    done = true;
    writer.join();
    QVERIFY2(!fed, "the loader opened the FIFO");
    QVERIFY(image.isNull());
}

void CardPictureTest::takesTheFirstFrameOfAnAnimation_data()
{
    QTest::addColumn<int>("frameCount");
    QTest::addColumn<int>("cutBytes"); // taken off the end of the file

    QTest::newRow("two frames") << 2 << 0;
    QTest::newRow("500 frames") << 500 << 0;
    QTest::newRow("500 frames, the last cut off") << 500 << 100;
}

void CardPictureTest::takesTheFirstFrameOfAnAnimation()
{
    QFETCH(int, frameCount);
    QFETCH(int, cutBytes);

    const QList<QRgb> palette{kTopLeft, kBottomLeft};
    QList<int> frames(frameCount, 1);
    frames[0] = 0;
    QByteArray gif = animatedGif(QSize(40, 56), palette, frames);
    gif.chop(cutBytes);

    const PictureFolder folder;
    folder.write(QStringLiteral("card.gif"), gif);
    {
        // The fixture is an animation whose frames a reader finds.
        QImageReader reader(folder.path(QStringLiteral("card.gif")));
        QVERIFY(reader.supportsAnimation());
        QVERIFY(!reader.read().isNull());
        QVERIFY(!reader.read().isNull());
    }

    const QImage image = loadCardPicture(QStringLiteral("card.gif"), folder.workingDir(), kArea);
    QCOMPARE(image.size(), kArea);
    const QRgb centre = image.pixel(kArea.width() / 2, kArea.height() / 2);
    QVERIFY2(sameColour(centre, kTopLeft, 0), qPrintable(colourText(centre)));
}

void CardPictureTest::readsTheFileEachTime()
{
    const PictureFolder folder;
    const QString name = QStringLiteral("card.png");
    folder.write(name, encoded(plain(QSize(50, 70), kTopLeft), "PNG"));
    const QImage first = loadCardPicture(name, folder.workingDir(), kArea);

    folder.write(name, encoded(plain(QSize(50, 70), kTopRight), "PNG"));
    const QImage second = loadCardPicture(name, folder.workingDir(), kArea);

    QFile::remove(folder.path(name));
    const QImage third = loadCardPicture(name, folder.workingDir(), kArea);

    QVERIFY(sameColour(first.pixel(10, 10), kTopLeft, 0));
    QVERIFY(sameColour(second.pixel(10, 10), kTopRight, 0));
    QVERIFY(third.isNull());
}

void CardPictureTest::judgesWhatAnSvgNames_data()
{
    using picture::SvgContent;
    QTest::addColumn<QByteArray>("body"); // inside <svg ...> with xlink declared
    QTest::addColumn<QByteArray>("before"); // before the <svg> element
    QTest::addColumn<int>("expected");
    const QByteArray dtd = "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
                           "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">";
    const QByteArray tinyPng = encoded(plain(QSize(2, 2), kTopLeft), "PNG").toBase64();
    const QByteArray nested =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">"
        "<image xlink:href=\"/dev/tty\"/></svg>";
    const int self = int(SvgContent::SelfContained);
    const int other = int(SvgContent::NamesOtherFiles);

    QTest::newRow("shapes alone") << QByteArray("<rect width=\"9\" height=\"9\"/>") << QByteArray() << self;
    QTest::newRow("the standard document type") << QByteArray("<rect/>") << dtd << self;
    QTest::newRow("references inside the document")
        << QByteArray(
               "<defs><linearGradient id=\"g\"/><rect id=\"r\"/></defs><use xlink:href=\"#r\"/>"
               "<rect fill=\"url(#g)\" style=\"stroke: url( '#g' )\"/><style>rect { fill: url(#g) }</style>")
        << QByteArray() << self;
    QTest::newRow("a picture in a data: URL")
        << QByteArray("<image xlink:href=\"data:image/png;base64," + tinyPng + "\"/>") << QByteArray()
        << self;
    QTest::newRow("a description that speaks of url(x)")
        << QByteArray("<desc>see url(x) and @import</desc>") << QByteArray() << self;
    QTest::newRow("a file by name") << QByteArray("<image xlink:href=\"cover.png\"/>") << QByteArray()
                                    << other;
    QTest::newRow("a file by URL") << QByteArray("<image xlink:href=\" file:///etc/hostname\"/>")
                                   << QByteArray() << other;
    QTest::newRow("a plain href") << QByteArray("<image href=\"/dev/zero\"/>") << QByteArray() << other;
    QTest::newRow("a use of another document")
        << QByteArray("<use xlink:href=\"other.svg#a\"/>") << QByteArray() << other;
    QTest::newRow("a paint from a file")
        << QByteArray("<rect fill=\"url(paint.svg#g)\"/>") << QByteArray() << other;
    QTest::newRow("a style sheet importing a file")
        << QByteArray("<style><![CDATA[@import \"a.css\";]]></style>") << QByteArray() << other;
    QTest::newRow("a style sheet instruction")
        << QByteArray("<rect/>") << QByteArray("<?xml-stylesheet type=\"text/css\" href=\"a.css\"?>")
        << other;
    QTest::newRow("an external entity")
        << QByteArray("<rect/>") << QByteArray("<!DOCTYPE svg [<!ENTITY e SYSTEM \"/dev/tty\">]>") << other;
    QTest::newRow("an SVG in a data: URL that names a file")
        << QByteArray("<image xlink:href=\"data:image/svg+xml;base64," + nested.toBase64() + "\"/>")
        << QByteArray() << other;
    QTest::newRow("not well-formed") << QByteArray("<rect>") << QByteArray() << int(SvgContent::Unreadable);
}

void CardPictureTest::judgesWhatAnSvgNames()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, before);
    QFETCH(int, expected);
    // The xlink prefix is left undeclared where a row declares it, as careless files do.
    const QByteArray document = before +
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"20\" "
        "height=\"30\">" +
        body + "</svg>";
    QCOMPARE(int(picture::judgeSvgContent(document)), expected);

    // Shown, or refused with its reason, through the picture's own load; compressed alike.
    const PictureFolder folder;
    folder.write(QStringLiteral("card.svg"), document);
    const picture::CardPicture shown =
        picture::readCardPicture(QStringLiteral("card.svg"), folder.workingDir(), kArea);
    if (expected == int(picture::SvgContent::SelfContained)) {
        QCOMPARE(shown.problem, picture::PictureProblem::None);
        QCOMPARE(shown.image.size(), kArea);
    } else {
        QVERIFY(shown.image.isNull());
        QCOMPARE(shown.problem,
                 expected == int(picture::SvgContent::NamesOtherFiles)
                     ? picture::PictureProblem::NamesOtherFiles
                     : picture::PictureProblem::NotShown);
    }
    QProcess gzip;
    gzip.start(QStringLiteral("gzip"), {QStringLiteral("-c"), folder.path(QStringLiteral("card.svg"))});
    QVERIFY(gzip.waitForFinished());
    folder.write(QStringLiteral("card.svgz"), gzip.readAllStandardOutput());
    const picture::CardPicture compressed =
        picture::readCardPicture(QStringLiteral("card.svgz"), folder.workingDir(), kArea);
    QCOMPARE(compressed.problem, shown.problem);
    QCOMPARE(compressed.image.isNull(), shown.image.isNull());
}

QTEST_GUILESS_MAIN(CardPictureTest)
#include "tst_cardpicture.moc"
