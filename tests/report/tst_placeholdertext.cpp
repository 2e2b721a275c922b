// SPDX-License-Identifier: MIT
// A text read once and filled many times fills as QString::arg fills it.
#include "report/PlaceholderText.h"

#include <QLocale>
#include <QTest>

using report::PlaceholderText;

class PlaceholderTextTest : public QObject
{
    Q_OBJECT

private slots:
    void textsFillAsArgFills_data();
    void textsFillAsArgFills();
    void numbersFillAsArgFills_data();
    void numbersFillAsArgFills();
    void appendsToWhatIsThere();
};

void PlaceholderTextTest::textsFillAsArgFills_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("in order") << QStringLiteral("  line %1: %2 %3 %4: %5\n");
    QTest::newRow("reordered") << QStringLiteral("%3 then %1, %2");
    QTest::newRow("twice") << QStringLiteral("%1 and %1 again, %2");
    QTest::newRow("gaps in the numbers") << QStringLiteral("%2 %7 %4");
    QTest::newRow("two digits") << QStringLiteral("%10 %1 %2");
    QTest::newRow("three digits") << QStringLiteral("%123 %1");
    QTest::newRow("past the last number") << QStringLiteral("%1000 %1");
    QTest::newRow("percent alone") << QStringLiteral("100% of %1, %2%");
    QTest::newRow("doubled percent") << QStringLiteral("%%1 %2");
    QTest::newRow("percent zero") << QStringLiteral("%0 %1 %2");
    QTest::newRow("localized mark") << QStringLiteral("%L1 and %2");
    QTest::newRow("no placeholder") << QStringLiteral("nothing to fill");
    QTest::newRow("empty") << QString();
}

void PlaceholderTextTest::textsFillAsArgFills()
{
    QFETCH(QString, text);
    // Arguments that hold placeholders of their own are never filled in turn.
    const QString a = QStringLiteral("A%2"), b = QStringLiteral("b"), c = QStringLiteral("%1c");
    const QString expected = text.arg(a, b, c);
    QCOMPARE(PlaceholderText(text).filled({a, b, c}), expected);
}

void PlaceholderTextTest::numbersFillAsArgFills_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("locale");
    QTest::newRow("plain") << QStringLiteral("  row %1 (line %2): %3\n") << QStringLiteral("de_DE");
    QTest::newRow("localized, German") << QStringLiteral("row %L1 (line %L2): %3") << QStringLiteral("de_DE");
    QTest::newRow("localized, C") << QStringLiteral("row %L1 (line %L2): %3") << QStringLiteral("C");
    QTest::newRow("reordered") << QStringLiteral("%3 on line %2, row %1") << QStringLiteral("fr_FR");
}

void PlaceholderTextTest::numbersFillAsArgFills()
{
    QFETCH(QString, text);
    QFETCH(QString, locale);
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    const qint64 row = 1234567, line = -1234568;
    const QString reason = QStringLiteral("why %1");
    const QString expected = text.arg(row).arg(line).arg(reason);
    const QString filled = PlaceholderText(text).filled({row, line, reason});
    QLocale::setDefault(before);
    QCOMPARE(filled, expected);
}

void PlaceholderTextTest::appendsToWhatIsThere()
{
    const PlaceholderText text(QStringLiteral("[%1:%2]"));
    QString out = QStringLiteral("so far ");
    text.appendTo(&out, {1, QStringLiteral("x")});
    text.appendTo(&out, {2, QStringLiteral("y")});
    QCOMPARE(out, QStringLiteral("so far [1:x][2:y]"));
    // Too few arguments: the placeholders left stay, as QString::arg leaves them.
    QCOMPARE(PlaceholderText(QStringLiteral("%1 %2 %L3")).filled({QStringLiteral("only")}),
             QStringLiteral("only %2 %L3"));
}

QTEST_GUILESS_MAIN(PlaceholderTextTest)
#include "tst_placeholdertext.moc"
