// SPDX-License-Identifier: MIT
// The converter's reasons: the English text of each, as the tool has always said it, and
// the bytes the reader's child process reports them in, which the tool takes only whole.
#include "import/Reason.h"

#include <QtTest>

using access_import::Reason;
using access_import::ReasonText;

Q_DECLARE_METATYPE(access_import::Reason)

class ImportReasonTest : public QObject
{
    Q_OBJECT

private slots:
    void englishText_data();
    void englishText();
    void everyTextHasItsValues();
    void reportBytesRoundTrip();
    void reportBytesRefused_data();
    void reportBytesRefused();
};

namespace {

Reason nested(int depth)
{
    Reason reason(ReasonText::NoSuchFile);
    for (int i = 0; i < depth; ++i)
        reason = Reason(ReasonText::NotConverted, {"a.mdb", reason});
    return reason;
}

} // namespace

void ImportReasonTest::englishText_data()
{
    QTest::addColumn<Reason>("reason");
    QTest::addColumn<QString>("english");
    QTest::newRow("no values") << Reason(ReasonText::FileEmpty) << "the file is empty";
    QTest::newRow("a number") << Reason(ReasonText::FileTruncated, {5000})
                              << "the file is truncated: 5000 bytes are not whole database pages";
    QTest::newRow("a cause in a cause")
        << Reason(
               ReasonText::NotConverted,
               {"/tmp/Zelviro2.mdb",
                Reason(ReasonText::FieldUnreadable, {"Picture", "Cards", Reason(ReasonText::ValueCutShort)})})
        << "\"/tmp/Zelviro2.mdb\" cannot be converted: column \"Picture\" of table \"Cards\": the value is "
           "cut "
           "short";
    QTest::newRow("another program's words")
        << Reason(ReasonText::TableNotMade, {"T", Reason::verbatim("near \"x\": syntax error")})
        << "table \"T\" cannot be made: near \"x\": syntax error";
    // A value is put in as it is: a % in a name is not a placeholder.
    QTest::newRow("a name with %2 in it") << Reason(ReasonText::IndexNotMade, {"100%1", "%2%", "disk full"})
                                          << "index \"100%1\" of table \"%2%\" cannot be made: disk full";
    QTest::newRow("a negative number")
        << Reason(ReasonText::ReaderNoResult, {-1}) << "the reader ended without a result (exit status -1)";
}

void ImportReasonTest::englishText()
{
    QFETCH(Reason, reason);
    QFETCH(QString, english);
    QCOMPARE(QString::fromStdString(access_import::englishText(reason)), english);
}

void ImportReasonTest::everyTextHasItsValues()
{
    // Each text's placeholders are %1 ... %n without a gap, so that its values fill it.
    for (int i = 0; i < int(ReasonText::Count); ++i) {
        const QString source = QString::fromUtf8(access_import::reasonSource(ReasonText(i)));
        QVERIFY2(!source.isEmpty(), qPrintable(QString::number(i)));
        const int count = access_import::reasonValueCount(ReasonText(i));
        for (int n = 1; n <= count; ++n)
            QVERIFY2(source.contains(QStringLiteral("%%1").arg(n)), qPrintable(source));
    }
    QCOMPARE(access_import::reasonValueCount(ReasonText::FileDamaged), 2);
    QCOMPARE(access_import::reasonValueCount(ReasonText::TargetIsSource), 0);
}

void ImportReasonTest::reportBytesRoundTrip()
{
    const Reason reasons[] = {
        Reason(ReasonText::TimeLimitReached),
        Reason(ReasonText::FileDamaged,
               {"/a \"b\":,5:c.mdb", Reason(ReasonText::ReaderCrashedNamed, {11, "Seg"})}),
        Reason(ReasonText::TableHoldsOtherRows, {std::string("\0x", 2), -9223372036854775807LL - 1, 0}),
        nested(8),
    };
    for (const Reason& reason : reasons) {
        Reason back;
        QVERIFY(access_import::decodeReason(access_import::encodeReason(reason), &back));
        QCOMPARE(access_import::encodeReason(back), access_import::encodeReason(reason));
        QCOMPARE(access_import::englishText(back), access_import::englishText(reason));
    }
}

void ImportReasonTest::reportBytesRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // A text's number as its netstring ("2:45,"), and one sound report to spoil.
    auto text = [](ReasonText which) {
        const QByteArray number = QByteArray::number(int(which));
        return QByteArray::number(number.size()) + ':' + number + ',';
    };
    const QByteArray noTables = text(ReasonText::NoTables);
    const QByteArray outOfMemory = text(ReasonText::ReaderOutOfMemory);
    const QByteArray sound = noTables + "1:t,5:a.mdb,";
    QCOMPARE(QByteArray::fromStdString(access_import::encodeReason(Reason(ReasonText::NoTables, {"a.mdb"}))),
             sound);
    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("cut short") << sound.chopped(1);
    QTest::newRow("bytes after it") << sound + "1:x,";
    QTest::newRow("a text not known") << text(ReasonText::Count);
    QTest::newRow("a negative text") << QByteArray("2:-1,");
    QTest::newRow("a value missing") << noTables;
    QTest::newRow("a value too many") << sound + "1:t,1:b,";
    QTest::newRow("a kind not known") << noTables + "1:x,5:a.mdb,";
    QTest::newRow("a number that is not one") << outOfMemory + "1:n,3:12a,";
    QTest::newRow("a number too big") << outOfMemory + "1:n,20:99999999999999999999,";
    QTest::newRow("a length past the end") << noTables + "1:t,50:a.mdb,";
    QTest::newRow("causes nested too deep")
        << QByteArray::fromStdString(access_import::encodeReason(nested(9)));
}

void ImportReasonTest::reportBytesRefused()
{
    QFETCH(QByteArray, bytes);
    Reason reason;
    QVERIFY(!access_import::decodeReason(bytes.toStdString(), &reason));
}

QTEST_GUILESS_MAIN(ImportReasonTest)
#include "tst_importreason.moc"
