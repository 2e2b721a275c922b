// SPDX-License-Identifier: MIT
// The picture area in the real window: a picture that names other files shows nothing and
// says why, a slow picture never holds a move, and a neighbour's picture is made while the
// window is idle, so the move onto it decodes nothing; so is the picture of each
// selection's first card, so a switch decodes nothing either.
#include "browser/CardPictureArea.h"
#include "browser/DataControl.h"
#include "catalogue/Recordset.h"
#include "WindowFixture.h"

#include <QAccessible>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include <sys/stat.h>

using namespace std::chrono_literals;

namespace {

QVariantMap card(const QString& name, const QString& picture)
{
    QVariantMap row = CatalogueFixture::card(name);
    row["Z_PICTURE"] = picture;
    return row;
}

const QString namesOtherFiles = "The picture is not shown: it refers to other files.";
const QString tookTooLong = "The picture is not shown: it took too long to read.";

} // namespace

class tst_PictureArea : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void aPictureNamingOtherFilesSaysWhy();
    void aSlowPictureNeverHoldsAMove();
    void aNeighbourIsMadeWhileTheWindowIsIdle();
    void aSelectionsFirstCardIsMadeWhileTheWindowIsIdle();
    void aSelectionsFirstCardFollowsTheFile_data();
    void aSelectionsFirstCardFollowsTheFile();
    void theFirstPictureIsMadeWhileTheWindowGetsReady();

private:
    QLabel* area() const { return m_f->child<QLabel>("Image1"); }
    browser::DataControl* bar() const { return m_f->child<browser::DataControl>("datZelviro"); }
    picture::PictureLoader* loader() const
    {
        return m_f->window->findChild<browser::CardPictureArea*>()->loader();
    }
    QString description() const
    {
        return QAccessible::queryAccessibleInterface(area())->text(QAccessible::Description);
    }
    void goTo(int position) { QVERIFY(bar()->setBookmark(bar()->recordset()->bookmarkAt(position))); }

    std::unique_ptr<WindowFixture> m_f;
};

