#pragma once

#include <variant>

#include "calc/driver.h"

namespace data {
class Database;
}

namespace calc {

// What a run read and wrote, statement by statement, with every row of bound
// values: the same work replayed without any logic is the floor a run is
// measured against.
struct StoreLog {
    using Value = std::variant<std::int64_t, QString>;
    struct Statement {
        QString sql;
        bool read = false;
        std::vector<std::vector<Value>> rows;  // writes: the binds of each run
        std::int64_t changes = 0;              // writes: rows changed, in all
    };
    std::vector<Statement> statements;
};

// Loads every row a run reads, one query per table (scores, rodeo, events,
// rodeofee, rstats, rider, ridevent). `bonusPoints` is xbpts in hundredths.
data::Outcome load(data::Database& db, Season& into, StoreLog* log = nullptr);

// Writes what a run changed: the calculated fields of every changed entry (and
// the averages of every entry when re-added), the rebuilt statistics, season
// totals, members' all-around totals and work tables.
data::Outcome store(data::Database& db, const Season& before, const Season& after, const RunResult& run,
                    StoreLog* log = nullptr);

// "Calculate $": in one transaction, load, run the presses and store. When
// anything fails, nothing is stored and the result says what failed.
// With `log`, every statement is recorded as well.
RunResult calculate(data::Database& db, const std::vector<Press>& presses, std::int64_t bonusPoints,
                    StoreLog* log = nullptr);

}  // namespace calc
