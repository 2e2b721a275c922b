// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The translations of the source tree, read from their .ts files as a translator leaves
// them, so that a test sees every text whether or not the program shows it yet.
namespace translationfiles {

struct Message
{
    QString context;
    QString source;
    QString comment;
    QString translation; // empty when there is none; plural forms one a line
    bool plural = false; // the source counts with %n
    bool finished = false; // neither unfinished nor vanished
};

// The languages shipped, as the program knows them.
QStringList languages();

// translations/zelviro_<language>.ts of the source tree. False, with the reason in error,
// when it cannot be read.
bool read(const QString& language, QList<Message>* messages, QString* error);

// The same of any .ts file.
bool readFile(const QString& path, QList<Message>* messages, QString* error);

} // namespace translationfiles
