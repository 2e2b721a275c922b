// SPDX-License-Identifier: MIT
#include "browser/collection/ProgressDevice.h"

#include "browser/collection/BackgroundWork.h"

#include <QCoreApplication>

namespace browser::collection {

ProgressDevice::ProgressDevice(QIODevice* inner, WorkProgress* progress, qint64 total)
    : m_inner(inner), m_progress(progress), m_total(total)
{}

bool ProgressDevice::cancelled()
{
    if (!m_progress->isCancelled())
        return false;
    setErrorString(QCoreApplication::translate("Collection", "cancelled"));
    return true;
}

qint64 ProgressDevice::readData(char* data, qint64 maxSize)
{
    if (cancelled())
        return -1;
    const qint64 got = m_inner->read(data, maxSize);
    if (got < 0) {
        setErrorString(m_inner->errorString());
        return -1;
    }
    m_moved += got;
    m_progress->advance(m_moved, m_total);
    return got;
}

qint64 ProgressDevice::writeData(const char* data, qint64 size)
{
    if (cancelled())
        return -1;
    const qint64 written = m_inner->write(data, size);
    if (written < 0) {
        setErrorString(m_inner->errorString());
        return -1;
    }
    m_moved += written;
    m_progress->advance(m_moved, m_total);
    return written;
}

} // namespace browser::collection
