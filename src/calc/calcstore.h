#pragma once

#include "calc/driver.h"

namespace data {
class Database;
}

namespace calc {

// Loads every row a run reads, one query per table (scores, rodeo, events,
// rodeofee, rstats, rider, ridevent). `bonusPoints` is xbpts in hundredths.
bool load(data::Database& db, Season& into, QString* error);

// Writes what a run changed: the calculated fields of every changed entry (and
// the averages of every entry when re-added), the rebuilt statistics, season
// totals, members' all-around totals and work tables.
bool store(data::Database& db, const Season& before, const Season& after, const RunResult& run, QString* error);

// "Calculate $": in one transaction, load, run the presses and store. When
// anything fails, nothing is stored and the result says what failed.
RunResult calculate(data::Database& db, const std::vector<Press>& presses, std::int64_t bonusPoints);

}  // namespace calc
