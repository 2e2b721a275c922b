// SPDX-License-Identifier: MIT
// The count box's check: which texts are numbers, the bound 0 to 999 on the number the whole
// text denotes, the messages, and what is stored.

#include "catalogue/CountCheck.h"

#include <QLocale>
#include <QMetaType>
#include <QTest>

#include <cmath>
#include <limits>

using catalogue::checkCount;
using catalogue::CountCheckResult;
using catalogue::CountVerdict;

Q_DECLARE_METATYPE(catalogue::CountVerdict)

namespace {

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

const char* verdictName(CountVerdict verdict)
{
    switch (verdict) {
    case CountVerdict::Accepted:
        return "Accepted";
    case CountVerdict::NotANumber:
        return "NotANumber";
    case CountVerdict::OutOfRange:
        return "OutOfRange";
    }
    return "?";
}

} // namespace

class CountCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void checksWholeText_data();
    void checksWholeText();
    void readsAbsurdlyLongTexts_data();
    void readsAbsurdlyLongTexts();
    void checksEachTypedPrefix_data();
    void checksEachTypedPrefix();
    void followsTheDefaultLocale();
    void namesTheMessages();
    void boundIsTheMaxCount_data();
    void boundIsTheMaxCount();
    void storesTheCheckedNumber_data();
    void storesTheCheckedNumber();
    void showsAStoredCount_data();
    void showsAStoredCount();
    void everyStoredCountReadsBack_data();
    void everyStoredCountReadsBack();

private:
    static void row(const char* locale, const QString& text, CountVerdict verdict, double value);
};

void CountCheckTest::row(const char* locale, const QString& text, CountVerdict verdict, double value)
{
    QTest::addRow("%s [%s] %s", locale, qPrintable(text), verdictName(verdict))
        << QString::fromLatin1(locale) << text << verdict << value;
}

