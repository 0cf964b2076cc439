#pragma once

#include "data/outcome.h"
#include "entries/draft.h"

namespace data {
class Database;
}

namespace entries {

// Who builds the lines: the entry screen re-points held lines to the entry's
// event; the team position dialog leaves held lines as they are.
enum class FeeCaller { EntryScreen, TeamPosition };

struct FeeBuild {
    data::Outcome outcome;      // failed: a table could not be read; the draft is unchanged
    bool built = false;         // the lines were made from the class's breakdown
    bool oneTimeTaken = false;  // the member already has stored lines at the rodeo (xonetime)
    bool ok() const { return outcome.ok(); }
};

// The fee lines of the draft's entry in `event` at rodeo `rodnum`. Without held
// lines: the breakdown lines of the member's class in line-number order (0.00
// when not kept, or a one-time charge already stored for the member at the
// rodeo; the stock amount in a rough-stock event, else the non-stock amount),
// then "Entry Fee (<event>)" at the rodeo's fee for the event, line number 1.
// With held lines the entry screen re-points the "Entry Fee" line to the event.
// totdue becomes the sum of the lines either way. The draft remembers which built
// lines came from one-time breakdown lines; the save takes the one-time test again.
FeeBuild buildFeeLines(data::Database& db, Draft& draft, qint64 rodnum, const QString& event, FeeCaller caller);

// "Entry Fee (" + event + ")".
QString entryFeeText(const QString& event);
// The rodeo's entry fee for an event (trimmed names equal); 0.00 without a fee row.
data::Fixed rodeoFee(data::Database& db, qint64 rodnum, const QString& event, bool* found = nullptr);

// A line added by hand after `last` (or the first line of an empty list).
data::Record addedLine(const data::Record* last);

}  // namespace entries
