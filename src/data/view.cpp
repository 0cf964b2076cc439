/*
 * Keeps the list of view definitions and runs one of them as an editable set of rows in memory.
 * requery() turns AppState values into query parameters and reload() selects with them. Edits then
 * touch only rows_ and deleted_ until commit() writes them to the table. snapshot_ holds the rows
 * as last read or committed, and revert() goes back to it.
 */
#include "data/view.h"

#include <stdexcept>

#include "data/table.h"

namespace data {

void registerBuiltinViews();

static QList<ViewDef>& viewRegistry()
{
    static QList<ViewDef> views;
    static bool loaded = false;
    if (!loaded) {
        // Set before the call, because registerBuiltinViews() comes back here through
        // registerView(); set after it, the two would call each other without end.
        loaded = true;
        registerBuiltinViews();
    }
    return views;
}

void registerView(const ViewDef& v)
{
    auto& all = viewRegistry();
    for (auto& e : all)
        if (e.name == v.name) {
            e = v;
            return;
        }
    all.append(v);
}

// The pointer leads into the registry's own list, and a registerView() that appends may move the
// elements, so it is for use at once. A View copies the definition instead of keeping the pointer.
const ViewDef* findView(const QString& name)
{
    for (const auto& v : viewRegistry())
        if (v.name == name) return &v;
    return nullptr;
}

View::View(Database& db, const ViewDef& def) : db_(db), def_(def), table_(findTable(def.table))
{
    if (!table_) throw std::invalid_argument(("view over unknown table " + def.table).toStdString());
}

static const ViewDef& viewOrThrow(const QString& name)
{
    const ViewDef* v = findView(name);
    if (!v) throw std::invalid_argument(("unknown view " + name).toStdString());
    return *v;
}

View::View(Database& db, const QString& viewName) : View(db, viewOrThrow(viewName)) {}

bool View::requery(const AppState& state)
{
    lastParams_.clear();
    for (const auto& p : def_.params) {
        QVariant v = state.value(p);
        if (v.typeId() == qMetaTypeId<Fixed>()) v = v.value<Fixed>().toString();
        // A null string is made an empty one: bound as SQL NULL, it would make a comparison such
        // as "ridnum=?" match no row at all.
        if (v.typeId() == QMetaType::QString && v.toString().isNull()) v = QString(QLatin1String(""));
        lastParams_ << v;
    }
    // Emptied before the read, so that a failed one leaves an empty view and not the rows of the
    // earlier parameters.
    rows_.clear();
    deleted_.clear();
    snapshot_.clear();
    return reload();
}

const QList<Record> View::records() const
{
    QList<Record> out;
    for (const auto& r : rows_) out << r.rec;
    return out;
}

int View::indexOfId(qint64 id) const
{
    for (int i = 0; i < rows_.size(); ++i)
        if (!rows_[i].appended && rows_[i].rec.id() == id) return i;
    return -1;
}

void View::setValue(int i, const QString& field, const QVariant& value)
{
    Row& r = rows_[i];
    r.rec.set(field, value);
    // Compared with the value as read, not the last one set: a field changed from 5 to 7 and back
    // to 5 leaves the row clean.
    if (r.rec.raw(field) != r.original.raw(field))
        r.changed.insert(field);
    else
        r.changed.remove(field);
}

void View::setRecord(int i, const Record& rec)
{
    for (const auto& f : table_->fields) setValue(i, f.name, rec.raw(f.name));
}

int View::append(const Record& r)
{
    Record rec(table_);
    rec.copyFieldsFrom(r);
    rows_.append({rec, rec, true, {}});
    return static_cast<int>(rows_.size()) - 1;
}

void View::remove(int i)
{
    // An appended row has nothing stored to delete. For a stored one the original is kept, without
    // pending edits, because commit() compares it with the table.
    if (!rows_[i].appended) deleted_.append(rows_[i].original);
    rows_.removeAt(i);
}

bool View::isDirty() const
{
    if (!deleted_.isEmpty()) return true;
    for (const auto& r : rows_)
        if (r.appended || !r.changed.isEmpty()) return true;
    return false;
}

bool View::commit()
{
    if (!isDirty()) return true;
    Table t(db_, *table_);
    bool stale = false;
    {
        Transaction tx(db_);
        if (!tx.ok()) return false;
        // The writes work on a copy, so a failure halfway leaves rows_ with its appended and
        // changed marks for another try.
        QList<Row> next = rows_;
        // Each row is written only while it is as this view read it.
        auto unchanged = [&](const Record& asRead) {
            const RowState st = t.stateOf(asRead, othersMayChange_);
            // Each check overwrites the flag, which is enough because the first row that fails
            // ends both loops.
            stale = st == RowState::Changed || st == RowState::Deleted;
            return st == RowState::Same;
        };
        bool ok = true;
        for (int i = 0; ok && i < deleted_.size(); ++i) ok = unchanged(deleted_[i]) && t.remove(deleted_[i].id());
        for (int i = 0; ok && i < next.size(); ++i) {
            Row& r = next[i];
            if (r.appended)
                ok = t.insert(r.rec);
            else if (!r.changed.isEmpty())
                ok = unchanged(r.original) &&
                     t.updateFields(r.rec.id(), QStringList(r.changed.begin(), r.changed.end()), r.rec);
        }
        if (ok && tx.commit()) {
            for (auto& r : next) {
                r.appended = false;
                r.changed.clear();
                r.original = r.rec;
            }
            rows_ = next;
            deleted_.clear();
            snapshot_ = rows_;
            return true;
        }
        stale = stale || db_.lastError().kind == DbError::Stale;
    }
    if (stale) {
        // Nothing was written; the view shows the rows as they are now.
        const DbError why = db_.lastError();
        // reload() clears the last error, so the reason for the failed commit is saved before it
        // and put back after.
        reload();
        db_.setError(why);
    }
    return false;
}

bool View::reload()
{
    Table t(db_, *table_);
    db_.clearError();
    const QList<Record> recs = t.select(def_.where, lastParams_, def_.orderBy);
    // A failed read returns before anything is replaced, so the rows and pending edits stay.
    if (db_.lastError()) return false;
    rows_.clear();
    deleted_.clear();
    for (const auto& r : recs) rows_.append({r, r, false, {}});
    snapshot_ = rows_;
    return true;
}

void View::revert()
{
    rows_ = snapshot_;
    deleted_.clear();
}

}  // namespace data
