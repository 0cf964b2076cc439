#pragma once

#include "data/outcome.h"
#include "entries/draft.h"

namespace data {
class Clock;
class Database;
class Random;
}  // namespace data

namespace entries {

// "<rider> is already entered in <event> INVALID ENTRY!!!"
QString duplicateMessage(const QString& rider, const QString& event);
// Whether member `ridnum` already has an entry in `event` at rodeo `rodnum`.
bool alreadyEntered(data::Database& db, qint64 ridnum, qint64 rodnum, const QString& event);

// A random number between 1 and 9: draws in [0, 1) times 10 until one lands
// there, kept to 14 decimals.
double drawRannum(data::Random& random);

// The five lines of a confirmation e-mail, each but the last ended by CR alone.
QString confirmationText(const QString& rname, const data::Record& rodeo, const QString& event, const QString& rphone);

struct RowResult {
    data::Outcome outcome;  // ok: what to show once the row is stored
    qint64 scnum = 0;
    qint64 cnum = 0;
};

// The writing half of "Save Entry": each call is one transaction that stores a
// whole entry with everything that goes with it, or nothing. Nothing in it
// waits for the user; the draft has been completed before.
class EntryStore {
public:
    EntryStore(data::Database& db, const data::Clock& clock, data::Random& random)
        : db_(db), clock_(clock), random_(random)
    {
    }

    // A new entry of the draft's member in the ticked performance `perf` (a
    // rodsess row): numbers, the entry, the partner link, the event statistics,
    // the member's season row, the confirmation e-mail, the fee lines and the
    // performance's count. `teampos` is the chosen position in a team event.
    RowResult add(Draft& draft, const data::Record& perf, int teampos);
    // The stored entry `entryId` written from the draft for performance `perf`
    // of the same rodeo: the count moves from the stored event, the partner
    // link follows the pick, the held fee lines are stored. Only the fields and
    // lines the draft changed against the entry as it was read are written; one
    // another station changed meanwhile refuses the save with nothing written.
    RowResult change(Draft& draft, qint64 entryId, const data::Record& perf, int teampos);
    // Deletes the entry with its fee lines; its event's count goes down and its
    // partner becomes an orphan.
    data::Outcome remove(qint64 entryId);

private:
    RowResult failedRow(const QString& what, const data::Record& perf);

    data::Database& db_;
    const data::Clock& clock_;
    data::Random& random_;
};

// Leaves the entry `scores` row with no partner (its position stays).
bool orphan(data::Database& db, qint64 entryId);

}  // namespace entries
