// SPDX-License-Identifier: MIT
#pragma once

#include <QIODevice>

namespace browser::collection {

class WorkProgress;

// A file read or written through another device, telling progress how far it has come and
// failing every read and write once the user has cancelled: whatever reads or writes it
// then stops as at a file that cannot be read or written, which leaves nothing done.
class ProgressDevice : public QIODevice
{
public:
    // total: the bytes expected (a file's size), 0 when not known.
    ProgressDevice(QIODevice* inner, WorkProgress* progress, qint64 total);

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool cancelled();

    QIODevice* m_inner;
    WorkProgress* m_progress;
    qint64 m_total;
    qint64 m_moved = 0;
};

} // namespace browser::collection