void tst_PictureArea::init()
{
    m_f = std::make_unique<WindowFixture>();
    CatalogueFixture& c = m_f->catalogue;
    QImage red(60, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(c.path("red.png")));
    QImage blue(60, 40, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    QVERIFY(blue.save(c.path("blue.png")));
    QImage green(60, 40, QImage::Format_RGB32);
    green.fill(Qt::green);
    QVERIFY(green.save(c.path("green.png")));
    QVERIFY(::mkfifo(QFile::encodeName(c.path("cover")).constData(), 0600) == 0);
    QFile svg(c.path("cover.svg"));
    QVERIFY(svg.open(QIODevice::WriteOnly));
    svg.write(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"9\" "
        "height=\"9\"><image width=\"9\" height=\"9\" xlink:href=\"cover\"/></svg>");
    svg.close();
    c.create({card("Abra", "red.png"), card("Beedrill", "cover.svg"), card("Caterpie", "blue.png"),
              card("Ditto", "red.png"), card("Eevee", "green.png")});
    QVERIFY(m_f->open());
}

void tst_PictureArea::cleanup() { m_f.reset(); }

void tst_PictureArea::aPictureNamingOtherFilesSaysWhy()
{
    QCOMPARE(description(), QStringLiteral("Abra"));
    bar()->moveNext();
    QCOMPARE(bar()->recordset()->position(), 1);
    QVERIFY(area()->pixmap().isNull());
    QCOMPARE(description(), QStringLiteral("Beedrill. ") + namesOtherFiles);
    bar()->moveNext();
    QVERIFY(!area()->pixmap().isNull());
    QCOMPARE(description(), QStringLiteral("Caterpie"));
}

void tst_PictureArea::aSlowPictureNeverHoldsAMove()
{
    // Caterpie's picture is held back; the others are made at once.
    auto state = std::make_shared<std::pair<std::mutex, std::condition_variable>>();
    auto held = std::make_shared<std::atomic<bool>>(true);
    const auto letGo = qScopeGuard([&] {
        {
            std::lock_guard<std::mutex> lock(state->first);
            *held = false;
        }
        state->second.notify_all();
    });
    loader()->setDecoder([state, held](const picture::PictureRequest& request) {
        if (request.stored == u"blue.png") {
            std::unique_lock<std::mutex> lock(state->first);
            state->second.wait(lock, [&] { return !*held; });
        }
        return picture::readCardPicture(request.stored, QDir(request.folder), request.areaSize);
    });
    loader()->setLimits(1s, 2s);

    goTo(2);
    QCOMPARE(bar()->recordset()->position(), 2);
    QVERIFY(area()->pixmap().isNull());
    QCOMPARE(description(), QStringLiteral("Caterpie"));
    // The next card shows its picture while Caterpie's is still being decoded.
    bar()->moveNext();
    QCOMPARE(area()->pixmap().toImage().pixelColor(1, 1), QColor(Qt::red));
    // Back on Caterpie until the time limit: the card stays without it, and says why.
    goTo(2);
    QVERIFY(area()->pixmap().isNull());
    QTRY_COMPARE(description(), QStringLiteral("Caterpie. ") + tookTooLong);
    QVERIFY(area()->pixmap().isNull());
}

void tst_PictureArea::aNeighbourIsMadeWhileTheWindowIsIdle()
{
    // Shared with the decodes, which may outlive this function.
    const auto decodes = std::make_shared<std::atomic<int>>(0);
    loader()->setDecoder([decodes](const picture::PictureRequest& request) {
        ++*decodes;
        return picture::readCardPicture(request.stored, QDir(request.folder), request.areaSize);
    });
    goTo(3);
    // Idle: Eevee's picture is made; Caterpie's and Ditto's were made before.
    QTRY_COMPARE(loader()->runningDecodes(), 0);
    QTRY_COMPARE(decodes->load(), 2);
    bar()->moveNext();
    QCOMPARE(area()->pixmap().toImage().pixelColor(1, 1), QColor(Qt::green));
    QCOMPARE(decodes->load(), 2);
    // A neighbour whose file changed meanwhile is read again.
    QTRY_COMPARE(loader()->runningDecodes(), 0);
    QTest::qWait(20);
    QImage yellow(60, 40, QImage::Format_RGB32);
    yellow.fill(Qt::yellow);
    QVERIFY(yellow.save(m_f->catalogue.path("red.png")));
    bar()->movePrevious();
    QCOMPARE(area()->pixmap().toImage().pixelColor(1, 1), QColor(Qt::yellow));
    QCOMPARE(decodes->load(), 3);
}

void tst_PictureArea::aSelectionsFirstCardIsMadeWhileTheWindowIsIdle()
{
    // Eevee alone is a Stage 1 card, and Caterpie alone of the Jungle set: neither is a
    // neighbour of Abra, the card shown, nor each other's.
    m_f->catalogue.exec("UPDATE tblPokemon_Info SET C_STAGE = 'Stage 1' WHERE P_NAME = 'Eevee'");
    m_f->catalogue.exec("UPDATE tblPokemon_Info SET C_SET = 'JUNGLE' WHERE P_NAME = 'Caterpie'");
    const auto decodes = std::make_shared<std::atomic<int>>(0);
    const auto decoded = std::make_shared<std::mutex>();
    const auto names = std::make_shared<QStringList>();
    loader()->setDecoder([decodes, decoded, names](const picture::PictureRequest& request) {
        ++*decodes;
        {
            std::lock_guard<std::mutex> lock(*decoded);
            *names << request.stored;
        }
        return picture::readCardPicture(request.stored, QDir(request.folder), request.areaSize);
    });
    // The selections' first cards are read with the card of another selection shown.
    auto* window = qobject_cast<browser::frmZelviro*>(m_f->window.get());
    QVERIFY(window);
    window->Toolbar1_ButtonClick("Full");
    QCOMPARE(bar()->recordset()->position(), 0);
    QTRY_COMPARE(loader()->runningDecodes(), 0);
    // Eevee's and Caterpie's pictures (Abra's neighbour's was made when the window opened).
    const auto decodedNames = [&] {
        std::lock_guard<std::mutex> lock(*decoded);
        return QSet<QString>(names->begin(), names->end());
    };
    QTRY_VERIFY(decodedNames().contains("green.png") && decodedNames().contains("blue.png"));
    QTRY_COMPARE(loader()->runningDecodes(), 0);
    const int before = decodes->load();
    window->Toolbar1_ButtonClick("Stage2"); // none: no card shown
    window->Toolbar1_ButtonClick("Stage1");
    QCOMPARE(area()->pixmap().toImage().pixelColor(1, 1), QColor(Qt::green));
    QTRY_COMPARE(loader()->runningDecodes(), 0);
    window->Toolbar1_ButtonClick("Jungle");
    QCOMPARE(area()->pixmap().toImage().pixelColor(1, 1), QColor(Qt::blue));
    QCOMPARE(decodes->load(), before);
    // A first card whose picture changed since is read again.
    QTRY_COMPARE(loader()->runningDecodes(), 0);
    QTest::qWait(20);
    QImage yellow(60, 40, QImage::Format_RGB32);
    yellow.fill(Qt::yellow);
    QVERIFY(yellow.save(m_f->catalogue.path("green.png")));
    window->Toolbar1_ButtonClick("Stage1");
    QCOMPARE(area()->pixmap().toImage().pixelColor(1, 1), QColor(Qt::yellow));
    QCOMPARE(decodes->load(), before + 1);
}

void tst_PictureArea::aSelectionsFirstCardFollowsTheFile_data()
{
    QTest::addColumn<bool>("byThisWindow"); // else by another program
    QTest::newRow("changed by another program") << false;
    QTest::newRow("changed through the window's own connection") << true;
}

// The first cards' pictures are read again once the file changed, and only then; a
// switch after the change makes the picture the first card has now.
void tst_PictureArea::aSelectionsFirstCardFollowsTheFile()
{
    QFETCH(bool, byThisWindow);
    m_f->catalogue.exec("UPDATE tblPokemon_Info SET C_SET = 'JUNGLE' WHERE P_NAME = 'Caterpie'");
    QImage yellow(60, 40, QImage::Format_RGB32);
    yellow.fill(Qt::yellow);
    QVERIFY(yellow.save(m_f->catalogue.path("yellow.png")));
    const auto decoded = std::make_shared<std::mutex>();
    const auto names = std::make_shared<QStringList>();
    loader()->setDecoder([decoded, names](const picture::PictureRequest& request) {
        {
            std::lock_guard<std::mutex> lock(*decoded);
            *names << request.stored;
        }
        return picture::readCardPicture(request.stored, QDir(request.folder), request.areaSize);
    });
    const auto decodedNames = [&] {
        std::lock_guard<std::mutex> lock(*decoded);
        return *names;
    };
    auto* window = qobject_cast<browser::frmZelviro*>(m_f->window.get());
    QVERIFY(window);
    window->Toolbar1_ButtonClick("Full");
    QTRY_VERIFY(decodedNames().contains("blue.png"));
    QTRY_COMPARE(loader()->runningDecodes(), 0);
    // Caterpie, the Jungle set's first card, is given another picture.
    if (byThisWindow) {
        window->Toolbar1_ButtonClick("Jungle");
        QCOMPARE(area()->pixmap().toImage().pixelColor(1, 1), QColor(Qt::blue));
        QString error;
        QVERIFY2(bar()->recordset()->update({{"Z_PICTURE", "yellow.png"}}, &error), qPrintable(error));
    } else {
        m_f->catalogue.exec("UPDATE tblPokemon_Info SET Z_PICTURE = 'yellow.png' WHERE P_NAME = 'Caterpie'");
    }
    window->Toolbar1_ButtonClick("Base");
    QTRY_VERIFY(decodedNames().contains("yellow.png"));
    QTRY_COMPARE(loader()->runningDecodes(), 0);
    const int before = int(decodedNames().size());
    window->Toolbar1_ButtonClick("Jungle");
    QCOMPARE(area()->pixmap().toImage().pixelColor(1, 1), QColor(Qt::yellow));
    QCOMPARE(decodedNames().size(), before);
}

void tst_PictureArea::theFirstPictureIsMadeWhileTheWindowGetsReady()
{
    frmZelviro window;
    picture::PictureLoader* pictures = window.findChild<browser::CardPictureArea*>()->loader();
    // Limits no loaded machine reaches, so what is seen is the order, never a time-out.
    pictures->setLimits(10s, 20s);
    QVERIFY(window.load());
    auto* first = window.findChild<QLabel*>(QStringLiteral("Image1"));
    // Loaded, not shown: Abra's picture is being made, and nothing waited for it.
    QVERIFY(first->pixmap().isNull());
    QCOMPARE(pictures->runningDecodes(), 1);
    const auto decodes = std::make_shared<std::atomic<int>>(0);
    pictures->setDecoder([decodes](const picture::PictureRequest& request) {
        ++*decodes;
        return picture::readCardPicture(request.stored, QDir(request.folder), request.areaSize);
    });
    window.show();
    // Shown, before anything is drawn: the picture is there, the neighbour not begun.
    QVERIFY(!first->pixmap().isNull());
    QCOMPARE(first->pixmap().toImage().pixelColor(1, 1), QColor(Qt::red));
    QCOMPARE(pictures->runningDecodes(), 0);
    QCOMPARE(decodes->load(), 0);
    // Drawn: Beedrill's picture is made while the window is idle.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(decodes->load(), 1);
    QTRY_COMPARE(pictures->runningDecodes(), 0);
}

QTEST_MAIN(tst_PictureArea)
#include "tst_picturearea.moc"
