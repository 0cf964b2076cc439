#pragma once

#include "data/appstate.h"
#include "data/database.h"
#include "data/record.h"

#include <QSet>

namespace data {

// A named, parameterised query over one table. `where` uses "?" placeholders
// bound, in order, to the AppState variables named in `params`.
struct ViewDef {
    QString name;
    QString table;
    QString where;
    QStringList params;
    QString orderBy;  // SQL order over the table's columns; empty = by id
};

// The views the system defines (rodfeeview, rstatview, ...). nullptr when unknown.
const ViewDef* findView(const QString& name);
void registerView(const ViewDef& v);

// The rows of a view, held in memory. Edits, appends and deletes are buffered
// until commit(), which writes only changed columns, by id, in one transaction.
class View {
public:
    View(Database& db, const ViewDef& def);
    View(Database& db, const QString& viewName);

    const ViewDef& def() const { return def_; }
    const TableDef& table() const { return *table_; }

    bool open(const AppState& state) { return requery(state); }
    // Reads the parameters again and reloads; pending edits are dropped.
    bool requery(const AppState& state);

    int size() const { return static_cast<int>(rows_.size()); }
    const Record& row(int i) const { return rows_[i].rec; }
    const QList<Record> records() const;
    int indexOfId(qint64 id) const;

    void setValue(int i, const QString& field, const QVariant& value);
    void setRecord(int i, const Record& r);  // every changed field of r
    int append(const Record& r);             // index of the new row
    void remove(int i);
    bool isDirty() const;
    bool isAppended(int i) const { return rows_[i].appended; }

    bool commit();  // false leaves the buffer as it was and the table untouched
    void revert();  // drops pending edits (rows as last read)

private:
    struct Row {
        Record rec;
        Record original;
        bool appended = false;
        QSet<QString> changed;
    };
    Database& db_;
    ViewDef def_;
    const TableDef* table_;
    QVariantList lastParams_;
    QList<Row> rows_;
    QList<Record> deleted_;
    QList<Row> snapshot_;
};

}  // namespace data
