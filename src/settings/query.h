#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "data/database.h"
#include "data/outcome.h"
#include "data/record.h"

namespace settings {

// ---- The query ------------------------------------------------------------

enum class QueryOp {
    Equals,
    NotEqual,
    Less,
    LessOrEqual,
    Greater,
    GreaterOrEqual,
    BeginsWith,
    Contains,
    IsEmpty,
    NotEmpty
};

struct QueryCondition {
    QString field;
    QueryOp op = QueryOp::Equals;
    QString value;  // as typed; always bound, never part of the SQL text
};

struct QuerySpec {
    QString table;
    QStringList columns;               // empty: every column the query screen offers
    QList<QueryCondition> conditions;  // all must hold
    QString orderField;                // empty: the order the rows were added in
    bool descending = false;
};

struct QueryResult {
    data::Outcome outcome;  // not ok: the query was refused or failed; no rows then
    QStringList columns;
    QList<data::Record> rows;
    bool ok() const { return outcome.ok(); }
};

QList<QueryOp> queryOps();
QString queryOpCaption(QueryOp op);
bool opTakesValue(QueryOp op);

// The tables and columns the query screen offers: every table definition, every
// field except secrets (the FTP password).
QStringList queryableTables();
QStringList queryableFields(const QString& table);

// Runs a read-only query. Table and column names must be in the definitions
// (anything else is refused); every typed value is bound; "begins with" and
// "contains" take "%", "_" and quotes literally.
QueryResult runQuery(data::Database& db, const QuerySpec& query);

// ---- The data dictionary "AA" -----------------------------------------------

// Captions the office gives to tables and fields, kept in the table `aadict`.
// A name without a caption of its own reads as the name itself.
class Dictionary {
public:
    explicit Dictionary(data::Database& db) : db_(db) {}
    bool load();
    QString tableCaption(const QString& table) const;
    QString fieldCaption(const QString& table, const QString& field) const;
    // Empty caption: back to the name. Written at once.
    bool setTableCaption(const QString& table, const QString& caption);
    bool setFieldCaption(const QString& table, const QString& field, const QString& caption);
    // The caption stored for it, empty when none.
    QString stored(const QString& table, const QString& field = {}) const;

private:
    bool write(const QString& table, const QString& field, const QString& caption);
    static QString key(const QString& table, const QString& field) { return table + QLatin1Char('.') + field; }
    data::Database& db_;
    QHash<QString, QString> captions_;
};

}  // namespace settings
