/*
 * Finds tables, fields and tags by name and builds the index tags that table definitions are
 * written with. Each lookup is a linear, case-sensitive scan that stops at the first match, so a
 * duplicate name would hide the later entry.
 */
#include "data/tabledef.h"

namespace data {

// The pointer aims into this table's own list: it dies with the TableDef and may go stale once
// fields is changed.
const FieldDef* TableDef::field(const QString& n) const
{
    for (const auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

int TableDef::fieldIndex(const QString& n) const
{
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].name == n) return i;
    return -1;
}

const IndexTag* TableDef::tag(const QString& n) const
{
    for (const auto& t : tags)
        if (t.name == n) return &t;
    return nullptr;
}

QStringList TableDef::fieldNames() const
{
    QStringList r;
    for (const auto& f : fields) r << f.name;
    return r;
}

IndexTag tag(const char* name, std::initializer_list<const char*> columns)
{
    IndexTag t;
    t.name = QString::fromLatin1(name);
    for (const char* c : columns) t.parts.append({QString::fromLatin1(c), false});
    return t;
}

IndexTag tagDesc(const char* name, const char* column)
{
    IndexTag t;
    t.name = QString::fromLatin1(name);
    t.parts.append({QString::fromLatin1(column), true});
    return t;
}

// The result points into the one static list, so it stays valid while the program runs.
const TableDef* findTable(const QString& name)
{
    for (const auto& t : allTables())
        if (t.name == name) return &t;
    return nullptr;
}

}  // namespace data
