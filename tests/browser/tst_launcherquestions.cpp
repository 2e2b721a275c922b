// SPDX-License-Identifier: MIT
// What the program asks and tells for zelviro-launcher: the question names the folder,
// only Yes makes the catalogue, a message is shown as given, and the report is shown by
// the desktop's browser or, where none answers, in the program's own report window.
#include "browser/LauncherQuestions.h"
#include "browser/collection/ReportWindow.h"
#include "platform/MessageBoxes.h"
#include "platform/PageOpener.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

class LauncherQuestionsTest : public QObject
{
    Q_OBJECT
private slots:
    void askMakeCatalogue_data();
    void askMakeCatalogue();
    void tellLauncherMessage();
    void showLauncherReport_data();
    void showLauncherReport();
};

void LauncherQuestionsTest::askMakeCatalogue_data()
{
    QTest::addColumn<int>("answer"); // platform::Answer given by the collector
    QTest::addColumn<int>("status");
    QTest::newRow("yes") << int(platform::Answer::Yes) << 0;
    QTest::newRow("no") << int(platform::Answer::No) << 1;
    // Closing the box answers with its escape button, No; anything else is no yes either.
    QTest::newRow("closed") << int(platform::Answer::Cancel) << 1;
}

void LauncherQuestionsTest::askMakeCatalogue()
{
    QFETCH(int, answer);
    QFETCH(int, status);
    platform::RecordingMessageBoxes boxes;
    boxes.answers = {platform::Answer(answer)};
    const QString folder = QStringLiteral("/home/ash/.local/share/zelviro");
    QCOMPARE(browser::askMakeCatalogue(folder), status);
    QCOMPARE(boxes.messages, QStringList{browser::makeCatalogueQuestion(folder)});
    QVERIFY(boxes.messages.front().startsWith(
        QStringLiteral("There is no Zelviro TCG catalogue in /home/ash/.local/share/zelviro yet.\n\n")));
    QVERIFY(boxes.messages.front().contains(QStringLiteral("228 cards")));
}

void LauncherQuestionsTest::tellLauncherMessage()
{
    platform::RecordingMessageBoxes boxes;
    const QString text = QStringLiteral("The sample catalogue could not be made in /x:\nno room");
    QCOMPARE(browser::tellLauncherMessage(text), 0);
    QCOMPARE(boxes.messages, QStringList{text});
}

void LauncherQuestionsTest::showLauncherReport_data()
{
    QTest::addColumn<bool>("browserAnswers");
    QTest::addColumn<bool>("pageThere");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("windowShown"); // the program's own report window, with the page
    QTest::newRow("the browser shows it") << true << true << 0 << false;
    QTest::newRow("no browser answers") << false << true << 0 << true;
    // No browser, and nothing to show: said in a box.
    QTest::newRow("no browser, no page") << false << false << 1 << false;
}

void LauncherQuestionsTest::showLauncherReport()
{
    QFETCH(bool, browserAnswers);
    QFETCH(bool, pageThere);
    QFETCH(int, status);
    QFETCH(bool, windowShown);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString page = folder.filePath(QStringLiteral("report.html"));
    if (pageThere) {
        QFile file(page);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<!DOCTYPE html><html><body><h1>Zelviro TCG collection</h1>"
                   "<p>3 of 228 cards caught</p></body></html>");
    }
    platform::RecordingPageOpener browser;
    browser.browserAnswers = browserAnswers;
    platform::RecordingMessageBoxes boxes;

    // The report window waits for the collector: read what it shows, then close it as the
    // collector would.
    QString shownText;
    QString shownTitle;
    int windowsSeen = 0;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<browser::collection::ReportWindow*>(widget);
            if (!window || !window->isVisible())
                continue;
            ++windowsSeen;
            shownText = window->page()->toPlainText();
            shownTitle = window->windowTitle();
            window->close();
        }
    });
    closer.start();
    QCOMPARE(browser::showLauncherReport(page), status);
    closer.stop();

    QCOMPARE(browser.opened, QStringList{page});
    QCOMPARE(windowsSeen, windowShown ? 1 : 0);
    if (windowShown) {
        QCOMPARE(shownTitle, QStringLiteral("Collection Report"));
        QVERIFY2(shownText.contains(QStringLiteral("3 of 228 cards caught")), qPrintable(shownText));
    }
    if (status == 1) {
        QCOMPARE(boxes.messages.size(), 1);
        QVERIFY2(boxes.messages.front().contains(page) &&
                     boxes.messages.front().contains(QLatin1String("no browser")),
                 qPrintable(boxes.messages.front()));
    } else {
        QVERIFY2(boxes.messages.isEmpty(), qPrintable(boxes.messages.join('\n')));
    }
    // Nothing is left open.
    for (QWidget* widget : QApplication::topLevelWidgets())
        QVERIFY(!widget->isVisible());
}

QTEST_MAIN(LauncherQuestionsTest)
#include "tst_launcherquestions.moc"
