#pragma once

#include "data/record.h"

namespace data {
class Database;
class TableUse;
}  // namespace data

namespace reports {

// The results of one go-round of one rodeo (the result `query`).
struct ScoresChoice {
    qint64 rodnum = 0;
    bool winnersOnly = true;  // "Participants Winning Points Only"
    bool oneEvent = false;    // "Individual Event Listing"
    QString event;
    int go = 0;  // 1 1st go, 2 2nd go, 3 short go, 4 average
};

// The eleven columns of a go-round, each named after the field it comes from.
const data::TableDef& scoresQueryDef(int go);
QString goCaption(int go);  // "1st Go", "2nd Go", "Short Go", "Average"
QString goLayout(int go);   // rodrpt1 .. rodrpt4

// The entries of the rodeo (by number), narrowed to the event (trimmed equal;
// an empty name matches nothing) and to the winners (event points, all-around
// points or payout above 0 in the go-round), sorted by event, time, score desc,
// payout desc, points desc, all-around desc, team position, then display name
// and entry number.
QList<data::Record> scoresByRodeo(data::Database& db, const ScoresChoice& choice);

// "ALL Participants!", one event, 1st go: the one combination kept as the work table `query`.
bool keepsQueryTable(const ScoresChoice& choice);

}  // namespace reports

namespace reports {
// The fields of the rows a delivered layout prints when they are not a table of
// the registry (jsheet of the judge sheets, the scores-by-rodeo results); nullptr otherwise.
const data::TableDef* layoutRows(const QString& layout);
}  // namespace reports
