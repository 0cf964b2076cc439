#pragma once

#include "data/outcome.h"
#include "data/record.h"

namespace data {
class Database;
class TableUse;
class TableHold;
}  // namespace data

namespace reports {

// The side-pot entries of a rodeo by event, time ascending, score descending
// (then entry number); rebuilds jpot with them.
data::Result<QList<data::Record>> buildSidePot(data::Database& db, data::TableUse& use, qint64 rodnum);

// Refills feeline with the different fee descriptions of the rodeo's fee lines,
// through tmpline; `hold` keeps feeline exclusive for the screen.
data::Outcome fillFeeLines(data::Database& db, data::TableUse& use, qint64 rodnum, data::TableHold& hold);

// Trailer tickets: every entry in stored order counted into tktcount, one row
// per member and event; an entry joins the member's first row whose trimmed
// event begins with its own trimmed event (an empty name only joins an empty
// one). Returns the rows by member number, then event; `hold` keeps tktcount.
data::Result<QList<data::Record>> countTickets(data::Database& db, data::TableUse& use, data::TableHold& hold);

}  // namespace reports
