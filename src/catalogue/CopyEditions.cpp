// SPDX-License-Identifier: MIT
#include "catalogue/CopyEditions.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>

namespace catalogue {

namespace {

const char* const context = "catalogue::CopyEditions";

// Stored words and their display names, translated where shown.
const char* const firstEdition = QT_TRANSLATE_NOOP("catalogue::CopyEditions", "1st Edition");
const char* const shadowless = QT_TRANSLATE_NOOP("catalogue::CopyEditions", "Shadowless");
const char* const unlimited = QT_TRANSLATE_NOOP("catalogue::CopyEditions", "Unlimited");
const char* const fourthPrint = QT_TRANSLATE_NOOP("catalogue::CopyEditions", "4th Print (UK 2000)");

const char* const conditions[] = {
    QT_TRANSLATE_NOOP("catalogue::CopyEditions", "Mint"),
    QT_TRANSLATE_NOOP("catalogue::CopyEditions", "Near Mint"),
    QT_TRANSLATE_NOOP("catalogue::CopyEditions", "Lightly Played"),
    QT_TRANSLATE_NOOP("catalogue::CopyEditions", "Moderately Played"),
    QT_TRANSLATE_NOOP("catalogue::CopyEditions", "Heavily Played"),
    QT_TRANSLATE_NOOP("catalogue::CopyEditions", "Damaged"),
};

bool isSet(const QString& storedSet, const char* code)
{
    return storedSet.trimmed().compare(QLatin1String(code), Qt::CaseInsensitive) == 0;
}

bool knownSet(const QString& storedSet)
{
    return isSet(storedSet, "BASE") || isSet(storedSet, "JUNGLE") || isSet(storedSet, "FOSSIL");
}

QString translated(const QString& stored, const QStringList& known)
{
    if (!known.contains(stored))
        return stored;
    return QCoreApplication::translate(context, stored.toUtf8().constData());
}

const QStringList& allEditions()
{
    static const QStringList editions = {QLatin1String(firstEdition), QLatin1String(shadowless),
                                         QLatin1String(unlimited), QLatin1String(fourthPrint)};
    return editions;
}

} // namespace

QStringList editionsOffered(const QString& storedSet)
{
    if (isSet(storedSet, "BASE"))
        return allEditions();
    if (isSet(storedSet, "JUNGLE") || isSet(storedSet, "FOSSIL"))
        return {QLatin1String(firstEdition), QLatin1String(unlimited)};
    return {QLatin1String(unlimited)};
}

bool editionTakesFreeText(const QString& storedSet) { return !knownSet(storedSet); }

const QStringList& copyConditions()
{
    static const QStringList list = [] {
        QStringList names;
        for (const char* name : conditions)
            names << QLatin1String(name);
        return names;
    }();
    return list;
}

QString editionDisplayName(const QString& edition) { return translated(edition, allEditions()); }

QString conditionDisplayName(const QString& condition) { return translated(condition, copyConditions()); }

QString refusedCopy(const CardCopy& copy, const QString& storedSet)
{
    // The context is written out in each call: lupdate collects only a literal one, and a
    // text it does not collect is never translated.
    const QString edition = copy.edition.trimmed();
    if (edition.isEmpty())
        return QCoreApplication::translate("catalogue::CopyEditions", "The edition of the copy is missing.");
    if (!editionsOffered(storedSet).contains(edition) && !editionTakesFreeText(storedSet))
        return QCoreApplication::translate("catalogue::CopyEditions",
                                           "\"%1\" is not an edition of the set %2.")
            .arg(edition, storedSet.trimmed());
    if (!copyConditions().contains(copy.condition))
        return QCoreApplication::translate("catalogue::CopyEditions",
                                           "\"%1\" is not a condition this program knows.")
            .arg(copy.condition);
    if (copy.gradingCompany.trimmed().isEmpty() != copy.grade.trimmed().isEmpty())
        return QCoreApplication::translate("catalogue::CopyEditions",
                                           "A grade needs both the grading company and the grade.");
    qint64 amount = 0;
    if (!copy.paid.isEmpty() && !paidInTenThousandths(copy.paid, &amount))
        return QCoreApplication::translate("catalogue::CopyEditions",
                                           "The amount paid is not a number of zero or more.");
    for (const QString* text : {&copy.edition, &copy.gradingCompany, &copy.grade, &copy.note}) {
        if (text->size() > maxCopyTextLength)
            return QCoreApplication::translate("catalogue::CopyEditions",
                                               "A text of the copy is longer than %1 characters.")
                .arg(maxCopyTextLength);
    }
    return {};
}

QString paidFromText(const QString& typed, const QLocale& locale, bool* ok)
{
    *ok = true;
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return {};
    bool read = false;
    const double value = locale.toDouble(text, &read);
    // The decimals as typed: "12,50" stays two.
    const qsizetype point = text.indexOf(locale.decimalPoint());
    const qsizetype decimals = point < 0 ? 0 : text.size() - point - locale.decimalPoint().size();
    if (!read || !std::isfinite(value) || value < 0 || value >= 1e12 || decimals > 4) {
        *ok = false;
        return {};
    }
    return QString::number(value, 'f', int(decimals));
}

QString paidToText(const QString& stored, const QLocale& locale)
{
    qint64 amount = 0;
    if (!paidInTenThousandths(stored, &amount))
        return stored;
    const qsizetype point = stored.indexOf(u'.');
    const int decimals = point < 0 ? 0 : int(stored.size() - point - 1);
    return locale.toString(stored.toDouble(), 'f', decimals);
}

bool paidInTenThousandths(const QString& stored, qint64* amount)
{
    // Twelve digits at most before the point: the sum of a million copies stays far inside
    // 64 bits.
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,12})(?:\\.([0-9]{1,4}))?$"));
    const QRegularExpressionMatch match = form.match(stored);
    if (!match.hasMatch())
        return false;
    const QString fraction = (match.captured(2) + QStringLiteral("0000")).left(4);
    *amount = match.captured(1).toLongLong() * 10000 + fraction.toLongLong();
    return true;
}

} // namespace catalogue
