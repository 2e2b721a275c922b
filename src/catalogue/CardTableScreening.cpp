// SPDX-License-Identifier: MIT
#include "catalogue/CardTableScreening.h"

#include "catalogue/SqliteStatement.h"

#include <QCoreApplication>
#include <QList>
#include <QSet>

namespace catalogue {

namespace {

struct Token
{
    enum Kind { Word, QuotedName, Literal, Symbol };
    Kind kind;
    QString text; // a word in upper case; the symbol itself; empty for literals
};

// Just enough of SQLite's tokenizer to see keywords and brackets for what they are:
// comments are dropped, strings and blobs become one literal, quoted names one name.
QList<Token> tokenize(const QString& sql)
{
    QList<Token> tokens;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    auto isWordChar = [](QChar c) {
        return c.isLetterOrNumber() || c == u'_' || c == u'$' || c.unicode() > 0x7f;
    };
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            while (i < n && sql[i] != u'\n')
                ++i;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
            const QChar close = c == u'[' ? QChar(u']') : c;
            qsizetype j = i + 1;
            while (j < n) {
                if (sql[j] == close) {
                    // A doubled quote stands for itself inside; brackets have no escape.
                    if (close != u']' && j + 1 < n && sql[j + 1] == close) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            tokens.append({c == u'\'' ? Token::Literal : Token::QuotedName, QString()});
            i = j + 1;
        } else if (isWordChar(c)) {
            qsizetype j = i;
            while (j < n && isWordChar(sql[j]))
                ++j;
            // x'..' is a blob literal, not the word X: its quote comes next as a literal.
            if (!(j - i == 1 && (c == u'x' || c == u'X') && j < n && sql[j] == u'\''))
                tokens.append({Token::Word, sql.mid(i, j - i).toUpper()});
            i = j;
        } else {
            tokens.append({Token::Symbol, QString(c)});
            ++i;
        }
    }
    return tokens;
}

bool isWord(const QList<Token>& tokens, qsizetype i, const char* word)
{
    return i < tokens.size() && tokens[i].kind == Token::Word && tokens[i].text == QLatin1String(word);
}

bool isSymbol(const QList<Token>& tokens, qsizetype i, char symbol)
{
    return i < tokens.size() && tokens[i].kind == Token::Symbol &&
        tokens[i].text == QChar(QLatin1Char(symbol));
}

// Words that may stand before a bracket in an expression without calling a function.
const QSet<QString>& bracketKeywords()
{
    static const QSet<QString> words = {
        QStringLiteral("AND"),      QStringLiteral("OR"),   QStringLiteral("NOT"),
        QStringLiteral("IN"),       QStringLiteral("IS"),   QStringLiteral("BETWEEN"),
        QStringLiteral("CAST"),     QStringLiteral("CASE"), QStringLiteral("WHEN"),
        QStringLiteral("THEN"),     QStringLiteral("ELSE"), QStringLiteral("ESCAPE"),
        QStringLiteral("DISTINCT"), QStringLiteral("CHECK")};
    return words;
}

// The first function called inside the CHECK constraint whose "(" is at open; empty if none.
QString functionInCheck(const QList<Token>& tokens, qsizetype open)
{
    int depth = 0;
    for (qsizetype i = open; i < tokens.size(); ++i) {
        if (isSymbol(tokens, i, '('))
            ++depth;
        else if (isSymbol(tokens, i, ')') && --depth == 0)
            return {};
        const bool name = tokens[i].kind == Token::QuotedName ||
            (tokens[i].kind == Token::Word && !bracketKeywords().contains(tokens[i].text));
        if (name && isSymbol(tokens, i + 1, '('))
            return tokens[i].kind == Token::Word ? tokens[i].text.toLower()
                                                 : QStringLiteral("a quoted function");
    }
    return {};
}

// The judgement on the text of the CREATE TABLE statement alone: ON CONFLICT REPLACE
// anywhere, or a CHECK constraint that calls a function. Comments, strings and quoted
// names are skipped, so neither hides nor forges one.
QString refusedTableSqlFeature(const QString& createTableSql)
{
    const QList<Token> tokens = tokenize(createTableSql);
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (isWord(tokens, i, "ON") && isWord(tokens, i + 1, "CONFLICT") && isWord(tokens, i + 2, "REPLACE"))
            return QStringLiteral("its table declares ON CONFLICT REPLACE, which would let saving one card "
                                  "delete others");
        if (isWord(tokens, i, "CHECK") && isSymbol(tokens, i + 1, '(')) {
            const QString function = functionInCheck(tokens, i + 1);
            if (!function.isEmpty())
                return QStringLiteral("its table has a CHECK constraint that calls the function %1")
                    .arg(function);
        }
    }
    return {};
}

} // namespace