void CountCheckTest::checksWholeText_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<CountVerdict>("verdict");
    QTest::addColumn<double>("value"); // NaN: no value

    constexpr auto A = CountVerdict::Accepted;
    constexpr auto N = CountVerdict::NotANumber;
    constexpr auto R = CountVerdict::OutOfRange;

    // Accepted in an English locale.
    row("en_US", "", A, kNoValue);
    row("en_US", " 12 ", A, 12);
    row("en_US", "\t12\t", A, 12);
    row("en_US", "0", A, 0);
    row("en_US", "999", A, 999);
    row("en_US", "999.0", A, 999);
    row("en_US", "000999", A, 999);
    row("en_US", "12.5", A, 12.5);
    row("en_US", ".5", A, 0.5);
    row("en_US", "5.", A, 5);
    row("en_US", "+7", A, 7);
    row("en_US", "-0", A, 0);
    row("en_US", "-0.000", A, 0);
    row("en_US", "$5", A, 5);
    row("en_US", "5$", A, 5);
    row("en_US", " $ 5 ", A, 5);
    row("en_US", "(0)", A, 0);
    row("en_US", "0-", A, 0);
    row("en_US", "1.5e-2", A, 0.015);
    row("en_US", "9.99E2", A, 999);
    row("en_US", "0.000999e+6", A, 999);
    row("en_US", "9,990e-1", A, 999);
    row("en_US", "1e-99999", A, 0); // far below a double's range: 0, still a count
    row("en_US", "&O17", A, 15);
    row("en_US", "&17", A, 15);
    row("en_US", "&h1f", A, 31);
    row("en_US", "&H3E7", A, 999);
    row("en_US", " &H10 ", A, 16);
    row("en_US", "&H0000000000000000000000001", A, 1);

    // Not a number.
    row("en_US", "12a", N, kNoValue);
    row("en_US", "12 a", N, kNoValue);
    row("en_US", "a12", N, kNoValue);
    row("en_US", "1 2", N, kNoValue);
    row("en_US", "  ", N, kNoValue);
    row("en_US", "\t", N, kNoValue);
    row("en_US", "-", N, kNoValue);
    row("en_US", "+", N, kNoValue);
    row("en_US", ".", N, kNoValue);
    row("en_US", "e", N, kNoValue);
    row("en_US", "$", N, kNoValue);
    row("en_US", "-.", N, kNoValue);
    row("en_US", "1e", N, kNoValue);
    row("en_US", "1e+", N, kNoValue);
    row("en_US", "e5", N, kNoValue);
    row("en_US", "1e3e3", N, kNoValue);
    row("en_US", "1.2.3", N, kNoValue);
    row("en_US", "--5", N, kNoValue);
    row("en_US", "+-5", N, kNoValue);
    row("en_US", "-5-", N, kNoValue);
    row("en_US", "(5", N, kNoValue);
    row("en_US", "5)", N, kNoValue);
    row("en_US", "(-5)", N, kNoValue);
    row("en_US", "$$5", N, kNoValue);
    row("en_US", "$5$", N, kNoValue);
    row("en_US", "\u20AC5", N, kNoValue); // another locale's currency
    row("en_US", "&H", N, kNoValue);
    row("en_US", "&", N, kNoValue);
    row("en_US", "&8", N, kNoValue);
    row("en_US", "&HG", N, kNoValue);
    row("en_US", "&H1.5", N, kNoValue);
    row("en_US", "-&H10", N, kNoValue);
    row("en_US", "$&H10", N, kNoValue);
    row("en_US", "0x10", N, kNoValue);
    row("en_US", "NaN", N, kNoValue);
    row("en_US", "nan", N, kNoValue);
    row("en_US", "Infinity", N, kNoValue);
    row("en_US", "inf", N, kNoValue);
    row("en_US", "-inf", N, kNoValue);
    // Digit groups stand only where the locale puts them.
    row("en_US", "12,5", N, kNoValue);
    row("en_US", "1,00", N, kNoValue);
    row("en_US", "1,0000", N, kNoValue);
    row("en_US", ",100", N, kNoValue);
    row("en_US", "100,", N, kNoValue);
    row("en_US", "1,,000", N, kNoValue);
    row("en_US", "1,00,000", N, kNoValue);
    row("en_US", "1.000,5", N, kNoValue);
    row("en_US", "1 000", N, kNoValue);
    row("en_US", "0.5,000", N, kNoValue);

    // Out of range: the number the whole text denotes.
    row("en_US", "1000", R, 1000);
    row("en_US", "-1", R, -1);
    row("en_US", "-0.5", R, -0.5);
    row("en_US", "- 5", R, -5);
    row("en_US", "1,000", R, 1000);
    row("en_US", "1000,000", R, 1000000);
    row("en_US", "1,234,567.5", R, 1234567.5);
    row("en_US", "1e3", R, 1000);
    row("en_US", "1E+3", R, 1000);
    row("en_US", "0.1e4", R, 1000);
    row("en_US", "999.5", R, 999.5);
    row("en_US", "999.0000000000000000001", R, 999); // above 999, though its double is 999
    row("en_US", "999,999e-3", R, 999.999);
    row("en_US", "&H3E8", R, 1000);
    row("en_US", "&O1750", R, 1000);
    row("en_US", "(5)", R, -5);
    row("en_US", "5-", R, -5);
    row("en_US", "-$5", R, -5);
    row("en_US", "$-5", R, -5);
    row("en_US", "1e400", R, kInfinity);
    row("en_US", "-1e400", R, -kInfinity);
    row("en_US", "1e99999999999999999999999999", R, kInfinity);

    // A German locale: "." groups, "," is the decimal separator.
    row("de_DE", "1.000", R, 1000);
    row("de_DE", "12,5", A, 12.5);
    row("de_DE", "999,0", A, 999);
    row("de_DE", "999,5", R, 999.5);
    row("de_DE", "1.000,5", R, 1000.5);
    row("de_DE", "5 \u20AC", A, 5);
    row("de_DE", "12.5", N, kNoValue);
    row("de_DE", "12,5.0", N, kNoValue);
    row("de_DE", "$5", N, kNoValue);
    row("de_DE", "1,5e2", A, 150);

    // Spaces group in French: the plain space typed for the no-break one serves.
    row("fr_FR", "1 000", R, 1000);
    row("fr_FR", "1\u202F000", R, 1000);
    row("fr_FR", "1\u00A0000", R, 1000);
    row("fr_FR", "12,5", A, 12.5);
    row("fr_FR", " 12 ", A, 12);
    row("fr_FR", "12 a", N, kNoValue);
    row("fr_FR", "1 00", N, kNoValue);

    // Indian grouping: three digits, then twos.
    row("hi_IN", "1,00,000", R, 100000);
    row("hi_IN", "99,999", R, 99999);
    row("hi_IN", "1,000,000", N, kNoValue);

    // Swedish writes its minus as U+2212.
    row("sv_SE", "\u22125", R, -5);
    row("sv_SE", "-5", R, -5);
    row("sv_SE", "12,5", A, 12.5);

    // The C locale the tests run in.
    row("C", "12.5", A, 12.5);
    row("C", "1,000", R, 1000);
    row("C", "$5", N, kNoValue);
}

