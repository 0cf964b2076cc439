#pragma once

#include "data/database.h"
#include "data/fixed.h"
#include "data/outcome.h"
#include "data/record.h"

namespace rodeos {

struct StatsTotals {
    qint64 contotal = 0;          // "Contestants"
    qint64 enttotal = 0;          // "Entries"
    data::Fixed feetotal{0, 2};   // "Fee $"
    data::Fixed adoltotal{0, 2};  // "Added $"
    data::Fixed paytotal{0, 2};   // "Total Prize $"
};

struct StatsResult {
    data::Outcome outcome;
    QList<data::Record> rows;  // the rodeo's rebuilt `rstats` rows (also before a new rodeo is saved)
    StatsTotals totals;
};

// "Re-calculate Stats ": rebuilds the `rstats` rows of the rodeo numbered as
// the editor's copy from its fee rows and its entries (found by number), all in
// one transaction, and puts the five totals into the copy; in change and delete
// mode they are stored in the rodeo record within the same transaction.
StatsResult rebuildStats(data::Database& db, data::EditMode mode, data::Record& copy);

}  // namespace rodeos
