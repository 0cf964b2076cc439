#pragma once

#include "data/record.h"

namespace data {
class Database;
class TableUse;
class TableHold;
}  // namespace data

namespace reports {

// The side-pot entries of a rodeo by event, time ascending, score descending
// (then entry number); rebuilds jpot with them.
bool buildSidePot(data::Database& db, data::TableUse& use, qint64 rodnum, QList<data::Record>& rows, QString* error);

// Refills feeline with the different fee descriptions of the rodeo's fee lines,
// through tmpline; `hold` keeps feeline exclusive for the screen.
bool fillFeeLines(data::Database& db, data::TableUse& use, qint64 rodnum, data::TableHold& hold, QString* error);

// Trailer tickets: every entry in stored order counted into tktcount, one row
// per member and event; an entry joins the member's first row whose trimmed
// event begins with its own trimmed event (an empty name only joins an empty
// one). Returns the rows by member number, then event; `hold` keeps tktcount.
bool countTickets(data::Database& db, data::TableUse& use, QList<data::Record>& rows, data::TableHold& hold, QString* error);

}  // namespace reports
