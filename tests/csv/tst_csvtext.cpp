// SPDX-License-Identifier: MIT
// The CSV layer on its own: what a text reads as (fields byte for byte, the line each
// record starts on), what it refuses and where, and that what the writer writes reads
// back as the same fields.
#include "csv/CsvReader.h"
#include "csv/CsvWriter.h"

#include <QBuffer>
#include <QTest>

#include <algorithm>

Q_DECLARE_METATYPE(csv::Fault)

namespace {

using Records = QList<QByteArrayList>;

Records fieldsOf(const QList<csv::Record>& records)
{
    Records fields;
    for (const csv::Record& record : records)
        fields << record.fields;
    return fields;
}

QList<qsizetype> linesOf(const QList<csv::Record>& records)
{
    QList<qsizetype> lines;
    for (const csv::Record& record : records)
        lines << record.line;
    return lines;
}

} // namespace

class CsvTextTest : public QObject
{
    Q_OBJECT

private slots:
    void readsRecords_data();
    void readsRecords();
    void refusesWhatIsNotCsvText_data();
    void refusesWhatIsNotCsvText();
    void piecesOfAnySizeReadAlike_data();
    void piecesOfAnySizeReadAlike();
    void boundsStopTheReading_data();
    void boundsStopTheReading();
    void sinkSeesTheSameRecords();
    void separatorFromTheFirstLine_data();
    void separatorFromTheFirstLine();
    void writtenFieldsReadBack_data();
    void writtenFieldsReadBack();
};

void CsvTextTest::readsRecords_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Records>("records");
    QTest::addColumn<QList<qsizetype>>("lines");

    QTest::newRow("plain") << QByteArray("a,b\nc,d\n") << Records{{"a", "b"}, {"c", "d"}}
                           << QList<qsizetype>{1, 2};
    QTest::newRow("no line break at the end")
        << QByteArray("a,b\nc,d") << Records{{"a", "b"}, {"c", "d"}} << QList<qsizetype>{1, 2};
    QTest::newRow("quoted line feed")
        << QByteArray("name,text\nAbra,\"one\ntwo\"\nKadabra,x\n")
        << Records{{"name", "text"}, {"Abra", "one\ntwo"}, {"Kadabra", "x"}} << QList<qsizetype>{1, 2, 4};
    QTest::newRow("CRLF records, quoted CRLF kept")
        << QByteArray("a,b\r\n\"x\r\ny\",z\r\nc,d\r\n") << Records{{"a", "b"}, {"x\r\ny", "z"}, {"c", "d"}}
        << QList<qsizetype>{1, 2, 4};
    QTest::newRow("quoted comma and doubled quotes")
        << QByteArray("\"a,b\",\"say \"\"hi\"\"\",\"\"\"\"\n") << Records{{"a,b", "say \"hi\"", "\""}}
        << QList<qsizetype>{1};
    QTest::newRow("blanks kept") << QByteArray(" a ,\tb\t,  \n") << Records{{" a ", "\tb\t", "  "}}
                                 << QList<qsizetype>{1};
    QTest::newRow("empty fields") << QByteArray(",,\na,,\n") << Records{{"", "", ""}, {"a", "", ""}}
                                  << QList<qsizetype>{1, 2};
    QTest::newRow("blank lines between records")
        << QByteArray("a\n\n\r\nb\n\n") << Records{{"a"}, {"b"}} << QList<qsizetype>{1, 4};
    QTest::newRow("byte-order mark dropped")
        << QByteArray("\xEF\xBB\xBF"
                      "C_SET,n\nBASE,1\n")
        << Records{{"C_SET", "n"}, {"BASE", "1"}} << QList<qsizetype>{1, 2};
    QTest::newRow("UTF-8 kept") << QByteArray("Pok\xC3\xA9mon,\"\xE2\x80\x94\n\xC3\xA9\"\n")
                                << Records{{"Pok\xC3\xA9mon", "\xE2\x80\x94\n\xC3\xA9"}}
                                << QList<qsizetype>{1};
    // A lone CR ends a line as LF and CRLF do, inside quotes too.
    QTest::newRow("cr alone") << QByteArray("a,b\r\"c\rd\",e\r\rf,g")
                              << Records{{"a", "b"}, {"c\rd", "e"}, {"f", "g"}} << QList<qsizetype>{1, 2, 5};
    QTest::newRow("cr, lf and crlf") << QByteArray("a\r\nb\rc\n\"d\r\n\n\re\"\nf")
                                     << Records{{"a"}, {"b"}, {"c"}, {"d\r\n\n\re"}, {"f"}}
                                     << QList<qsizetype>{1, 2, 3, 4, 8};
}

