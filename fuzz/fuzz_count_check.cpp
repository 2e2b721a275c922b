// SPDX-License-Identifier: MIT
// The count box's check on any text in several locales. The first byte picks the locale,
// the rest is the text in UTF-8. Besides crashes, it stops on a verdict that breaks the
// rules the box relies on.
#include "catalogue/CountCheck.h"

#include <QLocale>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {
const QLocale& localeFor(uint8_t pick)
{
    static const QLocale locales[] = {
        QLocale::c(),
        QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::German, QLocale::Germany),
        QLocale(QLocale::French, QLocale::France),
        QLocale(QLocale::Swedish, QLocale::Sweden),
        QLocale(QLocale::Arabic, QLocale::Egypt),
        QLocale(QLocale::Hindi, QLocale::India),
        QLocale(QLocale::Persian, QLocale::Iran),
        QLocale(QLocale::German, QLocale::Switzerland),
        QLocale(QLocale::Bengali, QLocale::Bangladesh),
    };
    return locales[pick % (sizeof locales / sizeof locales[0])];
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QLocale& locale = localeFor(data[0]);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const catalogue::CountCheckResult result = catalogue::checkCount(text, locale);
    const QVariant stored = catalogue::countValueToStore(result);
    switch (result.verdict) {
    case catalogue::CountVerdict::Accepted:
        // An accepted text is empty or a number in range, and that number is what is stored.
        if (result.value) {
            if (!(*result.value >= 0 && *result.value <= catalogue::kMaxCount) || !stored.isValid() ||
                stored.toDouble() != *result.value)
                abort();
        } else if (!text.isEmpty() || stored.isValid()) {
            abort();
        }
        if (!catalogue::countMessage(result.verdict).isEmpty())
            abort();
        break;
    case catalogue::CountVerdict::NotANumber:
        if (result.value || stored.isValid() || text.isEmpty())
            abort();
        break;
    case catalogue::CountVerdict::OutOfRange:
        if (!result.value || stored.isValid() ||
            (*result.value > 0 && *result.value < catalogue::kMaxCount &&
             std::floor(*result.value) == *result.value))
            abort();
        break;
    }
    return 0;
}
