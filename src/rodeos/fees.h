#pragma once

#include "data/database.h"
#include "data/fixed.h"
#include "data/outcome.h"
#include "data/record.h"
#include "data/view.h"

namespace rodeos {

struct FeeFigures {
    data::Fixed apcent;  // the association's share, to the cent
    data::Fixed payout;  // what each entry puts into the purse
};

// apcent = (fee - (stcharge + awards + offfee)) x assocfee / 100, exact and
// rounded half away from zero to the cent; payout = fee - (deductions + apcent)
// from that rounded share. Negative results are returned as they are.
FeeFigures feeFigures(const data::Fixed& fee, const data::Fixed& stcharge, const data::Fixed& awards,
                      const data::Fixed& offfee, const data::Fixed& assocfee);

// Runs the arithmetic on a `rodeofee` row (on leaving fee, stock charge, awards
// or office fee) and returns the fields whose value changed.
QStringList applyFeeArithmetic(data::Record& feeRow, const data::Fixed& assocfee);

// The association percentage the entry-fees screen works with: the stored
// rodeo's; while the rodeo is being added (no stored record yet) the editor's
// unsaved value.
data::Fixed feeScreenAssocFee(data::Database& db, qint64 rodnum, const data::Fixed& editorValue);

// The row "Add" appends: every amount 0.00, event blank, the rodeo's number.
data::Record newFeeRow(qint64 rodnum);

// The entry-fees screen's "Save": a row being added (index `addedRow`, -1 for
// none) first takes the next `rodfee` number; then every pending row of the
// view is committed and the view read again.
data::Outcome saveFeeRows(data::Database& db, data::View& rodfeeview, const data::AppState& state, int addedRow);

}  // namespace rodeos
