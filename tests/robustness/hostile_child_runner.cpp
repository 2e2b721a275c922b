// SPDX-License-Identifier: MIT
#include "hostile_child_runner.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <sys/resource.h>

#include <cstdio>

namespace hostile {

QString statusName(ItemResult::Status status)
{
    switch (status) {
    case ItemResult::NotRun:
        return QStringLiteral("not run");
    case ItemResult::Finished:
        return QStringLiteral("finished");
    case ItemResult::Crashed:
        return QStringLiteral("crashed");
    case ItemResult::Hung:
        return QStringLiteral("hung");
    }
    return {};
}

QVector<ItemResult> runItems(const QString& program, const QStringList& arguments, const QStringList& items,
                             int itemTimeoutMs, const QProcessEnvironment& environment)
{
    QVector<ItemResult> results(items.size());
    int next = 0;
    while (next < items.size()) {
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProgram(program);
        child.setArguments(arguments + items.mid(next));
        child.start();
        if (!child.waitForStarted(30000))
            qFatal("hostile: cannot start %s", qPrintable(program));

        int current = -1; // the item begun and not yet ended
        int lastEnded = next - 1;
        QElapsedTimer itemClock;
        itemClock.start();
        QByteArray pending;
        bool hung = false;
        auto readLines = [&] {
            pending += child.readAllStandardOutput();
            qsizetype end;
            while ((end = pending.indexOf('\n')) >= 0) {
                const QString line = QString::fromUtf8(pending.left(end));
                pending.remove(0, end + 1);
                if (line.startsWith(QLatin1String("BEGIN "))) {
                    current = next + line.mid(6).toInt();
                    itemClock.restart();
                } else if (line.startsWith(QLatin1String("END "))) {
                    const int space = line.indexOf(u' ', 4);
                    const int index = next + line.mid(4, space - 4).toInt();
                    if (index >= 0 && index < results.size()) {
                        results[index].status = ItemResult::Finished;
                        results[index].outcome = space < 0 ? QString() : line.mid(space + 1);
                        lastEnded = index;
                    }
                    current = -1;
                } else if (line.startsWith(QLatin1String("PEAK "))) {
                    const QStringList parts = line.split(u' ');
                    const int index = next + parts.value(1).toInt();
                    if (index >= 0 && index < results.size())
                        results[index].peakKib = parts.value(2).toLongLong();
                } else if (line.startsWith(QLatin1String("LINE "))) {
                    const int space = line.indexOf(u' ', 5);
                    const int index = next + line.mid(5, space - 5).toInt();
                    if (index >= 0 && index < results.size())
                        results[index].lines << line.mid(space + 1);
                }
            }
        };
        while (child.state() != QProcess::NotRunning) {
            child.waitForReadyRead(50);
            readLines();
            if (itemClock.elapsed() > itemTimeoutMs) {
                hung = true;
                child.kill();
                child.waitForFinished(10000);
                break;
            }
        }
        readLines();
        const QString errors = QString::fromUtf8(child.readAllStandardError()).right(6000);
        // A child that stopped between items without saying why: the next is its fault.
        if (current < 0)
            current = lastEnded + 1;
        if (current < items.size()) {
            results[current].status = hung ? ItemResult::Hung : ItemResult::Crashed;
            results[current].diagnostic = errors;
        }
        next = std::max(current, lastEnded) + 1;
    }
    return results;
}

namespace {

// The peak resident memory of this program's own image. getrusage() will not do: its
// ru_maxrss keeps the high-water mark of the process before exec, which is the parent test
// holding every hostile file, far above what a child takes. The kernel's VmHWM starts
// afresh at exec.
qlonglong peakResidentKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').value(0).toLongLong();
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void writeLine(const QString& text)
{
    const QByteArray bytes = text.toUtf8() + '\n';
    fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    fflush(stdout);
}

QString oneLine(QString text)
{
    text.replace(u'\\', QStringLiteral("\\\\"));
    text.replace(u'\n', QStringLiteral("\\n"));
    text.replace(u'\r', QStringLiteral("\\r"));
    return text;
}
} // namespace

void beginItem(int index) { writeLine(QStringLiteral("BEGIN %1").arg(index)); }
void itemLine(int index, const QString& text)
{
    writeLine(QStringLiteral("LINE %1 %2").arg(index).arg(oneLine(text.left(2000))));
}
void endItem(int index, const QString& outcome)
{
    writeLine(QStringLiteral("PEAK %1 %2").arg(index).arg(peakResidentKib()));
    writeLine(QStringLiteral("END %1 %2").arg(index).arg(oneLine(outcome)));
}

} // namespace hostile
