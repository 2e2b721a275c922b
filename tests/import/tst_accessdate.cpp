// SPDX-License-Identifier: MIT
// Access date/time numbers to ISO 8601 text. The expected texts are worked out by hand
// from the rule: the whole part counts days from 30 December 1899, the fraction is the
// time forward from that day's midnight even when the day part is negative.
#include "import/AccessDate.h"

#include <QtTest>

#include <cmath>
#include <limits>

class AccessDateTest : public QObject
{
    Q_OBJECT

private slots:
    void decodes_data();
    void decodes();
    void refusesWhatAccessCannotHold_data();
    void refusesWhatAccessCannotHold();
};

void AccessDateTest::decodes_data()
{
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("expected");

    QTest::newRow("day zero") << 0.0 << "1899-12-30T00:00:00";
    QTest::newRow("noon of day one") << 1.5 << "1899-12-31T12:00:00";
    QTest::newRow("1900-01-01") << 2.0 << "1900-01-01T00:00:00";
    QTest::newRow("1900 has no 29 February") << 61.0 << "1900-03-01T00:00:00";
    QTest::newRow("2021-12-02") << 44532.0 << "2021-12-02T00:00:00";
    QTest::newRow("2021-12-02 18:45:30")
        << 44532.0 + (18 * 3600 + 45 * 60 + 30) / 86400.0 << "2021-12-02T18:45:30";
    // Before day zero the time still runs forward from midnight: -1.25 is six in the
    // morning of 29 December, not six in the evening of 28 December.
    QTest::newRow("-1.25: 29 Dec 1899 06:00") << -1.25 << "1899-12-29T06:00:00";
    QTest::newRow("-0.5: noon of day zero") << -0.5 << "1899-12-30T12:00:00";
    QTest::newRow("-1.0: midnight of 29 Dec") << -1.0 << "1899-12-29T00:00:00";
    QTest::newRow("-2.75: 28 Dec 1899 18:00") << -2.75 << "1899-12-28T18:00:00";
    QTest::newRow("-728.5: 1898-01-01 12:00") << -728.5 << "1898-01-01T12:00:00";
    QTest::newRow("-693.125: 1898-02-05 03:00") << -693.125 << "1898-02-05T03:00:00";
    QTest::newRow("1600-02-29 08:00") << -109512.0 - 1.0 / 3.0 << "1600-02-29T08:00:00";
    QTest::newRow("1752-09-14, no Julian gap") << -53797.0 << "1752-09-14T00:00:00";
    QTest::newRow("0632-01-01") << -463126.0 << "0632-01-01T00:00:00";
    QTest::newRow("0632-01-01 21:00") << -463126.875 << "0632-01-01T21:00:00";
    QTest::newRow("first day Access holds") << -657434.0 << "0100-01-01T00:00:00";
    QTest::newRow("0100-01-01 23:59:59") << -657434.0 - 86399.0 / 86400.0 << "0100-01-01T23:59:59";
    QTest::newRow("9999-01-01") << 2958101.0 << "9999-01-01T00:00:00";
    QTest::newRow("last second Access holds") << 2958465.0 + 86399.0 / 86400.0 << "9999-12-31T23:59:59";
    // Rounded to the second; a time that rounds up to midnight is the next day's midnight.
    QTest::newRow("rounds up to next midnight") << 1.0 - 1e-9 << "1899-12-31T00:00:00";
    QTest::newRow("negative rounds up forward") << -1.0 - (1.0 - 1e-9) << "1899-12-30T00:00:00";
    QTest::newRow("minus zero day rounds forward") << -(1.0 - 1e-9) << "1899-12-31T00:00:00";
}

void AccessDateTest::decodes()
{
    QFETCH(double, stored);
    QFETCH(QString, expected);
    std::string text;
    QVERIFY(access_import::accessDateText(stored, &text));
    QCOMPARE(QString::fromStdString(text), expected);
}

void AccessDateTest::refusesWhatAccessCannotHold_data()
{
    QTest::addColumn<double>("stored");
    QTest::newRow("year 99") << -657435.0;
    QTest::newRow("year 10000") << 2958466.0;
    QTest::newRow("rounds into year 10000") << 2958466.0 - 1e-9;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
    QTest::newRow("huge") << 1e300;
}

void AccessDateTest::refusesWhatAccessCannotHold()
{
    QFETCH(double, stored);
    std::string text = "untouched";
    QVERIFY(!access_import::accessDateText(stored, &text));
    QCOMPARE(text, std::string("untouched"));
}

QTEST_GUILESS_MAIN(AccessDateTest)
#include "tst_accessdate.moc"
