#pragma once

#include <optional>

#include "data/appstate.h"
#include "data/database.h"
#include "data/outcome.h"
#include "data/record.h"
#include "data/tableuse.h"

namespace rodeos {

// Texts of the rodeo editor.
inline const QString kNoNameMessage = QStringLiteral("A RODEO # has not been entered...");
inline const QString kAddedMessage = QStringLiteral("RODEO record added...");
inline const QString kChangedMessage = QStringLiteral("RODEO record changes have been saved...");
inline const QString kDeleteQuestion = QStringLiteral("Are you sure you want to DELETE this RODEO entry?");
inline const QString kDeleteTitle = QStringLiteral("Warning....");
inline const QString kDeleteDone = QStringLiteral("Process Complete...");

// A blank `rodeo` record (the list's copy for "Add").
data::Record blankRodeo();
std::optional<data::Record> storedRodeo(data::Database& db, qint64 rodnum);

struct NewRodeo {
    data::Outcome outcome;  // not ok: no number could be taken; the editor does not open
    data::Record copy;      // blank with the new rodnum
    qint64 rodnum = 0;      // the number taken (the editor puts it in `xrodnum`)
};
// Opening the editor in add mode: takes the next rodeo number (its own
// committed step).
NewRodeo beginAdd(data::Database& db);

// For each event of `events` (in event-name order) without a `rodeofee` row of
// the rodeo, one row with fee and payout 0.00 and rodfee 0; existing rows are
// left alone. Runs inside the caller's transaction; returns the rows added, -1 on failure.
int addMissingFeeRows(data::Database& db, qint64 rodnum);

// The editor's "Save", in one transaction. `places` is the spinner's value
// (stored in payplace). Add mode: the new record, the missing fee rows, then
// `itemsOfThisAdd` (FinancialItems::itemsOfThisAdd()) and the template copy under
// the new number. Change mode: the copy over the stored record (its name stays
// as stored), the missing fee rows, and a template copy when the rodeo has no
// items. Delete mode stores nothing. An empty name stores nothing (bell,
// message until a key).
data::Outcome saveRodeo(data::Database& db, data::EditMode mode, data::Record copy, int places,
                        const QList<data::Record>& itemsOfThisAdd = {});

// Writes the screen copy over the stored rodeo at once (the "Financials" tab in
// change and delete mode); the stored name is kept.
data::Outcome writeRodeoCopy(data::Database& db, const data::Record& copy);

// The editor's "Delete" after Yes. Takes `rodeofee` and `rstock` for exclusive
// use first (refused with the data-in-use message, nothing deleted, when another
// station holds either); then, in one transaction, removes the rodeo with its
// `rstats`, `roditems`, `rodeofee` and `rstock` rows, all found by the number.
// Performances, entries, fee lines, checks and the draw log stay. The holds
// taken are released again; the screen then closes all tables.
data::Outcome deleteRodeo(data::Database& db, data::TableUse& tables, qint64 rodnum);

}  // namespace rodeos
