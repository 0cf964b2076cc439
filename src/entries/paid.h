#pragma once

#include <QString>

#include "data/fixed.h"
#include "data/outcome.h"

namespace data {
class Database;
}

namespace entries {

// The question of the paid marking for a member at a rodeo, judged on what the
// member owes there over all entries.
struct PaidQuestion {
    data::Fixed owed{0, 2};
    bool markPaid = true;  // false: the question offers to mark every entry unpaid
    QString text;          // "Amount Owed: $" + owed in 7 characters, a line break, the question
};
PaidQuestion paidQuestion(data::Database& db, qint64 rodnum, qint64 ridnum);

// Every entry of the member at the rodeo paid (amtpaid = its totdue) or unpaid
// (0.00), in one transaction.
data::Outcome markEntries(data::Database& db, qint64 rodnum, qint64 ridnum, bool paid);

}  // namespace entries
