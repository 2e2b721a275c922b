// SPDX-License-Identifier: MIT
// The About box as a window: the place, text, font and colour of each control, row by
// row; how it is shown (one box, no owner, not modal, built afresh); its keys.
#include "about/frmAbout.h"

#include "platform/InMemoryRegistry.h"
#include "about/LineControl.h"
#include "platform/MessageBoxes.h"
#include "platform/Twips.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

using about::frmAbout;
using about::LineControl;

using platform::twipsRect;
namespace reg = platform::reg;

namespace {

const QString iconResource = QStringLiteral(":/zelviro/icon.png");

void closeEveryBox()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<frmAbout*>(widget))
            widget->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A box whose System Info starts "C:\Tools\msinfo32.exe" through a recording launcher.
struct BoxWithTool
{
    BoxWithTool()
    {
        registry.setString(reg::HKeyLocalMachine, about::SystemInfoLauncher::pathKey, "PATH",
                           "C:\\Tools\\msinfo32.exe");
        starter.startable = {"C:\\Tools\\msinfo32.exe"};
        box = new frmAbout(registry, files, starter);
    }
    ~BoxWithTool() { delete box; } // it refers to the members above

    bool showActive()
    {
        box->show();
        box->activateWindow();
        return QTest::qWaitForWindowActive(box);
    }

    template <typename T> T* child(const char* name) const
    {
        return box->findChild<T*>(QString::fromLatin1(name));
    }

    platform::InMemoryRegistry registry;
    platform::RecordingNormalFileCheck files;
    platform::RecordingProcessStarter starter;
    platform::RecordingMessageBoxes boxes;
    QPointer<frmAbout> box;
};

bool isDestroyed(const QPointer<frmAbout>& box)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return box.isNull();
}

} // namespace

class AboutBoxTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void window();
    void controls_data();
    void controls();
    void textsFitTheirLabels_data();
    void textsFitTheirLabels();
    void lines_data();
    void lines();
    void icon();

    void titleIsDrawnBold();
    void accessibility_data();
    void accessibility();

    void okHasTheFocusAtOpen();
    void iconTakesNoFocus();
    void tabOrder();
    void enter_data();
    void enter();
    void altSPressesSystemInfo();
    void escapeCloses_data();
    void escapeCloses();
    void okAndCloseBoxClose_data();
    void okAndCloseBoxClose();

    void showOneShowsOneBox();
    void eachShowingBuildsAfresh();
    void noOwnerAndNotModal();
    void keepsTheProgramRunning();
};

void AboutBoxTest::cleanup() { closeEveryBox(); }

