// SPDX-License-Identifier: MIT
#pragma once

#include "platform/InMemoryRegistry.h"
#include "RegistryCases.h"

#include <QByteArray>
#include <QStringList>

#include <string>
#include <vector>

// What the registry tests share: the bytes of stored values, and a registry holding every
// case of RegistryCases.h.
namespace registryfixture {

inline std::string bytesOf(const QByteArray& data)
{
    return std::string(data.constData(), std::size_t(data.size()));
}
inline QByteArray arrayOf(const std::string& data) { return QByteArray(data.data(), qsizetype(data.size())); }

// A string value's data as Windows stores it: the text and one final NUL.
inline QByteArray sz(const char* text)
{
    QByteArray data(text);
    data.append('\0');
    return data;
}

inline QStringList textsOf(const std::vector<std::string>& texts)
{
    QStringList list;
    for (const std::string& text : texts)
        list << QString::fromLocal8Bit(arrayOf(text));
    return list;
}

// Every stored value of the shared registry cases, as the Windows test writes them.
inline void fillWithCases(platform::InMemoryRegistry& registry)
{
    registry.addKey(platform::reg::HKeyLocalMachine, registrycases::valuesKey);
    for (const auto& value : registrycases::valueCases()) {
        if (value.stored)
            registry.setValue(platform::reg::HKeyLocalMachine, value.key, value.name, value.type, value.data);
    }
    registry.setEnvironment(registrycases::toolsVariable, registrycases::toolsFolder);
}

} // namespace registryfixture
