#pragma once

#include <QList>
#include <QString>

#include "data/outcome.h"
#include "data/record.h"

namespace data {
class Database;
class TableUse;
}  // namespace data

namespace finals {

inline const QString kSeasonCompleteMessage = QStringLiteral("Process Complete..");
inline constexpr double kSeasonCompleteSeconds = 2;
inline const QString kRodeoCountReminder =
    QStringLiteral("REMEMBER TO INCREASE THE RODEO COUNT BY 1 BEFORE YOU PROCESS...");

// How many first-go results are summed per member and event for a
// "# of Rodeos to Count" of `numrod`: one less, and at least one.
int resultsToCount(qint64 numrod);

// The season sums from the ordinary rodeos' entries, `entries` ordered best
// first-go points first: per member and event (the stored event text) the
// `count` best `pts` are summed, in the order each member and event first
// appears. Sums of 0 are kept; the caller drops them.
QList<data::Record> sumSeason(const QList<data::Record>& entries, int count, const data::TableDef& sumTable);

// Where each sum goes: for sum i, the index into `finalsEntries` (stored
// order) of the entry that receives it, or -1. An entry whose trimmed event
// equals a season event of its member is kept for that event; a sum with no
// such entry reaches, by prefix, the first entry no equal event keeps.
QList<int> placeSums(const QList<data::Record>& sums, const QList<data::Record>& finalsEntries);

// "Add Season Points": rebuilds oscores and oscores1 and writes every finals
// entry's spts, all in one transaction; oscores and oscores1 are held
// exclusive and scores shared for the run. Done: "Process Complete.." for two
// seconds after a bell; refused or failed: nothing changed.
data::Outcome addSeasonPoints(data::Database& db, data::TableUse& use, qint64 numrod);

}  // namespace finals