void AboutBoxTest::window()
{
    std::unique_ptr<frmAbout> box(new frmAbout);
    QCOMPARE(box->objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(box->windowTitle(), QStringLiteral("About Zelviro TCG"));
    // Client area 5730 x 3555 at its stored place, and fixed.
    QCOMPARE(box->geometry(), QRect(platform::twipsPoint(2340, 1935), platform::twipsSize(5730, 3555)));
    QCOMPARE(box->minimumSize(), platform::twipsSize(5730, 3555));
    QCOMPARE(box->maximumSize(), platform::twipsSize(5730, 3555));
    // No task-bar entry, no minimise or maximise button, a close box.
    const Qt::WindowFlags flags = box->windowFlags();
    QCOMPARE(box->windowType(), Qt::Tool);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(flags & Qt::MSWindowsFixedSizeDialogHint);
    // Closing destroys it; while open it keeps the program running.
    QVERIFY(box->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(box->testAttribute(Qt::WA_QuitOnClose));
    QVERIFY(!box->isModal());
    QCOMPARE(box->windowModality(), Qt::NonModal);
    QCOMPARE(box->parentWidget(), nullptr);
    // The window's default font, used by every control that names none.
    QCOMPARE(box->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(box->font().pixelSize(), 11);
}

void AboutBoxTest::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("black");

    const QString sansSerif = QStringLiteral("MS Sans Serif");
    QTest::newRow("picIcon") << "picIcon"
                             << "QLabel" << twipsRect(240, 240, 540, 540) << QString() << sansSerif << 11
                             << false << false;
    // A label that draws its bold text bold in a face without a bold weight of its own.
    QTest::newRow("lblTitle") << "lblTitle"
                              << "about::EmboldenedLabel" << twipsRect(1050, 240, 3885, 300)
                              << "Zelviro TCG - V4.1" << sansSerif << 13 << true << true;
    QTest::newRow("lblDescription") << "lblDescription"
                                    << "QLabel" << twipsRect(1020, 720, 3885, 330)
                                    << "We Caught 'em All - Now you can too!"
                                    << "Comic Sans MS" << 13 << true << true;
    QTest::newRow("lblVersion") << "lblVersion"
                                << "QLabel" << twipsRect(960, 2160, 3885, 225)
                                << "Copyright © the Zelviro TCG authors" << sansSerif << 11 << false << false;
    QTest::newRow("cmdOK") << "cmdOK"
                           << "QPushButton" << twipsRect(4245, 2625, 1260, 345) << "OK" << sansSerif << 11
                           << false << false;
    QTest::newRow("lblDisclaimer")
        << "lblDisclaimer"
        << "QLabel" << twipsRect(240, 2640, 3330, 825)
        << QStringLiteral(
               "Zelviro TCG is neither endorsed nor authorised by the holders of the rights in the "
               "Pokémon trading card game.")
        << sansSerif << 11 << false << true;
    QTest::newRow("cmdSysInfo") << "cmdSysInfo"
                                << "QPushButton" << twipsRect(4260, 3075, 1245, 345) << "&System Info..."
                                << sansSerif << 11 << false << false;
}

void AboutBoxTest::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(bool, black);

    std::unique_ptr<frmAbout> box(new frmAbout);
    auto* control = box->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget(), box.get());
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), className);
    QCOMPARE(control->geometry(), place);
    QCOMPARE(control->font().family(), family);
    QCOMPARE(control->font().pixelSize(), pixels);
    QCOMPARE(control->font().bold(), bold);
    if (auto* label = qobject_cast<QLabel*>(control)) {
        QCOMPARE(label->text(), text);
        if (name != QLatin1String("picIcon")) {
            QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        }
    }
    if (auto* button = qobject_cast<QPushButton*>(control))
        QCOMPARE(button->text(), text);
    const QColor textColour = control->palette().color(QPalette::WindowText);
    if (black)
        QCOMPARE(textColour, QColor(Qt::black));
    else
        QCOMPARE(textColour, box->palette().color(QPalette::WindowText));
}

void AboutBoxTest::textsFitTheirLabels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("oneLine");
    QTest::newRow("lblTitle") << "lblTitle" << true;
    QTest::newRow("lblDescription") << "lblDescription" << true;
    QTest::newRow("lblVersion") << "lblVersion" << true;
    QTest::newRow("lblDisclaimer") << "lblDisclaimer" << false;
}

// With the fonts the program is drawn for, no text is cut off at its label's edges.
void AboutBoxTest::textsFitTheirLabels()
{
    QFETCH(QString, name);
    QFETCH(bool, oneLine);
    std::unique_ptr<frmAbout> box(new frmAbout);
    auto* label = box->findChild<QLabel*>(name);
    QVERIFY(label);
    const QFontMetrics metrics(label->font());
    const QRect needed = metrics.boundingRect(QRect(QPoint(0, 0), label->size()),
                                              Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label->text());
    QVERIFY2(needed.height() <= label->height(),
             qPrintable(QStringLiteral("%1 px high").arg(needed.height())));
    if (oneLine)
        QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(),
                 qPrintable(QStringLiteral("%1 px wide").arg(metrics.horizontalAdvance(label->text()))));
    else
        QVERIFY(needed.height() > metrics.height()); // it does wrap
}

void AboutBoxTest::lines_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QLine>("line");
    QTest::addColumn<int>("width");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("Line1(1)") << "Line1(1)"
                              << QLine(platform::twipsPoint(90, 2445), platform::twipsPoint(5654, 2445)) << 1
                              << QColor(128, 128, 128);
    QTest::newRow("Line1(0)") << "Line1(0)"
                              << QLine(platform::twipsPoint(105, 2460), platform::twipsPoint(5654, 2460)) << 2
                              << QColor(Qt::white);
}