void CountCheckTest::checksWholeText()
{
    QFETCH(QString, localeName);
    QFETCH(QString, text);
    QFETCH(CountVerdict, verdict);
    QFETCH(double, value);

    const CountCheckResult result = checkCount(text, QLocale(localeName));
    QCOMPARE(verdictName(result.verdict), verdictName(verdict));
    if (std::isnan(value)) {
        QVERIFY2(!result.value, qPrintable(QString::number(result.value.value_or(0))));
    } else {
        QVERIFY(result.value.has_value());
        QCOMPARE(*result.value, value);
    }
}

void CountCheckTest::readsAbsurdlyLongTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<CountVerdict>("verdict");
    QTest::addColumn<double>("value");

    const QString zeros(10000, u'0');
    QTest::newRow("10,000 digits") << (u'1' + zeros) << CountVerdict::OutOfRange << kInfinity;
    QTest::newRow("10,000 leading zeros") << (zeros + u'5') << CountVerdict::Accepted << 5.0;
    QTest::newRow("10,000 decimals") << (QStringLiteral("5.") + zeros + u'1') << CountVerdict::Accepted
                                     << 5.0;
    QTest::newRow("10,000 decimals above 999")
        << (QStringLiteral("999.") + zeros + u'1') << CountVerdict::OutOfRange << 999.0;
    QTest::newRow("10,000 digits, then e-10000")
        << (u'1' + zeros + QStringLiteral("e-10000")) << CountVerdict::Accepted << 1.0;
    QTest::newRow("10,000 exponent digits")
        << (QStringLiteral("1e") + QString(10000, u'9')) << CountVerdict::OutOfRange << kInfinity;
    QString groups = QStringLiteral("1");
    for (int i = 0; i < 3000; ++i)
        groups += QStringLiteral(",000");
    QTest::newRow("3,000 digit groups") << groups << CountVerdict::OutOfRange << kInfinity;
    QTest::newRow("10,000 hexadecimal digits")
        << (QStringLiteral("&H") + QString(10000, u'F')) << CountVerdict::OutOfRange << kInfinity;
    QTest::newRow("10,000 digits, then a letter")
        << (u'1' + zeros + u'x') << CountVerdict::NotANumber << kNoValue;
}

void CountCheckTest::readsAbsurdlyLongTexts()
{
    QFETCH(QString, text);
    QFETCH(CountVerdict, verdict);
    QFETCH(double, value);

    const CountCheckResult result = checkCount(text, QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(verdictName(result.verdict), verdictName(verdict));
    QCOMPARE(result.value.has_value(), !std::isnan(value));
    if (result.value)
        QCOMPARE(*result.value, value);
}

// The box checks after every keystroke, so each prefix of what is typed meets the check.
void CountCheckTest::checksEachTypedPrefix_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("verdicts"); // one per prefix

    QTest::newRow("-1") << QStringLiteral("-1") << QStringList{"NotANumber", "OutOfRange"};
    QTest::newRow("12a") << QStringLiteral("12a") << QStringList{"Accepted", "Accepted", "NotANumber"};
    QTest::newRow("1000") << QStringLiteral("1000")
                          << QStringList{"Accepted", "Accepted", "Accepted", "OutOfRange"};
    QTest::newRow("999.5") << QStringLiteral("999.5")
                           << QStringList{"Accepted", "Accepted", "Accepted", "Accepted", "OutOfRange"};
    QTest::newRow("$5") << QStringLiteral("$5") << QStringList{"NotANumber", "Accepted"};
    QTest::newRow("1e3") << QStringLiteral("1e3") << QStringList{"Accepted", "NotANumber", "OutOfRange"};
    QTest::newRow("&H10") << QStringLiteral("&H10")
                          << QStringList{"NotANumber", "NotANumber", "Accepted", "Accepted"};
}

