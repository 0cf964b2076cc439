#pragma once

#include <QStringList>
#include <optional>

#include "data/database.h"
#include "data/outcome.h"
#include "data/record.h"
#include "members/membership.h"

namespace members {

// Fields whose text is kept in capitals.
const QStringList& upperCaseFields();
// The fields the membership entry screen edits. A change writes back these
// and fullname, so what other stations write meanwhile (stateinfo, aapts,
// sndmail, natinfo, notes) stays.
const QStringList& screenFields();

// Trimmed last name, ", ", trimmed first name.
QString fullName(const QString& lname, const QString& fname);
// The association number as two digits with a leading zero.
QString rnumberFor(qint64 regnum);

data::Record blankRider();
// Upper-cases the capital fields and rebuilds fullname.
void applyInvariants(data::Record& r);

struct SaveResult {
    // ok: "Membership record added..." and the like; refused: the box of the
    // failing check; failed: why nothing was stored.
    data::Outcome outcome = data::Outcome::failed({});
    QString focusField;  // refused by a check: the field the cursor goes back to
    data::Record row;    // ok: the row as stored
    bool ok() const { return outcome.ok(); }
};

// The member roll `rider`.
class MemberRoll {
public:
    explicit MemberRoll(data::Database& db) : db_(db) {}

    std::optional<data::Record> byRidnum(qint64 ridnum);

    // "Save" in add mode: the checks, then a member number from the counter
    // (its own committed step), rnumber, fullname and the new row (every field
    // of the copy but notes). A refused save takes no number; an insert failing
    // after the number was taken leaves that number unused.
    SaveResult addMember(const data::Record& copy);
    // "Save" in change mode: the checks, then the screen's fields and fullname
    // written into the member's row (found by ridnum).
    SaveResult saveChanges(const data::Record& copy);

private:
    data::Database& db_;
};

}  // namespace members
