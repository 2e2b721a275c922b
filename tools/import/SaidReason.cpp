// SPDX-License-Identifier: MIT
#include "SaidReason.h"

#include "languages/Translators.h"

#include <QCoreApplication>
#include <QLocale>

namespace importtool {

namespace {

std::string translated(const access_import::Reason& reason)
{
    using access_import::ReasonValue;
    std::vector<std::string> values;
    for (const ReasonValue& value : reason.values) {
        switch (value.kind) {
        case ReasonValue::Text:
            values.push_back(value.text);
            break;
        case ReasonValue::Number:
            values.push_back(QLocale().toString(qlonglong(value.number)).toLocal8Bit().toStdString());
            break;
        case ReasonValue::Cause:
            values.push_back(value.cause.empty() ? std::string() : translated(value.cause.front()));
            break;
        }
    }
    const char* source = access_import::reasonSource(reason.text);
    // Other programs' words are not the program's own texts, and have no translation.
    const std::string text = reason.text == access_import::ReasonText::Verbatim
        ? std::string(source)
        : QCoreApplication::translate("ImportReason", source).toLocal8Bit().toStdString();
    return access_import::fillReason(text, values);
}

} // namespace

std::string saidReason(const access_import::Reason& reason)
{
    if (languages::currentLanguage().isEmpty())
        return access_import::englishText(reason);
    return translated(reason);
}

} // namespace importtool
