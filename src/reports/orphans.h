#pragma once

#include "data/outcome.h"
#include "data/record.h"

namespace data {
class Database;
class TableUse;
class TableHold;
}  // namespace data

namespace reports {

// The team entries of a rodeo (by number) without a partner: headers first,
// then heelers, each by event and name. Rebuilds trorphans with them (`hold`
// keeps it for the screen).
data::Result<QList<data::Record>> buildOrphans(data::Database& db, data::TableUse& use, qint64 rodnum,
                                               data::TableHold& hold);

}  // namespace reports