void CsvTextTest::readsRecords()
{
    QFETCH(QByteArray, text);
    QFETCH(Records, records);
    QFETCH(QList<qsizetype>, lines);
    const csv::ReadResult read = csv::readRecords(text);
    QVERIFY2(read.ok, qPrintable(read.error));
    QCOMPARE(read.fault, csv::Fault::None);
    QCOMPARE(fieldsOf(read.records), records);
    QCOMPARE(linesOf(read.records), lines);
    QCOMPARE(read.recordsRead, records.size());
}

void CsvTextTest::refusesWhatIsNotCsvText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<csv::Fault>("fault");
    QTest::addColumn<qsizetype>("line");
    QTest::addColumn<qsizetype>("recordsRead");

    QTest::newRow("nothing") << QByteArray() << csv::Fault::Empty << qsizetype(0) << qsizetype(0);
    QTest::newRow("only line breaks")
        << QByteArray("\n \r\n\n") << csv::Fault::Empty << qsizetype(0) << qsizetype(0);
    QTest::newRow("NUL byte") << QByteArray("a,b\nc,\0d\n", 9) << csv::Fault::NotText << qsizetype(0)
                              << qsizetype(0);
    QTest::newRow("not UTF-8 on line 2")
        << QByteArray("a,b\nc,\xff\xfe\n") << csv::Fault::NotUtf8 << qsizetype(2) << qsizetype(1);
    QTest::newRow("UTF-8 cut at a line break")
        << QByteArray("a,\"\xC3\n\xA9\"\n") << csv::Fault::NotUtf8 << qsizetype(1) << qsizetype(0);
    QTest::newRow("quote never closed, from line 2")
        << QByteArray("a,b\n\"Alakazam,65\nmore\n") << csv::Fault::NotCsv << qsizetype(2) << qsizetype(1);
    QTest::newRow("stray quote inside a field")
        << QByteArray("a,b\nc,d\"e\n") << csv::Fault::NotCsv << qsizetype(2) << qsizetype(1);
    QTest::newRow("text after a closing quote")
        << QByteArray("\"a\"b,c\n") << csv::Fault::NotCsv << qsizetype(1) << qsizetype(0);
}

void CsvTextTest::refusesWhatIsNotCsvText()
{
    QFETCH(QByteArray, text);
    QFETCH(csv::Fault, fault);
    QFETCH(qsizetype, line);
    QFETCH(qsizetype, recordsRead);
    const csv::ReadResult read = csv::readRecords(text);
    QVERIFY(!read.ok);
    QCOMPARE(read.fault, fault);
    QVERIFY(read.records.isEmpty());
    QVERIFY(!read.error.isEmpty());
    QCOMPARE(read.line, line);
    QCOMPARE(read.recordsRead, recordsRead);
    if (line > 0)
        QVERIFY2(read.error.contains(QString::number(line)), qPrintable(read.error));
}

void CsvTextTest::piecesOfAnySizeReadAlike_data() { readsRecords_data(); }

// A device hands the reader pieces cut anywhere: between a CR and its LF, inside a
// quoted field, inside the byte-order mark.
void CsvTextTest::piecesOfAnySizeReadAlike()
{
    QFETCH(QByteArray, text);
    QFETCH(Records, records);
    QFETCH(QList<qsizetype>, lines);
    const QByteArray withMark = text.startsWith("\xEF\xBB\xBF") ? text : "\xEF\xBB\xBF" + text;
    for (qsizetype size : {1, 2, 3, 5}) {
        QList<csv::Record> seen;
        csv::RecordReader reader([&](const csv::Record& record) { seen << record; }, csv::TextCheck::None);
        for (qsizetype at = 0; at < withMark.size(); at += size)
            QVERIFY(reader.feed(QByteArrayView(withMark).sliced(at, std::min(size, withMark.size() - at))));
        const csv::ReadResult read = reader.finish();
        QVERIFY2(read.ok, qPrintable(read.error));
        QCOMPARE(fieldsOf(seen), records);
        QCOMPARE(linesOf(seen), lines);
    }
}

