#pragma once

#include <QString>
#include <QVariant>

#include "data/record.h"
#include "data/tabledef.h"

namespace data {

// The rows a list grid shows, in their present order: a table (read on demand,
// written at once), a buffered view, or a plain list of records. Writes are by
// row index; after a write the rows show its result.
class RowSource {
public:
    virtual ~RowSource() = default;

    virtual const data::TableDef& def() const = 0;
    virtual int size() const = 0;
    virtual const data::Record& row(int i) const = 0;
    int indexOfId(qint64 id) const;
    data::Record blank() const { return data::Record(&def()); }

    // Reads the rows again where they come from (a view only while it holds no pending change).
    virtual bool reload() { return true; }

    // The index tag of the present order; empty for the order rows were added in.
    QString order() const { return order_; }
    // Puts the rows into a tag's order; false when this source cannot reorder.
    virtual bool setOrder(const QString& tag);

    // Type-ahead seek: the first row, in the present order, whose key begins with
    // `text`; -1 when none does or the order has no key. An empty text matches
    // every key. Text keys are compared case-sensitively at their full width
    // (a trailing blank matches the field's padding); a numeric key matches when
    // the text is all digits and the number's digits begin with them.
    virtual int seekPrefix(const QString& text) const;

    virtual int appendRow(const data::Record& r) = 0;  // index of the new row, -1 on failure
    virtual bool updateRow(int i, const data::Record& r) = 0;
    virtual bool setField(int i, const QString& field, const QVariant& value) = 0;
    virtual bool removeRow(int i) = 0;
    virtual bool commit() { return true; }  // buffered sources write their pending rows
    virtual void revert() {}                // and drop them
    virtual QString lastError() const { return {}; }
    // The last write failed because its row was changed or deleted at another
    // station; the source holds the rows as they are now.
    virtual bool lastFailureStale() const { return false; }

protected:
    QString order_;
};

}  // namespace data