// Each line paints exactly its pixels: from its first point up to its end point, its
// width downwards.
void AboutBoxTest::lines()
{
    QFETCH(QString, name);
    QFETCH(QLine, line);
    QFETCH(int, width);
    QFETCH(QColor, colour);
    std::unique_ptr<frmAbout> box(new frmAbout);
    auto* control = box->findChild<LineControl*>(name);
    QVERIFY(control);
    QCOMPARE(control->line(), line);
    QCOMPARE(control->geometry(), QRect(line.x1(), line.y1(), line.x2() - line.x1(), width));
    QCOMPARE(control->focusPolicy(), Qt::NoFocus);

    const QImage image = box->grab().toImage();
    const int y = line.y1();
    for (int x : {line.x1(), (line.x1() + line.x2()) / 2, line.x2() - 1}) {
        for (int row = y; row < y + width; ++row)
            QCOMPARE(image.pixelColor(x, row), colour);
    }
    QVERIFY(image.pixelColor(line.x1() - 1, y) != colour);
    QVERIFY(image.pixelColor(line.x2(), y) != colour);
    QVERIFY(image.pixelColor(line.x1(), y + width) != colour);
}

void AboutBoxTest::icon()
{
    std::unique_ptr<frmAbout> box(new frmAbout);
    auto* picIcon = box->findChild<QLabel*>(QStringLiteral("picIcon"));
    QVERIFY(picIcon);
    // 540 twips: a 32 x 32 picture in a two-pixel border.
    QCOMPARE(picIcon->geometry(), twipsRect(240, 240, 540, 540));
    QVERIFY2(QFile::exists(iconResource), "the program icon is not among the resources");
    QCOMPARE(picIcon->pixmap().size(), QSize(32, 32));
    QVERIFY(!box->windowIcon().isNull());
    QCOMPARE(box->windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
             picIcon->pixmap().toImage().convertToFormat(QImage::Format_ARGB32));
}

// How dark an image on white is: the sum of every pixel's darkness.
qint64 ink(const QImage& image)
{
    qint64 sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            sum += 255 - qGray(image.pixel(x, y));
    }
    return sum;
}

// The title's strokes are thicker than the same text's in the regular weight: bold as it is
// shown, not only asked for.
void AboutBoxTest::titleIsDrawnBold()
{
    std::unique_ptr<frmAbout> box(new frmAbout);
    auto* title = box->findChild<QLabel*>(QStringLiteral("lblTitle"));
    QVERIFY(title);
    auto inked = [](const QFont& font, const QString& text, const QSize& size) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignTop, text);
        painter.end();
        return ink(image);
    };
    QFont regular = title->font();
    regular.setBold(false);
    const qint64 plain = inked(regular, title->text(), title->size());
    QVERIFY(plain > 0);
    // The label as it paints itself, on white like the text above.
    QImage painted(title->size(), QImage::Format_RGB32);
    painted.fill(Qt::white);
    title->render(&painted, QPoint(), QRegion(), QWidget::DrawChildren);
    const qint64 shown = ink(painted);
    QVERIFY2(shown * 100 >= plain * 140,
             qPrintable(QStringLiteral("%1 of ink shown, %2 in the regular weight").arg(shown).arg(plain)));
}

void AboutBoxTest::accessibility_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("focusable");
    QTest::newRow("picIcon") << "picIcon" << int(QAccessible::Graphic) << "Zelviro TCG icon" << QString()
                             << false;
    QTest::newRow("lblTitle") << "lblTitle" << int(QAccessible::StaticText) << "Zelviro TCG - V4.1"
                              << QString() << false;
    QTest::newRow("lblDescription") << "lblDescription" << int(QAccessible::StaticText)
                                    << "We Caught 'em All - Now you can too!" << QString() << false;
    QTest::newRow("lblVersion") << "lblVersion" << int(QAccessible::StaticText)
                                << "Copyright © the Zelviro TCG authors" << QString() << false;
    QTest::newRow("lblDisclaimer") << "lblDisclaimer" << int(QAccessible::StaticText)
                                   << QStringLiteral(
                                          "Zelviro TCG is neither endorsed nor authorised by the holders "
                                          "of the rights in the Pokémon trading card game.")
                                   << QString() << false;
    QTest::newRow("cmdOK") << "cmdOK" << int(QAccessible::Button) << "OK"
                           << "Closes this box" << true;
    QTest::newRow("cmdSysInfo") << "cmdSysInfo" << int(QAccessible::Button) << "System Info..."
                                << "Starts the system-information tool" << true;
}