void CountCheckTest::checksEachTypedPrefix()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, verdicts);
    QCOMPARE(verdicts.size(), typed.size());

    const QLocale english(QLocale::English, QLocale::UnitedStates);
    for (qsizetype length = 1; length <= typed.size(); ++length) {
        const QString prefix = typed.left(length);
        QCOMPARE(QString::fromLatin1(verdictName(checkCount(prefix, english).verdict)) + u' ' + prefix,
                 verdicts.at(length - 1) + u' ' + prefix);
    }
}

void CountCheckTest::followsTheDefaultLocale()
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const CountCheckResult german = checkCount(QStringLiteral("12,5"));
    const CountCheckResult groups = checkCount(QStringLiteral("1.000"));
    QLocale::setDefault(saved);

    QCOMPARE(verdictName(german.verdict), "Accepted");
    QVERIFY(german.value.has_value());
    QCOMPARE(*german.value, 12.5);
    QCOMPARE(verdictName(groups.verdict), "OutOfRange");
    QVERIFY(groups.value.has_value());
    QCOMPARE(*groups.value, 1000.0);
}

void CountCheckTest::boundIsTheMaxCount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<CountVerdict>("verdict");
    const QString max = QString::number(catalogue::kMaxCount);
    QTest::newRow("the bound") << max << CountVerdict::Accepted;
    QTest::newRow("the bound with a fraction of zeros") << max + ".000" << CountVerdict::Accepted;
    QTest::newRow("just above the bound") << max + ".0001" << CountVerdict::OutOfRange;
    QTest::newRow("one more") << QString::number(catalogue::kMaxCount + 1) << CountVerdict::OutOfRange;
    QTest::newRow("ten times") << max + "0" << CountVerdict::OutOfRange;
    QTest::newRow("one less") << QString::number(catalogue::kMaxCount - 1) << CountVerdict::Accepted;
    QTest::newRow("in hexadecimal") << "&H" + QString::number(catalogue::kMaxCount, 16)
                                    << CountVerdict::Accepted;
    QTest::newRow("one more in hexadecimal")
        << "&H" + QString::number(catalogue::kMaxCount + 1, 16) << CountVerdict::OutOfRange;
}

// The check and its message follow the one bound, whatever it is.
void CountCheckTest::boundIsTheMaxCount()
{
    QFETCH(QString, text);
    QFETCH(CountVerdict, verdict);
    QCOMPARE(checkCount(text, QLocale(QLocale::English, QLocale::UnitedStates)).verdict, verdict);
    QVERIFY(
        catalogue::countMessage(CountVerdict::OutOfRange).endsWith(QString::number(catalogue::kMaxCount)));
}

void CountCheckTest::namesTheMessages()
{
    QCOMPARE(catalogue::countMessage(CountVerdict::NotANumber),
             QStringLiteral("Only Valid Numbers are allowed here!"));
    QCOMPARE(catalogue::countMessage(CountVerdict::OutOfRange),
             QStringLiteral("You don't REALLY have that many! - Try a number between 0 and 999"));
    QVERIFY(catalogue::countMessage(CountVerdict::Accepted).isEmpty());
}

