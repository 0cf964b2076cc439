#pragma once

#include <array>

#include "data/outcome.h"
#include "data/record.h"

namespace data {
class Database;
class TableUse;
}  // namespace data

namespace reports {

// What the weekend screen hands over: the rodeo of each of its three lists
// (0 = none chosen) and, for the weekend average, the chosen event.
struct WeekendChoice {
    std::array<qint64, 3> rodnum{0, 0, 0};
    QString event;
    QString tors;  // the event's t_or_s
    bool anyChosen() const { return rodnum[0] || rodnum[1] || rodnum[2]; }
};

struct WeekendReport {
    QList<data::Record> ranking;  // recpt99's rows in their order
    const data::TableDef* def = nullptr;
    QString layout;  // empty: nothing to print
};

// The heading of the chosen rodeos: the first list's name alone when only it
// is chosen, else every chosen name in parentheses in list order.
QString weekendHeading(const std::array<qint64, 3>& rodnum, const std::array<QString, 3>& names);

// Two event names agree when, trimmed, they agree over the shorter one's
// length; an empty name agrees only with an empty one.
bool shorterMatch(const QString& a, const QString& b);

// m1, m2, m3: every rodeo by date, left in the data folder. Returns the rows.
data::Result<QList<data::Record>> buildRodeoLists(data::Database& db, data::TableUse& use);

// The weekend average of one event over the chosen rodeos (recpt1-recpt3, recpt99).
data::Result<WeekendReport> buildWeekendAverage(data::Database& db, data::TableUse& use, const WeekendChoice& choice);

// The high point over the chosen rodeos and every event (recpt1-recpt4, recpt99).
data::Result<WeekendReport> buildHighPoint(data::Database& db, data::TableUse& use, const WeekendChoice& choice);

// Removes recpt1-recpt3 from the data folder; a table another station holds stays.
void removeWeekendWork(data::Database& db, data::TableUse& use);

}  // namespace reports
