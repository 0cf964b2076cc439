#pragma once

#include <QSet>

#include "data/appstate.h"
#include "data/database.h"
#include "data/record.h"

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

    // Writes the buffer in one transaction, or nothing. A row changed or deleted at
    // another station since it was read is not overwritten: the commit fails with
    // a Stale error (the message to show) and the view holds the rows as they are now.
    // Any other failure leaves the buffer as it was.
    bool commit();
    // Fields other screens may write while this view is open (counts kept elsewhere);
    // a change to them alone does not stop this view's commit.
    void setOthersMayChange(const QStringList& fields) { othersMayChange_ = fields; }
    void revert();  // drops pending edits (rows as last read)
    DbError lastError() const { return db_.lastError(); }

private:
    struct Row {
        Record rec;
        Record original;
        bool appended = false;
        QSet<QString> changed;
    };
    bool reload();  // with the parameters last read
    Database& db_;
    ViewDef def_;
    QStringList othersMayChange_;
    const TableDef* table_;
    QVariantList lastParams_;
    QList<Row> rows_;
    QList<Record> deleted_;
    QList<Row> snapshot_;
};

}  // namespace data
