// SPDX-License-Identifier: MIT
#include "hostile_picture_generator.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>

#include <random>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace hostile {
namespace {

quint32 crc32(const QByteArray& data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char c : data) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void putBig(QByteArray* bytes, int offset, int width, quint64 value)
{
    for (int i = width - 1; i >= 0; --i, value >>= 8)
        if (offset + i < bytes->size())
            (*bytes)[offset + i] = char(value & 0xFF);
}

void putLittle(QByteArray* bytes, int offset, int width, quint64 value)
{
    for (int i = 0; i < width; ++i, value >>= 8)
        if (offset + i < bytes->size())
            (*bytes)[offset + i] = char(value & 0xFF);
}

QImage sampleImage()
{
    QImage image(64, 48, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(x * 4, y * 5, (x * y) & 0xFF, 255 - x));
    return image;
}

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image))
        qFatal("hostile: cannot write %s: %s", format, qPrintable(writer.errorString()));
    return bytes;
}

// A GIF of one 1 x 1 frame, written by hand: this Qt reads GIF but does not write it.
const QByteArray gifHeader("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00", 19);
const QByteArray
    gifFrame("!\xf9\x04\x00\x0a\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00", 23);

// The same picture declaring a huge size in its header, as each format writes it.
QByteArray hugeDeclared(const QString& format, QByteArray bytes)
{
    if (format == u"png") {
        putBig(&bytes, 16, 4, 100000);
        putBig(&bytes, 20, 4, 100000);
        putBig(&bytes, 29, 4, crc32(bytes.mid(12, 17)));
    } else if (format == u"bmp") {
        putLittle(&bytes, 18, 4, 100000);
        putLittle(&bytes, 22, 4, 100000);
    } else if (format == u"gif") {
        putLittle(&bytes, 6, 2, 65535);
        putLittle(&bytes, 8, 2, 65535);
        putLittle(&bytes, 19 + 8 + 5, 2, 65535);
        putLittle(&bytes, 19 + 8 + 7, 2, 65535);
    } else if (format == u"jpeg") {
        const qsizetype sof = bytes.indexOf(QByteArray("\xff\xc0", 2));
        if (sof > 0) {
            putBig(&bytes, int(sof) + 5, 2, 65535);
            putBig(&bytes, int(sof) + 7, 2, 65535);
        }
    } else if (format == u"ppm" || format == u"pgm" || format == u"pbm") {
        // Replaces the width and height, the first two numbers after the magic.
        const qsizetype end = bytes.indexOf('\n', bytes.indexOf('\n') + 1);
        bytes = bytes.left(3) + "100000 100000" + bytes.mid(end);
    } else if (format == u"xpm") {
        bytes.replace("\"64 48 ", "\"100000 100000 ");
    } else if (format == u"xbm") {
        bytes.replace("_width 64", "_width 100000");
        bytes.replace("_height 48", "_height 100000");
    } else if (format == u"ico" || format == u"cur") {
        // The entry's own bitmap header inside the file.
        const int image = int(bytes.at(18) & 0xFF) | int(bytes.at(19) & 0xFF) << 8;
        putLittle(&bytes, image + 4, 4, 100000);
        putLittle(&bytes, image + 8, 4, 200000);
    }
    return bytes;
}

struct Writer
{
    QDir dir;
    QList<HostilePicture>* list;
    void file(const QString& name, const QString& kind, const QByteArray& bytes, const QString& expected)
    {
        QFile out(dir.filePath(name));
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            qFatal("hostile: cannot write %s", qPrintable(name));
        list->append({name, kind, name, expected});
    }
};

} // namespace