void CountCheckTest::storesTheCheckedNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("stored"); // invalid: NULL

    QTest::newRow("empty") << QString() << QVariant();
    QTest::newRow("12") << QStringLiteral("12") << QVariant(qlonglong(12));
    QTest::newRow(" 12 ") << QStringLiteral(" 12 ") << QVariant(qlonglong(12));
    QTest::newRow("999.0") << QStringLiteral("999.0") << QVariant(qlonglong(999));
    QTest::newRow("-0") << QStringLiteral("-0") << QVariant(qlonglong(0));
    QTest::newRow("1.5e1") << QStringLiteral("1.5e1") << QVariant(qlonglong(15));
    QTest::newRow("&H10") << QStringLiteral("&H10") << QVariant(qlonglong(16));
    QTest::newRow("$5") << QStringLiteral("$5") << QVariant(qlonglong(5));
    QTest::newRow("12.5") << QStringLiteral("12.5") << QVariant(12.5);
    QTest::newRow("5e-1") << QStringLiteral("5e-1") << QVariant(0.5);
    QTest::newRow("12a") << QStringLiteral("12a") << QVariant();
    QTest::newRow("1000") << QStringLiteral("1000") << QVariant();
    QTest::newRow("-1") << QStringLiteral("-1") << QVariant();
}

void CountCheckTest::storesTheCheckedNumber()
{
    QFETCH(QString, text);
    QFETCH(QVariant, stored);

    const QVariant value =
        catalogue::countValueToStore(checkCount(text, QLocale(QLocale::English, QLocale::UnitedStates)));
    if (!stored.isValid()) {
        QVERIFY2(!value.isValid(), qPrintable(value.toString()));
        QVERIFY(value.isNull());
        return;
    }
    QCOMPARE(value.metaType(), stored.metaType());
    QCOMPARE(value, stored);
}

void CountCheckTest::showsAStoredCount_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("NULL") << "de_DE" << QVariant() << "";
    QTest::newRow("de_DE whole") << "de_DE" << QVariant(qlonglong(7)) << "7";
    QTest::newRow("de_DE 12.5") << "de_DE" << QVariant(12.5) << "12,5";
    QTest::newRow("en_US 12.5") << "en_US" << QVariant(12.5) << "12.5";
    QTest::newRow("fr_FR 0.1") << "fr_FR" << QVariant(0.1) << "0,1";
    QTest::newRow("de_DE, no group") << "de_DE" << QVariant(1234.5) << "1234,5";
    QTest::newRow("en_US, no group") << "en_US" << QVariant(qlonglong(1500)) << "1500";
    QTest::newRow("a whole real") << "de_DE" << QVariant(5.0) << "5";
    QTest::newRow("a text as it is") << "de_DE" << QVariant(QStringLiteral("12.5")) << "12.5";
}

void CountCheckTest::showsAStoredCount()
{
    QFETCH(QString, locale);
    QFETCH(QVariant, stored);
    QFETCH(QString, shown);
    QCOMPARE(catalogue::countBoxText(stored, QLocale(locale)), shown);
}

void CountCheckTest::everyStoredCountReadsBack_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QVariant>("stored");
    const QList<QVariant> counts = {QVariant(qlonglong(0)), QVariant(qlonglong(7)), QVariant(qlonglong(999)),
                                    QVariant(12.5),         QVariant(0.1),          QVariant(998.999),
                                    QVariant(0.001),        QVariant(1e-7),         QVariant(2.0 / 3.0)};
    for (const char* locale :
         {"C", "en_US", "de_DE", "de_CH", "fr_FR", "sv_SE", "pt_BR", "ar_EG", "fa_IR", "hi_IN"})
        for (const QVariant& count : counts)
            QTest::addRow("%s %s", locale, qPrintable(count.toString())) << QString(locale) << count;
}

// What the count box stored, shown again when its card comes back, passes the check in the
// same locale and stores the very same number.
void CountCheckTest::everyStoredCountReadsBack()
{
    QFETCH(QString, locale);
    QFETCH(QVariant, stored);
    const QLocale running(locale);
    const QString shown = catalogue::countBoxText(stored, running);
    const CountCheckResult result = checkCount(shown, running);
    QVERIFY2(result.verdict == CountVerdict::Accepted, qPrintable(shown));
    QVERIFY(result.value);
    QCOMPARE(*result.value, stored.toDouble());
    QCOMPARE(catalogue::countValueToStore(result), stored);
}

QTEST_APPLESS_MAIN(CountCheckTest)
#include "tst_countcheck.moc"
