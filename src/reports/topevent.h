#pragma once

#include "data/outcome.h"
#include "data/record.h"

namespace data {
class Database;
class TableUse;
}  // namespace data

namespace reports {

// The top event ranking: each member's best `count` results (1st-go and 2nd-go
// event points above 0, each by itself) summed per event into top14, places in
// `cnter` within each event, events by descending name, points descending
// (equal totals by display name, then member number). Rebuilds toptemp,
// toptemp1, topevent and top14 in one transaction, holding them exclusive;
// another station holding one: the data-in-use message, nothing changed.
// Returns top14's rows in their order.
data::Result<QList<data::Record>> buildTopEvents(data::Database& db, data::TableUse& use, int count);

}  // namespace reports
