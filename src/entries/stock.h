#pragma once

#include <optional>

#include "data/database.h"
#include "data/outcome.h"
#include "data/record.h"

namespace entries {

inline const QString kNoStockName = QStringLiteral("A STOCK # AND/OR NAME MUST BE ENTERED...");
inline const QString kNoPerformance = QStringLiteral("A RODEO AND A PERFORMANCE MUST BE SELECTED FIRST...");
inline const QString kStockCopyComplete = QStringLiteral(" Copy Process Complete... PLEASE WAIT");
inline const QString kNoStockTarget = QStringLiteral("PLEASE PICK THE RODEO TO COPY THE STOCK TO...");
// "RODEO " + the target's trimmed name + " ALREADY CONTAINS STOCK ENTRIES...TRY AGAIN!"
QString alreadyContainsStock(const QString& rname);

// Where an animal goes: the rodeo and performance chosen on the screen.
struct StockPlace {
    qint64 rodnum = 0;
    QString rname;
    QString perfname;
    QString event;
};

// Save of the roughstock screen. Without a name or without a rodeo and
// performance nothing is stored and no number is taken. A new animal takes the
// next `stnum`; a changed one (by id) keeps its number. Sets *savedId. With
// `asRead`, the animal as the screen read it, a change writes only what differs
// from it and is refused where another station changed the same fields.
data::Outcome saveStock(data::Database& db, const QString& mode, qint64 id, const QString& sname,
                        const StockPlace& place, qint64* savedId = nullptr, const data::Record* asRead = nullptr);

// One animal (by id) goes; nothing is said when it went.
data::Outcome deleteStock(data::Database& db, qint64 id);

// Every animal of one rodeo (by number) goes, in one statement.
data::Outcome deleteAllStock(data::Database& db, qint64 rodnum);

struct StockTarget {
    qint64 rodnum = 0;
    QString rname;
};

// The stock copy: refused while the target holds animals; otherwise every
// animal of the source rodeo is appended under the target's number and name,
// at the target's first performance of its event (the event's name matched
// exactly, trimmed) or its own performance when the target has none; `stnum`,
// `event` and `sname` stay. The check and the append are one transaction.
// `copied` is the number of animals written.
data::Outcome copyStock(data::Database& db, qint64 sourceRodnum, const std::optional<StockTarget>& target,
                        int* copied = nullptr);

}  // namespace entries