// What a screen reader hears of each control: a name, a role, and what a button does.
void AboutBoxTest::accessibility()
{
    QFETCH(QString, object);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(bool, focusable);
    std::unique_ptr<frmAbout> box(new frmAbout);
    auto* control = box->findChild<QWidget*>(object);
    QVERIFY(control);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    QVERIFY(iface && iface->isValid());
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
    QCOMPARE(bool(iface->state().focusable), focusable);
}

void AboutBoxTest::iconTakesNoFocus()
{
    BoxWithTool fixture;
    QVERIFY(fixture.showActive());
    auto* icon = fixture.child<QLabel>("picIcon");
    QCOMPARE(icon->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(icon, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), fixture.child<QPushButton>("cmdOK"));
}

void AboutBoxTest::okHasTheFocusAtOpen()
{
    BoxWithTool fixture;
    QVERIFY(fixture.showActive());
    QCOMPARE(QApplication::focusWidget(), fixture.child<QPushButton>("cmdOK"));
    QVERIFY(fixture.child<QPushButton>("cmdOK")->isDefault());
    QVERIFY(!fixture.child<QPushButton>("cmdSysInfo")->isDefault());
}

void AboutBoxTest::tabOrder()
{
    BoxWithTool fixture;
    QVERIFY(fixture.showActive());
    // The icon cannot show the focus, so only the two buttons take it.
    const QStringList forward = {"cmdSysInfo", "cmdOK", "cmdSysInfo"};
    for (const QString& name : forward) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
    }
    const QStringList backward = {"cmdOK", "cmdSysInfo", "cmdOK"};
    for (const QString& name : backward) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
    }
}

void AboutBoxTest::enter_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<int>("starts");
    QTest::newRow("Enter on OK") << "cmdOK" << int(Qt::Key_Return) << true << 0;
    QTest::newRow("Enter on System Info presses it") << "cmdSysInfo" << int(Qt::Key_Return) << false << 1;
    QTest::newRow("keypad Enter on System Info") << "cmdSysInfo" << int(Qt::Key_Enter) << false << 1;
}

void AboutBoxTest::enter()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, closes);
    QFETCH(int, starts);
    BoxWithTool fixture;
    QVERIFY(fixture.showActive());
    auto* target = fixture.box->findChild<QWidget*>(focus);
    target->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, Qt::Key(key));
    QCOMPARE(int(fixture.starter.starts.size()), starts);
    QCOMPARE(isDestroyed(fixture.box), closes);
}

void AboutBoxTest::altSPressesSystemInfo()
{
    BoxWithTool fixture;
    QVERIFY(fixture.showActive());
    QCOMPARE(fixture.child<QPushButton>("cmdSysInfo")->shortcut(), QKeySequence(QStringLiteral("Alt+S")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    // An access key presses its button as a click that shows, so it lands a moment later.
    QTRY_COMPARE(fixture.starter.starts.size(), std::size_t(1));
    QVERIFY(!isDestroyed(fixture.box));
}

void AboutBoxTest::escapeCloses_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("on OK") << "cmdOK";
    QTest::newRow("on System Info") << "cmdSysInfo";
}

// Esc presses OK whatever has the focus, System Info too: the box closes and nothing starts.
void AboutBoxTest::escapeCloses()
{
    QFETCH(QString, focus);
    BoxWithTool fixture;
    QVERIFY(fixture.showActive());
    auto* target = fixture.box->findChild<QWidget*>(focus);
    target->setFocus(Qt::TabFocusReason);
    QSignalSpy okPressed(fixture.child<QPushButton>("cmdOK"), &QPushButton::clicked);
    QTest::keyClick(target, Qt::Key_Escape);
    QCOMPARE(okPressed.count(), 1);
    QVERIFY(fixture.starter.starts.empty());
    QVERIFY(isDestroyed(fixture.box));
    QCOMPARE(frmAbout::openOne(), nullptr);
}

void AboutBoxTest::okAndCloseBoxClose_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("OK") << false;
    QTest::newRow("close box") << true;
}

