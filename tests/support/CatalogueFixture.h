// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantMap>

// A catalogue folder made fresh for one test in a temporary directory: the card table with
// the rows the test gives, and ways to read the file back without the program's code.
class CatalogueFixture
{
public:
    CatalogueFixture();
    ~CatalogueFixture();

    QString folder() const { return m_dir.path(); }
    QString cataloguePath() const;
    QString path(const QString& relative) const;

    // A card with the given name, stage and set; other columns empty, Caught 0, no count.
    static QVariantMap card(const QString& name, const QString& stage = QStringLiteral("Basic"),
                            const QString& set = QStringLiteral("BASE"));
    // A card with what the collector owns: its tick and its count (null for none).
    static QVariantMap caughtCard(const QString& name, int caught, const QVariant& count);
    // A card of a set at its card index, with its tick (as stored: -1 reads as caught too)
    // and its count: what the report and the CSV exchange sort and count by.
    static QVariantMap cardInSet(const QString& set, const QString& index, const QString& name,
                                 const QVariant& caught, const QVariant& count,
                                 const QString& stage = QStringLiteral("Basic"));
    // Alakazam not caught; Blastoise caught, 4 held; Chansey not caught yet holding a count
    // of 7; Dewgong caught without a count.
    static QList<QVariantMap> fourOwnedCards();

    // Makes Zelviro2.mdb with these rows in order (rowids 1, 2, ...). Columns a row does
    // not name are NULL, Caught 0.
    void create(const QList<QVariantMap>& rows);
    // Makes the 228 sample cards from data/tblPokemon_Info.csv.
    void createSample();

    // Runs SQL on the file through a connection of its own.
    void exec(const QString& sql) const;
    QVariant value(qint64 rowid, const QString& column) const;
    int rowCount(const QString& where = QString()) const;

    // Makes the working directory the fixture's folder until the fixture goes.
    void enter();

    // Every file below the folder with its bytes, to show nothing was created or changed.
    QMap<QString, QByteArray> snapshot() const;

    // The sample rows: one map a row, column name to text.
    static QList<QVariantMap> sampleRows();

private:
    QTemporaryDir m_dir;
    QString m_previousDir;
};
