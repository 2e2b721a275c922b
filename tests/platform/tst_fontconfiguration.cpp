// SPDX-License-Identifier: MIT
// The font configuration read ahead on a thread of its own, as the program's start does it:
// begun before the application object exists, taken over by registerFonts(); the fonts the
// window was drawn for are found as they are without it.
#include "platform/FontConfiguration.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

class tst_FontConfiguration : public QObject
{
    Q_OBJECT

private slots:
    void theWindowsFontsAreFound_data();
    void theWindowsFontsAreFound();
    void readingAgainIsHarmless();
};

void tst_FontConfiguration::theWindowsFontsAreFound_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    // The Wine copies registered by the program, and a system font fontconfig finds itself.
    QTest::newRow("Tahoma") << QStringLiteral("Tahoma") << false;
    QTest::newRow("Tahoma bold") << QStringLiteral("Tahoma") << true;
    QTest::newRow("MS Sans Serif") << QStringLiteral("MS Sans Serif") << false;
    QTest::newRow("Comic Neue") << QStringLiteral("Comic Neue") << false;
}

void tst_FontConfiguration::theWindowsFontsAreFound()
{
    QFETCH(QString, family);
    QFETCH(bool, bold);
    platform::registerFonts();
    QVERIFY2(QFontDatabase::families().contains(family), qPrintable(family));
    const QFontInfo found(platform::pixelFont(family, 13, bold));
    QCOMPARE(found.family(), family);
    QCOMPARE(found.bold(), bold);
    QCOMPARE(found.pixelSize(), 13);
}

void tst_FontConfiguration::readingAgainIsHarmless()
{
    // Read already: a second start and its wait change nothing.
    platform::startReadingFontConfiguration();
    platform::waitForFontConfiguration();
    platform::waitForFontConfiguration();
    platform::registerFonts();
    QCOMPARE(QFontInfo(platform::pixelFont(QStringLiteral("Tahoma"), 11)).family(), QStringLiteral("Tahoma"));
}

int main(int argc, char** argv)
{
    // As the program's main(): begun before the application connects to its display.
    platform::startReadingFontConfiguration();
    QApplication app(argc, argv);
    tst_FontConfiguration test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fontconfiguration.moc"
