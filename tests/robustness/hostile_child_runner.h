// SPDX-License-Identifier: MIT
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QVector>

// Runs a child program over a list of items, one child for as many items as it gets
// through: the child prints "BEGIN <i>" before item i and "END <i> <outcome>" after it, with
// any lines of its own between. An item that takes longer than the time limit is a hang and
// its child is killed; a child that dies inside an item is a crash. Either way a new child
// goes on with the next item, so one bad item costs only itself.
namespace hostile {

struct ItemResult
{
    enum Status { NotRun, Finished, Crashed, Hung };
    Status status = NotRun;
    QString outcome; // the words after "END <i>"
    QStringList lines; // what the child printed for the item
    QString diagnostic; // the end of the child's error output when it crashed or hung
    // The child's peak resident memory when it ended the item, in KiB, -1 when not told.
    // It counts from the child's start, so it is the item's own only for a child's first.
    qint64 peakKib = -1;
};

QString statusName(ItemResult::Status status);

// Every item's result, in the order of items. The child is started as
// program <arguments...> <item>... with environment.
QVector<ItemResult> runItems(const QString& program, const QStringList& arguments, const QStringList& items,
                             int itemTimeoutMs, const QProcessEnvironment& environment);

// Child side: the line protocol above, written and flushed at once so nothing is lost when
// the child dies. endItem() also tells the child's peak resident memory so far (the
// kernel's VmHWM) as "PEAK <i> <KiB>" before "END".
void beginItem(int index);
void itemLine(int index, const QString& text);
void endItem(int index, const QString& outcome);

} // namespace hostile
