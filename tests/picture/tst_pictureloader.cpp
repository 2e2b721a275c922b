// SPDX-License-Identifier: MIT
// Pictures decoded off the window's thread: the wait, the time limit, a later card that
// never waits for an earlier one, and the neighbours made beforehand, used only while their
// file is unchanged.
#include "picture/PictureLoader.h"

#include <QFile>
#include <QImageWriter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

using namespace std::chrono_literals;
using picture::CardPicture;
using picture::PictureLoader;
using picture::PictureProblem;
using picture::PictureRequest;

namespace {

const QSize kArea(229, 303);

// The waits are long enough for a decode to start on a loaded machine under the sanitizers:
// a picture expected in time is never late, and one held back is pending all the same.

// A decoder that makes a plain picture at once, except for the stored names a test holds
// back, which it makes only once let go (at the latest when the decoder goes). Its state
// lives as long as the last decode that uses it.
class HeldDecoder
{
public:
    ~HeldDecoder() { letGo(); }

    PictureLoader::Decoder decoder()
    {
        return [state = m_state](const PictureRequest& request) {
            ++state->calls;
            std::unique_lock<std::mutex> lock(state->mutex);
            state->changed.wait(lock, [&] { return !state->held.contains(request.stored); });
            CardPicture made;
            made.image = QImage(request.areaSize, QImage::Format_RGB32);
            made.image.fill(Qt::green);
            return made;
        };
    }
    void hold(const QString& stored)
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->held.insert(stored);
    }
    void letGo()
    {
        {
            std::lock_guard<std::mutex> lock(m_state->mutex);
            m_state->held.clear();
        }
        m_state->changed.notify_all();
    }
    int calls() const { return m_state->calls; }

private:
    struct State
    {
        std::mutex mutex;
        std::condition_variable changed;
        QSet<QString> held;
        std::atomic<int> calls{0};
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

PictureRequest request(const QString& stored, const QString& folder = QStringLiteral("/"))
{
    return {stored, folder, kArea};
}

void writePicture(const QString& path, QColor colour, QSize size = QSize(20, 30))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QImageWriter writer(path, "png");
    if (!writer.write(image))
        qFatal("cannot write a fixture");
}

QColor middleColour(const QImage& image) { return image.pixelColor(image.width() / 2, image.height() / 2); }

} // namespace

class tst_PictureLoader : public QObject
{
    Q_OBJECT

private slots:
    void aSlowPictureNeverHoldsTheWindow();
    void aSlowPictureShowsWhenItIsDone();
    void decodesAtOnceAreBounded();
    void aNeighbourMadeBeforehandIsUsed();
    void aChangedFileIsReadAgain_data();
    void aChangedFileIsReadAgain();
    void aNeighbourIsJudgedAsTheCardIs();
};

void tst_PictureLoader::aSlowPictureNeverHoldsTheWindow()
{
    HeldDecoder held;
    PictureLoader loader;
    loader.setDecoder(held.decoder());
    loader.setLimits(1s, 3s);
    QSignalSpy settled(&loader, &PictureLoader::settled);
    held.hold(QStringLiteral("slow"));

    const PictureLoader::Answer slow = loader.load(request(QStringLiteral("slow")));
    QVERIFY(slow.pending);
    QVERIFY(slow.picture.image.isNull());
    // The next card is made while the first is still being decoded.
    const PictureLoader::Answer next = loader.load(request(QStringLiteral("next")));
    QVERIFY(!next.pending);
    QCOMPARE(next.picture.image.size(), kArea);
    QCOMPARE(loader.runningDecodes(), 1);
    // Back onto the slow card: its time limit runs from its decode's start, and then the
    // card stays without its picture, saying why.
    const PictureLoader::Answer again = loader.load(request(QStringLiteral("slow")));
    QVERIFY(again.pending);
    QCOMPARE(held.calls(), 2);
    QVERIFY(settled.wait(2000));
    QCOMPARE(settled.size(), 1);
    QCOMPARE(settled.first().at(0).toULongLong(), again.ticket);
    const auto tooLong = settled.first().at(1).value<CardPicture>();
    QCOMPARE(tooLong.problem, PictureProblem::TookTooLong);
    QVERIFY(tooLong.image.isNull());
    QVERIFY(!picture::describeProblem(tooLong.problem).isEmpty());
    held.letGo();
    QTRY_COMPARE(loader.runningDecodes(), 0);
    QCOMPARE(settled.size(), 1); // the end of a load given up is not told again
}

