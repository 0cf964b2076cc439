#pragma once

#include "data/outcome.h"
#include "data/record.h"

namespace data {
class Database;
class TableUse;
}  // namespace data

namespace reports {

// All-around by rodeo: the members of one sex ("M" or "F") ranked by their
// all-around points of all four go-rounds, at one rodeo (`rodnum`) or at every
// rodeo, with up to six events and their points. Rebuilds tpts2, tpts1 and
// tpoints and returns tpoints's rows (total descending, then name, then member number).
data::Result<QList<data::Record>> buildAllAround(data::Database& db, data::TableUse& use, qint64 rodnum, bool allRodeos,
                                                 const QString& sex);

}  // namespace reports
