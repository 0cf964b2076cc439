#pragma once

#include <QString>

#include "data/outcome.h"

namespace data {
class Database;
}

namespace entries {

// What the quick add takes of a new member.
struct QuickMember {
    QString fname;
    QString lname;
    QString morf;  // "M", "F" or blank
    QString clss;
    bool member = false;
    bool rookie = false;
};

struct QuickAddResult {
    data::Outcome outcome;  // ok: "Contestant record added..." (1 s)
    qint64 ridnum = 0;
};

// Adds the member with the next member number, in one transaction with the
// number. Blank first or last names are refused as the membership screen
// refuses them, taking no number.
QuickAddResult quickAddMember(data::Database& db, const QuickMember& m);

}  // namespace entries
