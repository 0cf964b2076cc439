#pragma once

#include <QDate>
#include <memory>

#include "data/appstate.h"
#include "data/database.h"
#include "data/fixed.h"
#include "data/outcome.h"
#include "data/record.h"
#include "data/view.h"

namespace rodeos {

struct ItemTotals {
    data::Fixed income{0, 2};   // "Total Income:"
    data::Fixed expense{0, 2};  // "Total Expense:"
    data::Fixed net{0, 2};      // "Net Income:"
};

// Sums of `amt` over "I" and "E" items; an item with another code counts in neither.
ItemTotals itemTotals(const QList<data::Record>& items);
// One above the highest `linenum` among the items (1 when there are none).
qint64 nextLineNumber(const QList<data::Record>& items);

// The template copy: one `roditems` row per `ritemlist` row, in stored order,
// with an empty date and `rodnum`. Runs inside the caller's transaction.
// Returns the number of items appended, -1 on a failure of the table.
int appendTemplateCopy(data::Database& db, qint64 rodnum);

// The "Financials" page of the rodeo editor.
//
// In change and delete mode it works on `ritemview` (the rodeo in `xrodeo`):
// the page's "Save" and "Delete" commit at once. While a rodeo is being added
// the items belong to that add alone: they are held here, never stored under a
// shared number, and the editor's "Save" stores exactly these (itemsOfThisAdd())
// under the new number. Items left by an earlier add are never shown or taken.
class FinancialItems {
public:
    FinancialItems(data::Database& db, data::EditMode mode);

    bool open(const data::AppState& state);
    int size() const;
    const data::Record& row(int i) const;
    QList<data::Record> records() const;
    ItemTotals totals() const { return itemTotals(records()); }

    // "Add": appends the item in hand (the rodeo's number, today's date, the
    // next line number, empty code and description, 0.00); returns its index.
    int add(qint64 rodnum, const QDate& today);
    // "Edit": an empty date becomes today's.
    void edit(int i, const QDate& today);
    void setValue(int i, const QString& field, const QVariant& value);
    void choose(int i, bool income);  // "Income" -> "I", "Expense" -> "E"

    bool save(const data::AppState& state);           // the page's "Save"
    void cancel(const data::AppState& state);         // the page's "Cancel"
    bool remove(int i, const data::AppState& state);  // "Delete", no question

    // Add mode: the items the editor's "Save" gives the new number.
    QList<data::Record> itemsOfThisAdd() const { return kept_; }
    QString lastError() const { return error_; }

private:
    data::Database& db_;
    data::EditMode mode_;
    std::unique_ptr<data::View> view_;  // change and delete mode
    QList<data::Record> rows_;          // add mode: the rows shown
    QList<data::Record> kept_;          // add mode: as of the last "Save" or "Delete"
    QString error_;
};

}  // namespace rodeos
