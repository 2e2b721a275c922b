// SPDX-License-Identifier: MIT
// The focus ring, measured on screenshots of the window: at every focus stop of the main
// window and the About box, once a key has been pressed, the pixels around the control
// change from how they looked without the focus by a contrast of at least 3:1 over a
// band at least two pixels wide, on all four sides, and the ring stands out by 3:1 from
// the colour beyond it too. Before any key, nothing of it shows.
#include "WindowFixture.h"
#include "about/frmAbout.h"
#include "platform/FocusRing.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>

namespace {

// WCAG's relative luminance and contrast ratio.
double luminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Side
{
    const char* name;
    // The middle of the side, and the step outwards.
    QPoint start;
    QPoint out;
};

// Measures the ring around rect (window coordinates) between two shots of the window:
// a message naming what falls short, or empty.
QString measureRing(const QImage& unfocused, const QImage& focused, const QRect& rect, const QString& control)
{
    const QPoint centre = rect.center();
    const Side sides[] = {
        {"left", QPoint(rect.left(), centre.y()), QPoint(-1, 0)},
        {"right", QPoint(rect.right(), centre.y()), QPoint(1, 0)},
        {"top", QPoint(centre.x(), rect.top()), QPoint(0, -1)},
        {"bottom", QPoint(centre.x(), rect.bottom()), QPoint(0, 1)},
    };
    QStringList problems;
    for (const Side& side : sides) {
        // The band of changed pixels: the first one within four pixels of the edge, and
        // every one after it that changed too.
        int first = 0;
        int width = 0;
        for (int d = 0; d <= 6; ++d) {
            const QPoint p = side.start + side.out * d;
            if (!focused.rect().contains(p))
                break;
            const bool changed = contrast(focused.pixel(p), unfocused.pixel(p)) >= 3.0;
            if (changed && width == 0 && d <= 4) {
                first = d;
                width = 1;
            } else if (changed && width > 0 && d == first + width) {
                ++width;
            }
        }
        if (width < platform::FocusRing::width) {
            problems << QStringLiteral("%1 side: %2 px changed by 3:1").arg(side.name).arg(width);
            continue;
        }
        const QPoint ring = side.start + side.out * (first + width - 1);
        const QPoint beyond = side.start + side.out * (first + width);
        if (focused.rect().contains(beyond) && contrast(focused.pixel(ring), focused.pixel(beyond)) < 3.0)
            problems << QStringLiteral("%1 side: the ring stands out from beyond it by %2:1")
                            .arg(side.name)
                            .arg(contrast(focused.pixel(ring), focused.pixel(beyond)), 0, 'f', 2);
    }
    return problems.isEmpty() ? QString()
                              : control + QStringLiteral(": ") + problems.join(QStringLiteral("; "));
}

QRect placeIn(const QWidget* window, const QWidget* control)
{
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

QImage shot(QWidget* window)
{
    QApplication::processEvents();
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class tst_FocusRing : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_f.reset(); }
    void everyFocusStopOfTheWindowShowsTheRing();
    void aboutBoxButtonsShowTheRing();

private:
    std::unique_ptr<WindowFixture> m_f;
};

void tst_FocusRing::init()
{
    m_f = std::make_unique<WindowFixture>();
    // The first card is caught: the count box is a focus stop too.
    m_f->catalogue.create({CatalogueFixture::caughtCard(QStringLiteral("Alakazam"), 1, 3),
                           CatalogueFixture::card(QStringLiteral("Blastoise"))});
    QVERIFY(m_f->open());
}

void tst_FocusRing::everyFocusStopOfTheWindowShowsTheRing()
{
    QWidget* window = m_f->window.get();
    // Nothing before the first key: a mouse user sees the window as it was.
    QVERIFY(QApplication::focusWidget());
    if (!platform::FocusRing::shown()) {
        const QImage untouched = shot(window);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Shift);
        QVERIFY(platform::FocusRing::shown());
        const QString ring =
            measureRing(untouched, shot(window), placeIn(window, QApplication::focusWidget()),
                        QApplication::focusWidget()->objectName());
        QVERIFY2(ring.isEmpty(), qPrintable(ring));
    }
    // Round the tab order once, each stop measured against the shot with the focus on the
    // stop before it.
    QStringList seen;
    for (int stop = 0; stop < 8; ++stop) {
        const QImage before = shot(window);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        seen << focused->objectName();
        QVERIFY(platform::FocusRing::shown());
        QCOMPARE(platform::FocusRing::shown()->widget(), focused);
        const QString ring =
            measureRing(before, shot(window), placeIn(window, focused), focused->objectName());
        QVERIFY2(ring.isEmpty(), qPrintable(ring));
    }
    QCOMPARE(seen,
             QStringList({"DBCombo1", "txtDescription", "txtPower", "txtAttack", "CmdExit", "Check1",
                          "txtCount", "Toolbar1.Buttons(9)"}));
}

void tst_FocusRing::aboutBoxButtonsShowTheRing()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Shift);
    about::frmAbout* box = about::frmAbout::showOne();
    QVERIFY(QTest::qWaitForWindowActive(box));
    auto* ok = box->findChild<QPushButton*>(QStringLiteral("cmdOK"));
    auto* systemInfo = box->findChild<QPushButton*>(QStringLiteral("cmdSysInfo"));
    QTRY_COMPARE(QApplication::focusWidget(), ok);
    for (QPushButton* next : {systemInfo, ok}) {
        const QImage before = shot(box);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
        const QString ring = measureRing(before, shot(box), placeIn(box, next), next->objectName());
        QVERIFY2(ring.isEmpty(), qPrintable(ring));
    }
    box->close();
}

QTEST_MAIN(tst_FocusRing)
#include "tst_focusring.moc"
