// SPDX-License-Identifier: MIT
#include "kill_log.h"

namespace killlog {

QByteArray readyLine() { return QByteArrayLiteral("R\n"); }

QByteArray beginLine(int seq, qint64 rowid, const Fields& fields)
{
    QByteArray line = "B " + QByteArray::number(seq) + ' ' + QByteArray::number(rowid);
    for (const auto& field : fields)
        line += ' ' + field.first.toUtf8() + '=' + field.second.toUtf8();
    return line + '\n';
}

QByteArray finishedLine(int seq, const QList<qint64>& ids)
{
    QByteArray line = "W " + QByteArray::number(seq);
    for (const qint64 id : ids)
        line += ' ' + QByteArray::number(id);
    return line + '\n';
}

QByteArray ledgerBeginLine(int seq, const QByteArray& op, qint64 id, const QList<QByteArray>& copies)
{
    QByteArray line = "C " + QByteArray::number(seq) + ' ' + op + ' ' + QByteArray::number(id);
    for (const QByteArray& copy : copies)
        line += ' ' + copy.toBase64();
    return line + '\n';
}

QByteArray ledgerCopyTextSql()
{
    return "SELECT COPY_ID, CARD_ROWID || '|' || EDITION || '|' || CONDITION || '|' || ifnull(GRADER, "
           "'NULL') "
           "|| '|' || ifnull(GRADE, 'NULL') || '|' || ifnull(ACQUIRED, 'NULL') || '|' || ifnull(PAID, "
           "'NULL') "
           "|| '|' || ifnull(NOTE, 'NULL') FROM tblCopies ORDER BY COPY_ID";
}

QByteArray failedLine(int seq, const QString& reason)
{
    QString oneLine = reason;
    oneLine.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return "F " + QByteArray::number(seq) + ' ' + oneLine.toUtf8() + '\n';
}

QByteArray doneLine() { return QByteArrayLiteral("D\n"); }

Log parse(const QByteArray& output)
{
    Log log;
    QList<QByteArray> lines = output.split('\n');
    lines.removeLast(); // empty after the last newline, or a line the kill cut
    for (const QByteArray& line : lines) {
        const QList<QByteArray> words = line.split(' ');
        const QByteArray kind = words.value(0);
        if (kind == "R") {
            log.ready = true;
        } else if (kind == "D") {
            log.done = true;
        } else if (kind == "B" && words.size() >= 4 && !log.inFlight) {
            Write write;
            write.seq = words[1].toInt();
            write.rowid = words[2].toLongLong();
            for (int i = 3; i < words.size(); ++i) {
                const int equals = words[i].indexOf('=');
                write.fields.insert(QString::fromUtf8(words[i].left(equals)),
                                    QString::fromUtf8(words[i].mid(equals + 1)));
            }
            log.inFlight = write;
        } else if (kind == "C" && words.size() >= 4 && !log.ledgerInFlight) {
            LedgerWrite write;
            write.seq = words[1].toInt();
            write.op = words[2];
            write.id = words[3].toLongLong();
            for (int i = 4; i < words.size(); ++i)
                write.copies << QByteArray::fromBase64(words[i]);
            log.ledgerInFlight = write;
        } else if (kind == "W" && log.inFlight && words.value(1).toInt() == log.inFlight->seq) {
            log.finished << *log.inFlight;
            log.inFlight.reset();
        } else if (kind == "W" && log.ledgerInFlight && words.value(1).toInt() == log.ledgerInFlight->seq) {
            for (int i = 2; i < words.size(); ++i)
                log.ledgerInFlight->ids << words[i].toLongLong();
            log.finishedLedger << *log.ledgerInFlight;
            log.ledgerInFlight.reset();
        } else if (kind == "F") {
            log.problems << QString::fromUtf8(line);
            log.inFlight.reset();
            log.ledgerInFlight.reset();
        } else {
            log.problems << QStringLiteral("unexpected line: ") + QString::fromUtf8(line);
        }
    }
    return log;
}

} // namespace killlog
