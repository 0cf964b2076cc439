#pragma once

#include "data/outcome.h"
#include "data/record.h"

namespace data {
class Database;
class TableUse;
class TableHold;
}  // namespace data

namespace reports {

// The entries of a rodeo (by number) with 1st-go event points or 1st-go
// all-around points above 0, of one member (by number) or of every member
// (`ridnum` 0), by display name, then rodeo name; rebuilds allscore with them
// (`hold` keeps it for the screen).
data::Result<QList<data::Record>> buildAllScore(data::Database& db, data::TableUse& use, qint64 rodnum, qint64 ridnum,
                                                data::TableHold& hold);

}  // namespace reports
