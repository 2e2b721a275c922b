// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Damaged and crafted catalogue files, made from one small catalogue and a fixed seed, so
// every run tries the same files and a finding can be made again from its name alone.
namespace hostile {

struct HostileCatalogue
{
    QString name; // unique, usable as a folder name: "<kind>-<detail>"
    QString kind; // bitflip, overwrite, truncate, header, page, crafted, regression
    QByteArray bytes; // the whole file
    // What opening it must end in, where that is known: "window", "message" or "" (either).
    QString expected;
};

// The small catalogue every mutation starts from: a few cards over several pages of
// 1024 bytes, one card with a description long enough for an overflow page.
QByteArray baseCatalogue();

// Every hostile file, in a fixed order: mutations of baseCatalogue() drawn from seed, then
// the crafted files and the kept findings.
QList<HostileCatalogue> hostileCatalogues(quint32 seed);

// A catalogue made by running sql on an empty file (with the collation ZELVIRO_FOREIGN and
// the function zelviro_foreign() registered while it runs, so the schema may name them).
QByteArray catalogueFromSql(const QString& sql);

} // namespace hostile
