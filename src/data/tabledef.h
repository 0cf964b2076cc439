#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace data {

enum class FieldKind {
    Text,     // fixed width text, stored right-trimmed and cut to width
    Number,   // integer or fixed-point (decimals > 0: stored as INTEGER in units of the last decimal)
    Real,     // floating number (only for values that are not money, points or times, e.g. a random number)
    Date,     // ISO text YYYY-MM-DD, empty for none
    Logical,  // 0/1
    Memo      // unlimited text
};

struct FieldDef {
    QString name;
    FieldKind kind = FieldKind::Text;
    int width = 0;     // characters for Text, total digits for Number (including decimals)
    int decimals = 0;  // Number only
};

struct KeyPart {
    QString column;
    bool descending = false;
};

struct IndexTag {
    QString name;          // the tag name; the SQLite index is named <table>_<tag>
    QList<KeyPart> parts;  // key columns in order
};

enum class TableKind {
    Database,  // a table of the database
    Free,      // a free table beside the database (stored in qv.db too)
    Work       // a work table, overwritten on each run
};

struct TableDef {
    QString name;
    TableKind kind = TableKind::Database;
    QList<FieldDef> fields;
    QList<IndexTag> tags;

    const FieldDef* field(const QString& name) const;
    int fieldIndex(const QString& name) const;
    const IndexTag* tag(const QString& name) const;
    QStringList fieldNames() const;
};

// Small builders so each table definition reads like its field list.
inline FieldDef text(const char* n, int w)
{
    return {QString::fromLatin1(n), FieldKind::Text, w, 0};
}
inline FieldDef num(const char* n, int w, int d = 0)
{
    return {QString::fromLatin1(n), FieldKind::Number, w, d};
}
inline FieldDef real(const char* n, int w, int d)
{
    return {QString::fromLatin1(n), FieldKind::Real, w, d};
}
inline FieldDef date(const char* n)
{
    return {QString::fromLatin1(n), FieldKind::Date, 10, 0};
}
inline FieldDef logical(const char* n)
{
    return {QString::fromLatin1(n), FieldKind::Logical, 1, 0};
}
inline FieldDef memo(const char* n)
{
    return {QString::fromLatin1(n), FieldKind::Memo, 0, 0};
}
IndexTag tag(const char* name, std::initializer_list<const char*> columns);
IndexTag tagDesc(const char* name, const char* column);  // one descending column

// Every table the system knows, in a stable order.
const QList<TableDef>& allTables();
// nullptr when unknown.
const TableDef* findTable(const QString& name);

}  // namespace data