QString refusedCardTableKind(sqlite3* db, const QString& tableName, QString* error)
{
    SqliteStatement table(db,
                          QStringLiteral("SELECT type, sql, rootpage FROM sqlite_schema WHERE type IN "
                                         "('table', 'view') AND name = ? COLLATE NOCASE"));
    table.bind(1, tableName);
    while (table.step()) {
        const QString type = table.value(0).toString();
        const QList<Token> tokens = tokenize(table.value(1).toString());
        if (type == QLatin1String("view"))
            return QCoreApplication::translate("catalogue::CardTableScreening",
                                               "its card table (%1) is a view, which keeps nothing "
                                               "written to it")
                .arg(tableName);
        // SQLite tells a virtual table by the words of its statement; it has no pages of its
        // own (root page 0) either way.
        const bool virtualTable =
            (isWord(tokens, 0, "CREATE") && isWord(tokens, 1, "VIRTUAL")) || table.int64(2) == 0;
        if (virtualTable) {
            qsizetype at = -1; // the module's name follows USING
            for (qsizetype i = 0; i + 1 < tokens.size(); ++i) {
                if (isWord(tokens, i, "USING")) {
                    at = i + 1;
                    break;
                }
            }
            const QString module =
                at >= 0 && tokens[at].kind == Token::Word ? tokens[at].text.toLower() : QStringLiteral("?");
            return QCoreApplication::translate("catalogue::CardTableScreening",
                                               "its card table (%1) is a virtual table (module %2), which "
                                               "need not store what is written to it")
                .arg(tableName, module);
        }
    }
    if (table.failed() || !table.isValid())
        *error = table.error();
    return {};
}

QString refusedCardTableFeature(sqlite3* db, const QString& tableName, QString* error)
{
    auto failed = [&](const SqliteStatement& statement) {
        if (statement.failed() || !statement.isValid()) {
            *error = statement.error();
            return true;
        }
        return false;
    };

    SqliteStatement table(db,
                          QStringLiteral("SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = ? "
                                         "COLLATE NOCASE"));
    table.bind(1, tableName);
    const QString sql = table.step() ? table.value(0).toString() : QString();
    if (failed(table))
        return {};
    if (const QString reason = refusedTableSqlFeature(sql); !reason.isEmpty())
        return reason;

    // Hidden 2 and 3 are generated columns, virtual and stored.
    SqliteStatement columns(db,
                            QStringLiteral("SELECT name FROM pragma_table_xinfo(?) WHERE hidden IN (2, 3)"));
    columns.bind(1, tableName);
    if (columns.step())
        return QStringLiteral("its table has the generated column %1").arg(columns.value(0).toString());
    if (failed(columns))
        return {};

    // A key column numbered -2 is an expression.
    SqliteStatement indexes(db,
                            QStringLiteral("SELECT l.name, l.partial, "
                                           "(SELECT count(*) FROM pragma_index_xinfo(l.name) x "
                                           "WHERE x.key AND x.cid = -2) FROM pragma_index_list(?) l"));
    indexes.bind(1, tableName);
    while (indexes.step()) {
        const QString name = indexes.value(0).toString();
        if (indexes.int64(1) != 0)
            return QStringLiteral("its table has the partial index %1").arg(name);
        if (indexes.int64(2) != 0)
            return QStringLiteral("its table has the index %1 on an expression").arg(name);
    }
    failed(indexes);
    return {};
}

} // namespace catalogue
