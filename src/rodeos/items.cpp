/*
 * Keeps the income and expense items of a rodeo, totals them and copies the item template.
 * FinancialItems has two stores behind one interface: a database view in change and delete mode,
 * and plain lists in add mode. Whether `view_` is null decides which one a method uses. In add
 * mode `rows_` is the working list and `kept_` the last confirmed state, which is what the editor
 * later stores.
 */
#include "rodeos/items.h"

#include "data/names.h"
#include "data/table.h"

namespace rodeos {

using data::Fixed;

ItemTotals itemTotals(const QList<data::Record>& items)
{
    ItemTotals t;
    for (const auto& r : items) {
        // Case and surrounding blanks do not matter, so " i" counts as income. Net may be
        // negative: 500.00 in and 620.00 out gives -120.00.
        const QString code = r.text(fields::roditems::i_or_e).trimmed().toUpper();
        if (code == QLatin1String("I"))
            t.income += r.fixed(fields::roditems::amt);
        else if (code == QLatin1String("E"))
            t.expense += r.fixed(fields::roditems::amt);
    }
    t.net = t.income - t.expense;
    return t;
}

qint64 nextLineNumber(const QList<data::Record>& items)
{
    // Gaps are not filled: line numbers 1, 3 and 7 give 8.
    qint64 top = 0;
    for (const auto& r : items) top = std::max(top, r.integer(fields::roditems::linenum));
    return top + 1;
}

int appendTemplateCopy(data::Database& db, qint64 rodnum)
{
    data::Table tpl(db, tbl::ritemlist);
    data::Table items(db, tbl::roditems);
    db.clearError();
    const QList<data::Record> rows = tpl.select();
    if (db.lastError()) return -1;
    for (const auto& t : rows) {
        data::Record it = items.blank();
        it.setInteger(fields::roditems::rodnum, rodnum);
        it.setText(fields::roditems::i_or_e, t.text(fields::ritemlist::i_or_e));
        it.setInteger(fields::roditems::linenum, t.integer(fields::ritemlist::linenum));
        it.setText(fields::roditems::roddesc, t.text(fields::ritemlist::roddesc));
        it.setFixed(fields::roditems::amt, t.fixed(fields::ritemlist::amt));
        if (!items.insert(it)) return -1;
    }
    // An empty template returns 0, which is a success; callers test for a negative result.
    return static_cast<int>(rows.size());
}

FinancialItems::FinancialItems(data::Database& db, data::EditMode mode) : db_(db), mode_(mode)
{
    // The mode is fixed for the object's life, so `view_` never changes from null to set or back.
    if (mode_ != data::EditMode::Add) view_ = std::make_unique<data::View>(db_, QStringLiteral("ritemview"));
}

bool FinancialItems::open(const data::AppState& state)
{
    if (!view_) {
        rows_.clear();
        kept_.clear();
        return true;
    }
    db_.clearError();
    const bool ok = view_->open(state);
    if (!ok) error_ = db_.lastError().userMessage();
    return ok;
}

int FinancialItems::size() const
{
    return view_ ? view_->size() : static_cast<int>(rows_.size());
}
const data::Record& FinancialItems::row(int i) const
{
    // There is no range check here, unlike in the setters, so the caller must pass an index below
    // size().
    return view_ ? view_->row(i) : rows_[i];
}
QList<data::Record> FinancialItems::records() const
{
    return view_ ? view_->records() : rows_;
}

int FinancialItems::add(qint64 rodnum, const QDate& today)
{
    data::Record it(data::findTable(tbl::roditems));
    it.setInteger(fields::roditems::rodnum, rodnum);
    it.setDate(fields::roditems::roddate, today);
    // Numbered from the rows now shown, including ones not yet saved, so two adds in a row get
    // different numbers.
    it.setInteger(fields::roditems::linenum, nextLineNumber(records()));
    if (view_) return view_->append(it);
    rows_.append(it);
    return static_cast<int>(rows_.size()) - 1;
}

void FinancialItems::edit(int i, const QDate& today)
{
    if (i < 0 || i >= size()) return;
    if (row(i).text(fields::roditems::roddate).isEmpty()) setValue(i, fields::roditems::roddate, today);
}

void FinancialItems::setValue(int i, const QString& field, const QVariant& value)
{
    if (i < 0 || i >= size()) return;
    if (view_)
        view_->setValue(i, field, value);
    else
        rows_[i].set(field, value);
}

void FinancialItems::choose(int i, bool income)
{
    setValue(i, fields::roditems::i_or_e, income ? QStringLiteral("I") : QStringLiteral("E"));
}

bool FinancialItems::save(const data::AppState& state)
{
    if (!view_) {
        // The snapshot is what itemsOfThisAdd() returns; rows added after it are left out until
        // the next save or remove.
        kept_ = rows_;
        return true;
    }
    db_.clearError();
    if (!view_->commit()) {
        error_ = db_.lastError().userMessage();
        return false;
    }
    return view_->requery(state);
}

void FinancialItems::cancel(const data::AppState& state)
{
    if (!view_) {
        rows_ = kept_;
        return;
    }
    // The pending changes are dropped first, then the stored rows are read again.
    view_->revert();
    view_->requery(state);
}

bool FinancialItems::remove(int i, const data::AppState& state)
{
    // An index outside the rows has nothing to remove and counts as success.
    if (i < 0 || i >= size()) return true;
    if (!view_) {
        rows_.removeAt(i);
        // Confirms the whole list, not just the removal: other unsaved edits become kept and
        // cancel() can no longer undo them. In view mode save() likewise commits the other pending
        // changes.
        kept_ = rows_;
        return true;
    }
    view_->remove(i);
    return save(state);
}

}  // namespace rodeos