QList<HostilePicture> makeHostilePictures(const QString& folder, quint32 seed)
{
    QList<HostilePicture> list;
    Writer writer{QDir(folder), &list};
    std::mt19937 random(seed);
    const QImage image = sampleImage();
    const QString shown = QStringLiteral("shown");
    const QString empty = QStringLiteral("empty");

    struct Format
    {
        const char* name;
        QByteArray bytes;
    };
    const QList<Format> formats = {
        {"png", encoded(image, "png")},      {"jpeg", encoded(image, "jpeg")}, {"bmp", encoded(image, "bmp")},
        {"gif", gifHeader + gifFrame + ";"}, {"ppm", encoded(image, "ppm")},   {"pgm", encoded(image, "pgm")},
        {"pbm", encoded(image, "pbm")},      {"xpm", encoded(image, "xpm")},   {"xbm", encoded(image, "xbm")},
        {"ico", encoded(image, "ico")},      {"cur", encoded(image, "cur")},
    };
    for (const Format& format : formats) {
        const QString name = QLatin1String(format.name);
        const QByteArray& bytes = format.bytes;
        const int size = int(bytes.size());
        auto named = [&](const QString& kind, const QString& detail) {
            return QStringLiteral("%1-%2-%3.%1").arg(name, kind, detail);
        };
        writer.file(named(QStringLiteral("valid"), QStringLiteral("64x48")), QStringLiteral("valid"), bytes,
                    shown);
        writer.file(named(QStringLiteral("empty"), QStringLiteral("0")), QStringLiteral("empty"), {}, empty);
        // Cut inside the header, in the middle and one byte short. A cut picture is not
        // shown, except where the last byte held nothing of it (the end of a PNG's closing
        // chunk, a GIF's trailer after its frame, the line end of a text format).
        const bool lastByteCounts = name == u"jpeg" || name == u"bmp" || name == u"ppm" || name == u"pgm" ||
            name == u"pbm" || name == u"ico" || name == u"cur";
        // A cut BMP and a cut XBM were once shown with their missing rows made up; the
        // cuts below keep them as regressions.
        for (int cut : {1, 8, 16, 33, size / 2, size - 1}) {
            if (cut <= 0 || cut >= size)
                continue;
            writer.file(named(QStringLiteral("truncate"), QString::number(cut)), QStringLiteral("truncate"),
                        bytes.left(cut), cut < size - 1 || lastByteCounts ? empty : QString());
        }
        // The magic of another format, or none.
        QByteArray zeroed = bytes;
        for (int i = 0; i < 4 && i < size; ++i)
            zeroed[i] = '\0';
        writer.file(named(QStringLiteral("magic"), QStringLiteral("zeroed")), QStringLiteral("magic"), zeroed,
                    name == u"xbm" || name == u"ico" || name == u"cur" ? QString() : empty);
        writer.file(named(QStringLiteral("magic"), QStringLiteral("png-on-bmp")), QStringLiteral("magic"),
                    QByteArray("\x89PNG\r\n\x1a\n", 8) + bytes.mid(8), name == u"png" ? QString() : empty);
        writer.file(named(QStringLiteral("huge"), QStringLiteral("declared")), QStringLiteral("huge"),
                    hugeDeclared(name, bytes), name == u"ico" || name == u"cur" ? QString() : empty);
        for (int i = 0; i < 6; ++i) {
            QByteArray flipped = bytes;
            const int offset = int(random() % quint32(size));
            flipped[offset] = char(flipped[offset] ^ (1 << (random() % 8)));
            writer.file(named(QStringLiteral("bitflip"), QString::number(offset)), QStringLiteral("bitflip"),
                        flipped, QString());
        }
    }

    // Deep animation: only the first frame is ever shown.
    QByteArray animation = gifHeader + QByteArray("!\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (int i = 0; i < 100000; ++i)
        animation += gifFrame;
    writer.file(QStringLiteral("gif-animation-100000.gif"), QStringLiteral("animation"), animation + ";",
                shown);
    QByteArray endless = gifHeader;
    for (int i = 0; i < 50000; ++i)
        endless += QByteArray("!\xf9\x04\x00\x0a\x00\x00\x00", 8); // extensions and never a frame
    writer.file(QStringLiteral("gif-animation-noframe.gif"), QStringLiteral("animation"), endless + ";",
                empty);
    // A small file that decodes to many pixels, within the cap.
    {
        QImage bomb(6000, 6000, QImage::Format_Mono);
        bomb.fill(0);
        writer.file(QStringLiteral("png-huge-bomb.png"), QStringLiteral("huge"), encoded(bomb, "png"),
                    QString());
    }
    // A file above the size cap, sparse so it costs no disk.
    {
        const QString name = QStringLiteral("png-huge-file.png");
        writer.file(name, QStringLiteral("huge"), formats.first().bytes, empty);
        if (::truncate(QFile::encodeName(writer.dir.filePath(name)).constData(), 65LL * 1024 * 1024) != 0)
            qFatal("hostile: cannot grow %s", qPrintable(name));
    }

    // Paths that are not regular files.
    const QByteArray base = QFile::encodeName(writer.dir.absolutePath()) + '/';
    auto special = [&](const QString& name, const QString& stored) {
        list.append({QStringLiteral("special-") + name, QStringLiteral("special"), stored, empty});
    };
    // A link that could not be made would leave its case testing nothing.
    auto makeLink = [](const QByteArray& target, const QByteArray& name) {
        if (::symlink(target.constData(), name.constData()) != 0)
            qFatal("hostile: cannot make the link %s", name.constData());
    };
    writer.dir.mkdir(QStringLiteral("folder.png"));
    special(QStringLiteral("directory"), QStringLiteral("folder.png"));
    ::mkfifo(base + "fifo.png", 0600);
    special(QStringLiteral("fifo"), QStringLiteral("fifo.png"));
    makeLink("/dev/zero", base + "zero.png");
    special(QStringLiteral("link-dev-zero"), QStringLiteral("zero.png"));
    makeLink("/dev/urandom", base + "random.png");
    special(QStringLiteral("link-dev-urandom"), QStringLiteral("random.png"));
    makeLink(base + "nowhere.png", base + "dangling.png");
    special(QStringLiteral("link-dangling"), QStringLiteral("dangling.png"));
    makeLink(base + "loop-b.png", base + "loop-a.png");
    makeLink(base + "loop-a.png", base + "loop-b.png");
    special(QStringLiteral("link-loop"), QStringLiteral("loop-a.png"));
    makeLink("fifo.png", base + "to-fifo.png");
    special(QStringLiteral("link-fifo"), QStringLiteral("to-fifo.png"));
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = base + "socket.png";
        if (fd >= 0 && size_t(path.size()) < sizeof address.sun_path) {
            memcpy(address.sun_path, path.constData(), size_t(path.size()));
            if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
                special(QStringLiteral("socket"), QStringLiteral("socket.png"));
        }
        if (fd >= 0)
            ::close(fd);
    }
    // SVG pictures that name other files: Qt's SVG reader would open them by itself, a FIFO
    // for good. None is opened; each leaves the area empty. The FIFO has no writer, so a
    // reader that opened it would never come back.
    {
        if (::mkfifo(base + "cover", 0600) != 0)
            qFatal("hostile: cannot make the FIFO an SVG names");
        const auto svg = [](const QByteArray& body) {
            return QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                              "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"64\" height=\"48\">"
                              "<rect width=\"64\" height=\"48\" fill=\"red\"/>") +
                body + "</svg>";
        };
        const auto naming = [&svg](const QByteArray& target) {
            return svg("<image width=\"32\" height=\"32\" xlink:href=\"" + target + "\"/>");
        };
        const QString reference = QStringLiteral("svg-reference");
        writer.file(QStringLiteral("svg-valid-self-contained.svg"), QStringLiteral("valid"),
                    svg("<use xlink:href=\"#r\"/><rect id=\"r\" fill=\"url(#g)\" width=\"1\" height=\"1\"/>"),
                    shown);
        writer.file(QStringLiteral("svg-reference-fifo.svg"), reference, naming("cover"), empty);
        writer.file(QStringLiteral("svg-reference-fifo-absolute.svg"), reference, naming(base + "cover"),
                    empty);
        writer.file(QStringLiteral("svg-reference-dev-tty.svg"), reference, naming("/dev/tty"), empty);
        writer.file(QStringLiteral("svg-reference-dev-zero.svg"), reference, naming("/dev/zero"), empty);
        writer.file(QStringLiteral("svg-reference-etc-hostname.svg"), reference, naming("/etc/hostname"),
                    empty);
        writer.file(QStringLiteral("svg-reference-file-url.svg"), reference, naming("file:///dev/tty"),
                    empty);
        writer.file(
            QStringLiteral("svg-reference-other-prefix.svg"), reference,
            QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:l=\"http://www.w3.org/1999/xlink\" "
                       "width=\"64\" height=\"48\"><image width=\"9\" height=\"9\" l:href=\"cover\"/></svg>"),
            empty);
        writer.file(QStringLiteral("svg-reference-stylesheet-fifo.svg"), reference,
                    "<?xml version=\"1.0\"?><?xml-stylesheet type=\"text/css\" href=\"cover\"?>" + svg(""),
                    empty);
        writer.file(QStringLiteral("svg-reference-nested-data-url.svg"), reference,
                    naming("data:image/svg+xml;base64," + naming("cover").toBase64()), empty);
        writer.file(QStringLiteral("svg-reference-style-url.svg"), reference,
                    svg("<style>rect { fill: url(cover); }</style>"), empty);
        QByteArray compressed;
        {
            // A gzip stream of the FIFO's SVG: the compressed form is judged as the text is.
            const QByteArray text = naming("cover");
            QByteArray deflated = qCompress(text, 9).mid(4); // a zlib stream after the size
            deflated = deflated.mid(2, deflated.size() - 6); // the raw deflate data
            compressed = QByteArray("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10) + deflated;
            quint32 crc = crc32(text);
            for (int i = 0; i < 4; ++i, crc >>= 8)
                compressed.append(char(crc & 0xFF));
            quint32 length = quint32(text.size());
            for (int i = 0; i < 4; ++i, length >>= 8)
                compressed.append(char(length & 0xFF));
        }
        writer.file(QStringLiteral("svg-reference-compressed-fifo.svgz"), reference, compressed, empty);
    }

    special(QStringLiteral("dev-zero"), QStringLiteral("/dev/zero"));
    special(QStringLiteral("dev-stdin"), QStringLiteral("/dev/stdin"));
    special(QStringLiteral("dev-tty"), QStringLiteral("/dev/tty"));
    special(QStringLiteral("proc-mem"), QStringLiteral("/proc/self/mem"));
    special(QStringLiteral("backslash-dev-zero"), QStringLiteral("\\dev\\zero"));
    special(QStringLiteral("windows-fifo"), QStringLiteral("C:\\Cards\\FIFO.PNG"));
    return list;
}

} // namespace hostile
