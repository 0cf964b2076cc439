#pragma once

#include <QDate>
#include <optional>

#include "data/appstate.h"
#include "data/database.h"
#include "data/record.h"
#include "data/view.h"

namespace rodeos {

// The copy "Add" starts from: blank, the rodeo's number, no entries.
data::Record newPerformance(qint64 rodnum);

// Choosing an event in the page's event list: name, team flag and code.
void chooseEvent(data::Record& performance, const data::Record& event);

// The `events` row of that name (trimmed equality), if any.
std::optional<data::Record> findEvent(data::Database& db, const QString& name);

// The page's "Save" over `perfview1`: `row` -1 appends a new performance
// (perfdate = the rodeo's date, ridcurr 0, perfnum 0, mchk false), otherwise
// writes the copy over that row except `ridcurr` and `mchk`. Both take
// `tevent` and `t_or_s` from `event`, the event on which the event list stands
// (false and blank when the list has none). Commits at once and reads the view again.
bool savePerformance(data::View& perfview1, const data::AppState& state, int row, const data::Record& copy,
                     const std::optional<data::Record>& event, const QDate& rodeoDate);

// "Delete", no question: removed and committed at once.
bool deletePerformance(data::View& perfview1, const data::AppState& state, int row);

// Leaving the rodeo's "Date:": every performance of the view takes the date, committed at once.
bool applyRodeoDate(data::View& perfview1, const data::AppState& state, const QDate& date);

}  // namespace rodeos
