#pragma once

#include <QStringList>

#include "data/database.h"
#include "data/outcome.h"

namespace data {
class TableUse;
}

namespace exchange {

inline const QString kWebGenerated = QStringLiteral(" Web Pages have been generated...PROCESS COMPLETE! ");

// "Generate Pages": "trope.xls", the rodeos to publish (`rodeoweb`), the upload
// list (`namefile`), the index page, one page per listed rodeo, the all-around
// leaders, event leaders and schedule pages, all in `folder`. Each work table is
// held for this station alone while it is rebuilt; a table another station
// holds, or a file that cannot be written, stops the run there with a message
// (the pages and list rows made before stay). Done: the completion text with
// the bell.
data::Outcome generateSite(data::Database& db, data::TableUse& use, const QString& folder);

// The season's all-around totals per member from `ridevent` (rows of total 0
// left out), named from `rider`, in the leaders page's order.
QList<data::Record> allAroundLeaders(data::Database& db);
// The event leaders from `scores` 1st-go points: per member and event the best
// `count` results (at least 1), placed within the event, cut after 35 (after 70
// where the trimmed event begins with "TEAM ROPING"), in the order `evpts`.
QList<data::Record> eventLeaders(data::Database& db, int count);

}  // namespace exchange
