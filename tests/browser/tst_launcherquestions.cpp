// SPDX-License-Identifier: MIT
// What the program asks and tells for zelviro-launcher: the question names the folder,
// only Yes makes the catalogue, and a message is shown
// as given.
#include "browser/LauncherQuestions.h"
#include "platform/MessageBoxes.h"

#include <QTest>

class LauncherQuestionsTest : public QObject
{
    Q_OBJECT
private slots:
    void askMakeCatalogue_data();
    void askMakeCatalogue();
    void tellLauncherMessage();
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

QTEST_MAIN(LauncherQuestionsTest)
#include "tst_launcherquestions.moc"