void tst_PictureLoader::aSlowPictureShowsWhenItIsDone()
{
    HeldDecoder held;
    PictureLoader loader;
    loader.setDecoder(held.decoder());
    loader.setLimits(1s, 30s);
    QSignalSpy settled(&loader, &PictureLoader::settled);
    held.hold(QStringLiteral("slow"));
    const PictureLoader::Answer slow = loader.load(request(QStringLiteral("slow")));
    QVERIFY(slow.pending);
    held.letGo();
    QVERIFY(settled.wait(5000));
    QCOMPARE(settled.first().at(0).toULongLong(), slow.ticket);
    QCOMPARE(settled.first().at(1).value<CardPicture>().image.size(), kArea);

    // Left before it was done: nothing is told.
    settled.clear();
    held.hold(QStringLiteral("slow again"));
    QVERIFY(loader.load(request(QStringLiteral("slow again"))).pending);
    QVERIFY(!loader.load(request(QStringLiteral("quick"))).pending);
    held.letGo();
    QTRY_COMPARE(loader.runningDecodes(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(settled.size(), 0);
}

void tst_PictureLoader::decodesAtOnceAreBounded()
{
    HeldDecoder held;
    PictureLoader loader;
    loader.setDecoder(held.decoder());
    loader.setLimits(1s, 30s);
    for (int i = 0; i < picture::kMaxRunningDecodes; ++i) {
        held.hold(QString::number(i));
        QVERIFY(loader.load(request(QString::number(i))).pending);
    }
    QCOMPARE(loader.runningDecodes(), picture::kMaxRunningDecodes);
    // None is free: the card is shown without its picture at once, and says why.
    const PictureLoader::Answer refused = loader.load(request(QStringLiteral("one more")));
    QVERIFY(!refused.pending);
    QCOMPARE(refused.picture.problem, PictureProblem::TookTooLong);
    QCOMPARE(held.calls(), picture::kMaxRunningDecodes);
    held.letGo();
    QTRY_COMPARE(loader.runningDecodes(), 0);
    QVERIFY(!loader.load(request(QStringLiteral("one more"))).picture.image.isNull());
}

void tst_PictureLoader::aNeighbourMadeBeforehandIsUsed()
{
    QTemporaryDir folder;
    writePicture(folder.filePath(QStringLiteral("next.png")), Qt::blue);
    writePicture(folder.filePath(QStringLiteral("before.png")), Qt::red);
    // Shared with the decodes, which may outlive this function.
    const auto decodes = std::make_shared<std::atomic<int>>(0);
    PictureLoader loader;
    loader.setDecoder([decodes](const PictureRequest& asked) {
        ++*decodes;
        return picture::readCardPicture(asked.stored, QDir(asked.folder), asked.areaSize);
    });
    loader.prefetch({request(QStringLiteral("next.png"), folder.path()),
                     request(QStringLiteral("before.png"), folder.path())});
    QTRY_COMPARE(decodes->load(), 2);
    QTRY_COMPARE(loader.runningDecodes(), 0);
    for (const auto& [name, colour] :
         {std::pair{"next.png", QColor(Qt::blue)}, std::pair{"before.png", QColor(Qt::red)}}) {
        const PictureLoader::Answer answer = loader.load(request(QLatin1String(name), folder.path()));
        QVERIFY(!answer.pending);
        QCOMPARE(middleColour(answer.picture.image), colour);
    }
    QCOMPARE(decodes->load(), 2);
    // Asked again, a neighbour already made is not made again.
    loader.prefetch({request(QStringLiteral("next.png"), folder.path())});
    QCoreApplication::processEvents();
    QCOMPARE(decodes->load(), 2);
}

void tst_PictureLoader::aChangedFileIsReadAgain_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("written again, same size") << "rewrite";
    QTest::newRow("replaced by another file") << "replace";
    QTest::newRow("removed") << "remove";
    QTest::newRow("touched") << "touch";
}

void tst_PictureLoader::aChangedFileIsReadAgain()
{
    QFETCH(QString, change);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("card.png"));
    writePicture(path, Qt::blue);
    PictureLoader loader;
    loader.prefetch({request(QStringLiteral("card.png"), folder.path())});
    QTRY_COMPARE(loader.runningDecodes(), 0);
    QTest::qWait(20); // a later time stamp, whatever the file system's granularity

    QColor expected = Qt::yellow;
    if (change == u"rewrite") {
        writePicture(path, Qt::yellow);
    } else if (change == u"replace") {
        writePicture(path + QStringLiteral(".new"), Qt::yellow);
        QVERIFY(::rename(QFile::encodeName(path + QStringLiteral(".new")).constData(),
                         QFile::encodeName(path).constData()) == 0);
    } else if (change == u"remove") {
        QVERIFY(QFile::remove(path));
        expected = QColor();
    } else {
        // The same content, touched: read again all the same, and the same picture.
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), nullptr, 0) == 0);
        expected = Qt::blue;
    }
    const PictureLoader::Answer answer = loader.load(request(QStringLiteral("card.png"), folder.path()));
    QVERIFY(!answer.pending);
    if (!expected.isValid()) {
        QVERIFY(answer.picture.image.isNull());
        return;
    }
    QCOMPARE(middleColour(answer.picture.image), expected);
}

void tst_PictureLoader::aNeighbourIsJudgedAsTheCardIs()
{
    // A neighbour whose picture names a FIFO: the prefetch ends, nothing waits on the FIFO,
    // and the card, when it comes, says why it shows nothing.
    QTemporaryDir folder;
    const QByteArray fifo = QFile::encodeName(folder.filePath(QStringLiteral("cover")));
    QVERIFY(::mkfifo(fifo.constData(), 0600) == 0);
    QFile svg(folder.filePath(QStringLiteral("card.svg")));
    QVERIFY(svg.open(QIODevice::WriteOnly));
    svg.write(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"9\" "
        "height=\"9\"><image width=\"9\" height=\"9\" xlink:href=\"" +
        fifo + "\"/></svg>");
    svg.close();
    PictureLoader loader;
    loader.prefetch({request(QStringLiteral("card.svg"), folder.path()),
                     request(QStringLiteral("cover"), folder.path())});
    QTRY_COMPARE(loader.runningDecodes(), 0);
    QCOMPARE(loader.load(request(QStringLiteral("card.svg"), folder.path())).picture.problem,
             PictureProblem::NamesOtherFiles);
    const PictureLoader::Answer cover = loader.load(request(QStringLiteral("cover"), folder.path()));
    QVERIFY(!cover.pending);
    QVERIFY(cover.picture.image.isNull());
}

QTEST_GUILESS_MAIN(tst_PictureLoader)
#include "tst_pictureloader.moc"