void AboutBoxTest::okAndCloseBoxClose()
{
    QFETCH(bool, closeBox);
    QPointer<frmAbout> box = frmAbout::showOne();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    if (closeBox)
        QVERIFY(box->close());
    else
        QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    QCOMPARE(frmAbout::openOne(), nullptr);
    QVERIFY(isDestroyed(box));
}

void AboutBoxTest::showOneShowsOneBox()
{
    QWidget mainWindow;
    mainWindow.show();
    QPointer<frmAbout> first = frmAbout::showOne();
    QVERIFY(QTest::qWaitForWindowActive(first));
    mainWindow.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&mainWindow));

    // About again: the same box, brought forward.
    QPointer<frmAbout> second = frmAbout::showOne();
    QCOMPARE(second.data(), first.data());
    QVERIFY(QTest::qWaitForWindowActive(first));
    int boxes = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        boxes += qobject_cast<frmAbout*>(widget) ? 1 : 0;
    QCOMPARE(boxes, 1);
    QCOMPARE(frmAbout::openOne(), first.data());
}

void AboutBoxTest::eachShowingBuildsAfresh()
{
    QPointer<frmAbout> first = frmAbout::showOne();
    auto* title = first->findChild<QLabel*>(QStringLiteral("lblTitle"));
    title->setText(QStringLiteral("changed"));
    title->move(0, 0);
    QVERIFY(first->close());
    // About chosen again before the closed box is gone: a new box all the same.
    QPointer<frmAbout> second = frmAbout::showOne();
    QVERIFY(second.data() != first.data());
    QVERIFY(isDestroyed(first));
    QVERIFY(second);
    auto* freshTitle = second->findChild<QLabel*>(QStringLiteral("lblTitle"));
    QCOMPARE(freshTitle->text(), QStringLiteral("Zelviro TCG - V4.1"));
    QCOMPARE(freshTitle->geometry(), twipsRect(1050, 240, 3885, 300));
    QVERIFY(second->isVisible());
}

void AboutBoxTest::noOwnerAndNotModal()
{
    QWidget mainWindow;
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowActive(&mainWindow));
    QPointer<frmAbout> box = frmAbout::showOne();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    QCOMPARE(box->parentWidget(), nullptr);
    QVERIFY(box->windowHandle());
    QCOMPARE(box->windowHandle()->transientParent(), nullptr);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // Both windows stay usable.
    mainWindow.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&mainWindow));
    QVERIFY(box->isVisible());
    box->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(box));
    // Closing the other window leaves the box open.
    mainWindow.close();
    QVERIFY(!isDestroyed(box));
    QVERIFY(box->isVisible());
}

// The program ends when its last window closes: with the About box still open after the
// main window has closed, it keeps running until the box is closed as well.
void AboutBoxTest::keepsTheProgramRunning()
{
    auto* mainWindow = new QWidget;
    mainWindow->setAttribute(Qt::WA_DeleteOnClose);
    mainWindow->show();
    QPointer<frmAbout> box = frmAbout::showOne();
    QVERIFY(QTest::qWaitForWindowExposed(box));

    bool boxOpenAfterMainClosed = false;
    bool boxClosedBeforeQuit = false;
    const QMetaObject::Connection quitting = connect(qApp, &QCoreApplication::aboutToQuit, this, [&] {
        boxClosedBeforeQuit = frmAbout::openOne() == nullptr;
    });
    QTimer::singleShot(0, mainWindow, [&, mainWindow] {
        mainWindow->close();
        QTimer::singleShot(0, qApp, [&] {
            boxOpenAfterMainClosed = box && box->isVisible();
            if (box)
                box->close();
        });
    });
    // Ends a loop that would otherwise never quit; it is no part of what is checked.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(2); });
    guard.start(20000);
    const int exitCode = QCoreApplication::exec();
    disconnect(quitting);
    QCOMPARE(exitCode, 0);
    QVERIFY(boxOpenAfterMainClosed);
    QVERIFY(boxClosedBeforeQuit);
}

QTEST_MAIN(AboutBoxTest)
#include "tst_aboutbox.moc"
