// SPDX-License-Identifier: MIT
#include "browser/collection/CopyTexts.h"

#include <QRegularExpression>
#include <QStringList>

namespace browser::collection {

QString copyDateFormat(const QLocale& locale)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // A two-digit year would read "01" back as 1901.
    static const QRegularExpression years(QStringLiteral("y+"));
    format.replace(years, QStringLiteral("yyyy"));
    return format;
}

QString copyDateText(const QDate& date, const QLocale& locale)
{
    return date.isValid() ? locale.toString(date, copyDateFormat(locale)) : QString();
}

QDate copyDateFromText(const QString& typed, bool* ok, const QLocale& locale)
{
    const QString text = typed.trimmed();
    *ok = true;
    if (text.isEmpty())
        return {};
    QDate date = locale.toDate(text, copyDateFormat(locale));
    if (!date.isValid())
        date = QDate::fromString(text, Qt::ISODate);
    *ok = date.isValid();
    return date;
}

QString copyGradeText(const catalogue::CardCopy& copy)
{
    return QStringList{copy.gradingCompany.trimmed(), copy.grade.trimmed()}.join(QLatin1Char(' ')).trimmed();
}

QString copySummary(const catalogue::CardCopy& copy)
{
    QStringList parts{catalogue::editionDisplayName(copy.edition),
                      catalogue::conditionDisplayName(copy.condition)};
    if (const QString grade = copyGradeText(copy); !grade.isEmpty())
        parts << grade;
    return parts.join(QStringLiteral(", "));
}

} // namespace browser::collection
