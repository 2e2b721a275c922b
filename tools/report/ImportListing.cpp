// SPDX-License-Identifier: MIT
#include "ImportListing.h"

#include <QCoreApplication>

namespace reporttool {

namespace {

bool copyTo(std::FILE* out, QTemporaryFile* file, QString* error)
{
    if (!file->flush() || !file->seek(0)) {
        *error = file->errorString();
        return false;
    }
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    for (;;) {
        const qint64 got = file->read(chunk.data(), chunk.size());
        if (got < 0) {
            *error = file->errorString();
            return false;
        }
        if (got == 0)
            return true;
        if (std::fwrite(chunk.constData(), 1, size_t(got), out) != size_t(got)) {
            *error = QCoreApplication::translate("zelviro-report", "cannot write the list");
            return false;
        }
    }
}

bool putText(std::FILE* out, const QString& text, QString* error)
{
    const QByteArray bytes = text.toLocal8Bit();
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), out) != size_t(bytes.size())) {
        *error = QCoreApplication::translate("zelviro-report", "cannot write the list");
        return false;
    }
    return true;
}

} // namespace

ImportListing::ImportListing(report::ImportMode mode) : m_mode(mode) {}

bool ImportListing::open(QString* error)
{
    for (QTemporaryFile* file : {&m_changes, &m_leftOut}) {
        if (!file->open()) {
            *error =
                QCoreApplication::translate("zelviro-report", "cannot make a temporary file for the list: %1")
                    .arg(file->errorString());
            return false;
        }
    }
    return true;
}

bool ImportListing::keep(QTemporaryFile* file, const QString& line)
{
    const QByteArray bytes = line.toLocal8Bit();
    if (file->write(bytes) != bytes.size()) {
        m_error = QCoreApplication::translate("zelviro-report", "cannot keep the list of the import: %1")
                      .arg(file->errorString());
        return false;
    }
    return true;
}

bool ImportListing::changed(const report::CardChange& change)
{
    m_line.resize(0);
    m_lines.appendChange(&m_line, change);
    return keep(&m_changes, m_line);
}

bool ImportListing::leftOut(const report::RejectedRow& row)
{
    m_line.resize(0);
    m_lines.appendLeftOut(&m_line, row);
    return keep(&m_leftOut, m_line);
}

bool ImportListing::writeTo(std::FILE* out, const report::ImportPlan& plan, QString* error)
{
    if (plan.changed > 0 &&
        !(putText(out, report::changesHeading(m_mode), error) && copyTo(out, &m_changes, error)))
        return false;
    if (plan.leftOut > 0 &&
        !(putText(out, report::leftOutHeading(m_mode), error) && copyTo(out, &m_leftOut, error)))
        return false;
    return putText(out, report::importTotals(plan, m_mode), error) && std::fflush(out) == 0;
}

} // namespace reporttool
