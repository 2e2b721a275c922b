// SPDX-License-Identifier: MIT
#include "report/CountFormat.h"

#include <QLocale>

#include <cmath>

namespace report {

QString formatCount(double count)
{
    if (std::isfinite(count) && count == std::floor(count) && std::fabs(count) < 9.0e15)
        return QString::number(qint64(count));
    return QString::number(count, 'g', QLocale::FloatingPointShortest);
}

QString formatCount(double count, const QLocale& locale)
{
    if (std::isfinite(count) && count == std::floor(count) && std::fabs(count) < 9.0e15)
        return locale.toString(qint64(count));
    return locale.toString(count, 'g', QLocale::FloatingPointShortest);
}

} // namespace report
