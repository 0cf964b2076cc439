#pragma once

#include "data/outcome.h"
#include "data/record.h"

namespace data {
class Database;
class TableUse;
}  // namespace data

namespace reports {

// The season standings of one event: per member the finals entries first, then
// the best others, `counted` entries at most, their points of all four go-rounds
// and their 1st-go all-around points summed; `position` 1 or 2 keeps only the
// header or heeler entries (0: all). Rebuilds indttmp, tpts, indtevnt and
// indevent (indtevnt held exclusive) and returns indevent's rows: points
// descending, equal totals by name, then member number.
data::Result<QList<data::Record>> buildStandings(data::Database& db, data::TableUse& use, const QString& event,
                                                 int position, int counted);

}  // namespace reports