void CsvTextTest::boundsStopTheReading_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qsizetype>("line");
    QTest::addColumn<qsizetype>("recordsRead");
    QTest::newRow("field just within") << "a\n" + QByteArray(csv::maxFieldBytes, 'x') + "\n"
                                       << qsizetype(0) << qsizetype(2);
    QTest::newRow("field one byte over")
        << "a\n\n" + QByteArray(csv::maxFieldBytes + 1, 'x') << qsizetype(3) << qsizetype(1);
    QTest::newRow("quoted field over, with line breaks")
        << "a\n\"" + QByteArray(csv::maxFieldBytes + 1, '\n') + "\"\n"
        << qsizetype(2) << qsizetype(1);
    QTest::newRow("NUL bytes without end") << QByteArray(1 << 20, '\0') << qsizetype(1) << qsizetype(0);
    QTest::newRow("record over") << "a\r" + QByteArray(csv::maxRecordBytes + 1, ',') << qsizetype(2)
                                 << qsizetype(1);
}

// A field or a record over its bound stops the reading at once, naming its line; nothing of
// it reaches the sink.
void CsvTextTest::boundsStopTheReading()
{
    QFETCH(QByteArray, text);
    QFETCH(qsizetype, line);
    QFETCH(qsizetype, recordsRead);
    QBuffer buffer(&text);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    qsizetype seen = 0;
    const csv::ReadResult read = csv::readRecords(&buffer, [&](const csv::Record&) { ++seen; });
    QCOMPARE(seen, recordsRead);
    if (line == 0) {
        QVERIFY2(read.ok, qPrintable(read.error));
        return;
    }
    QVERIFY(!read.ok);
    QCOMPARE(read.fault, csv::Fault::TooLong);
    QCOMPARE(read.line, line);
    QCOMPARE(read.recordsRead, recordsRead);
    QVERIFY2(read.error.contains(QStringLiteral("line %1").arg(line)), qPrintable(read.error));
}

void CsvTextTest::sinkSeesTheSameRecords()
{
    const QByteArray text("h1,h2\n\"a\nb\",c\n\nd,e\n");
    QList<csv::Record> seen;
    const csv::ReadResult read = csv::readRecords(text, [&](const csv::Record& record) { seen << record; });
    QVERIFY(read.ok);
    QVERIFY(read.records.isEmpty()); // a sink takes the records; the result keeps none
    QCOMPARE(fieldsOf(seen), (Records{{"h1", "h2"}, {"a\nb", "c"}, {"d", "e"}}));
    QCOMPARE(linesOf(seen), (QList<qsizetype>{1, 2, 5}));
}

void CsvTextTest::separatorFromTheFirstLine_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("pieceSize"); // 0: whole
    QTest::addColumn<char>("separator");
    QTest::addColumn<Records>("records");
    QTest::addColumn<QList<qsizetype>>("rows");
    const Records plain{{"a", "b", "c"}, {"1", "x\ny", "3"}, {"4", "5", "6"}};
    QTest::newRow("comma") << QByteArray("a,b,c\n1,\"x\ny\",3\n4,5,6\n") << 0 << ',' << plain
                           << QList<qsizetype>{1, 2, 3};
    QTest::newRow("semicolon") << QByteArray("a;b;c\r\n1;\"x\ny\";3\r\n4;5;6\r\n") << 0 << ';' << plain
                               << QList<qsizetype>{1, 2, 3};
    QTest::newRow("tab, fed a byte at a time") << QByteArray("a\tb\tc\n1\t\"x\ny\"\t3\n4\t5\t6\n") << 1
                                               << '\t' << plain << QList<qsizetype>{1, 2, 3};
    // Separators inside quotes are not counted; a comma then stays a field's own.
    QTest::newRow("quoted commas in a semicolon header")
        << QByteArray("\"a,1,2\";b\n1;2\n") << 0 << ';' << Records{{"a,1,2", "b"}, {"1", "2"}}
        << QList<qsizetype>{1, 2};
    QTest::newRow("one column") << QByteArray("a\n1\n") << 0 << ',' << Records{{"a"}, {"1"}}
                                << QList<qsizetype>{1, 2};
}

