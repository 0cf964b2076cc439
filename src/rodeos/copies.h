#pragma once

#include <optional>

#include "data/database.h"
#include "data/outcome.h"
#include "data/record.h"
#include "data/tableuse.h"

namespace rodeos {

// Status texts and messages of the two copy screens.
inline const QString kRodeoDataCopied = QStringLiteral(" Main Rodeo Data Copied... ");
inline const QString kRodeoCopyComplete = QStringLiteral(" Copy Process Complete... ");
inline const QString kEntriesCopyComplete = QStringLiteral(" Copy Process Complete... PLEASE WAIT");
inline const QString kNoTargetPicked = QStringLiteral("PLEASE PICK THE RODEO TO COPY THE ENTRIES TO...");
// "RODEO " + the target's trimmed name + " ALREADY CONTAINS ENTRIES...TRY AGAIN!"
QString alreadyContainsEntries(const QString& rname);

struct CopyRodeoResult {
    data::Outcome outcome;
    qint64 rodnum = 0;   // the new rodeo (0 when none was made)
    QStringList status;  // the status line's texts, in the order they show
};

// "Copy" of the rodeo copy screen. The new number is taken first (its own
// committed step; it stays used when the copy then fails). In one transaction:
// the new rodeo (every field of the source, `rname` the typed name cut to 20),
// the source's fee rows under the new number (`rodfee` kept), the template copy
// of the financial items, and the source's performances through the work table
// `blr` (new number, `ridcurr` 0; `blr` keeps them afterwards). A failure leaves
// no part of the new rodeo.
CopyRodeoResult copyRodeo(data::Database& db, qint64 sourceRodnum, const QString& newName);

// The work table `tmprodeo`: every rodeo with every field, earliest date first
// (undated rodeos first, ties by number). Returns its rows in that order.
std::optional<QList<data::Record>> buildTmprodeo(data::Database& db);

struct CopyTarget {
    qint64 rodnum = 0;
    QString rname;
};

struct CopyEntriesResult {
    data::Outcome outcome;  // a refusal has title "ERROR" and the bell
    int copied = 0;         // entries written
    bool closes = false;    // the screen closes (after a copy, also one with nothing to copy)
};

// "Copy" of the entry copy screen. Holds `rodtemp` and `sfeetemp` exclusive while
// it runs: a copy while another station copies is refused with the data-in-use
// message. Refuses a target that has entries (nothing written, no number taken
// when that is seen before the copy starts). Entries of the source (by number, in
// stored order) receive one block of consecutive entry and confirmation numbers,
// taken as its own step before the transaction; they stay used whatever follows.
// In one transaction the target is counted again, the source's entries and lines
// are read, `rodtemp` and `sfeetemp` are built, each fee line follows the entry it
// belonged to (by the source entry's `scnum`), `totdue` becomes the sum of the
// entry's copied lines, each entry goes into the target's performance of its
// event, and both are appended to `scores` and `feescore`.
CopyEntriesResult copyEntries(data::Database& db, data::TableUse& use, qint64 sourceRodnum,
                              const std::optional<CopyTarget>& target);

}  // namespace rodeos
