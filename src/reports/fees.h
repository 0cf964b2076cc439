#pragma once

#include "data/outcome.h"
#include "data/record.h"

namespace data {
class Database;
class TableUse;
}  // namespace data

namespace reports {

// The five reports of the event fees matrix.
enum class FeeReport { None, ByClassification, ByDescription, AmountDue, Contestant, ByEvent };

struct FeeChoice {
    FeeReport kind = FeeReport::None;
    qint64 rodnum = 0;
    QString event;
    QString classification;
    QString description;
    qint64 ridnum = 0;
    bool forScreen = false;  // the preview's order ("Screen")
};

// tmp99's fields: the fee lines' for every report but "Amount Due -or- Due Back",
// which has the entries' fields plus `bal` (amount paid less amount due).
const data::TableDef& feeRowsDef(FeeReport kind);
QString feeLayout(FeeReport kind);

// The report's rows in its order; rebuilds tmp99 (dropped and made with its fields) with them.
data::Result<QList<data::Record>> buildFeeReport(data::Database& db, data::TableUse& use, const FeeChoice& choice);

}  // namespace reports