void CsvTextTest::separatorFromTheFirstLine()
{
    QFETCH(QByteArray, text);
    QFETCH(int, pieceSize);
    QFETCH(char, separator);
    QFETCH(Records, records);
    QFETCH(QList<qsizetype>, rows);
    QList<csv::Record> seen;
    csv::RecordReader reader([&](const csv::Record& record) { seen << record; }, csv::TextCheck::Utf8,
                             csv::Separator::FromFirstLine);
    const qsizetype step = pieceSize > 0 ? pieceSize : text.size();
    for (qsizetype at = 0; at < text.size(); at += step)
        QVERIFY(reader.feed(QByteArrayView(text).sliced(at, std::min(step, text.size() - at))));
    const csv::ReadResult read = reader.finish();
    QVERIFY2(read.ok, qPrintable(read.error));
    QCOMPARE(read.separator, separator);
    QCOMPARE(fieldsOf(seen), records);
    QList<qsizetype> seenRows;
    for (const csv::Record& record : seen)
        seenRows << record.row;
    QCOMPARE(seenRows, rows);
    // The default reads commas only: a semicolon header is one column.
    if (separator == ';') {
        const csv::ReadResult byComma = csv::readRecords(QByteArray("a;b;c\n"));
        QVERIFY(byComma.ok);
        QCOMPARE(byComma.records.first().fields, QByteArrayList{"a;b;c"});
    }
}

void CsvTextTest::writtenFieldsReadBack_data()
{
    QTest::addColumn<QByteArrayList>("fields");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("plain") << QByteArrayList{"BASE", "1/102", "Alakazam"}
                           << QByteArray("BASE,1/102,Alakazam\n");
    QTest::newRow("empty fields") << QByteArrayList{"", "x", ""} << QByteArray(",x,\n");
    QTest::newRow("comma") << QByteArrayList{"a,b", "c"} << QByteArray("\"a,b\",c\n");
    QTest::newRow("quotes") << QByteArrayList{"say \"hi\"", "\""}
                            << QByteArray("\"say \"\"hi\"\"\",\"\"\"\"\n");
    QTest::newRow("line feed") << QByteArrayList{"one\ntwo", "z"} << QByteArray("\"one\ntwo\",z\n");
    QTest::newRow("CRLF and a lone CR")
        << QByteArrayList{"one\r\ntwo", "a\rb"} << QByteArray("\"one\r\ntwo\",\"a\rb\"\n");
    QTest::newRow("blanks") << QByteArrayList{" a ", "\t"} << QByteArray(" a ,\t\n");
    QTest::newRow("UTF-8") << QByteArrayList{"Pok\xC3\xA9mon", "\xE2\x80\x94"}
                           << QByteArray("Pok\xC3\xA9mon,\xE2\x80\x94\n");
    QTest::newRow("a line break alone") << QByteArrayList{"\n", "x"} << QByteArray("\"\n\",x\n");
}

void CsvTextTest::writtenFieldsReadBack()
{
    QFETCH(QByteArrayList, fields);
    QFETCH(QByteArray, written);
    QCOMPARE(csv::record(fields), written);
    // Two records in a row, so a field's line break cannot pass for the record's end.
    const csv::ReadResult read = csv::readRecords(csv::record(fields) + csv::record(fields));
    QVERIFY2(read.ok, qPrintable(read.error));
    QCOMPARE(fieldsOf(read.records), (Records{fields, fields}));
}

QTEST_GUILESS_MAIN(CsvTextTest)
#include "tst_csvtext.moc"
