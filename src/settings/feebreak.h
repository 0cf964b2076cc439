#pragma once

#include <QString>

#include "data/outcome.h"
#include "data/record.h"

namespace data {
class Database;
}

namespace settings {

// The number a fee breakdown line added now receives: one above the highest
// line number of all classifications, 1 for the first line ever. 0 when the
// table cannot be read.
qint64 nextFeeLineNumber(data::Database& db);

// Appends a new line (a `feebrk` record) with the next line number, taken and
// written in one step so that two stations never give out the same number.
// Sets the record's lnum and id; on failure nothing is written.
data::Outcome addFeeLine(data::Database& db, data::Record& line);

}  // namespace settings
