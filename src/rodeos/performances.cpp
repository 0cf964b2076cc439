/*
 * Builds, saves and deletes the performance rows of one rodeo in the view it is handed. A save
 * goes through a fresh `rodsess` record, so the caller's copy stays untouched while date and event
 * data are filled in. Saving, deleting and redating share one ending: name the fields that other
 * screens may change, commit, then query the view again. A failed commit returns false before that
 * query.
 */
#include "rodeos/performances.h"

#include "data/names.h"
#include "data/table.h"

namespace rodeos {

namespace {
// The entries screens raise ridcurr and set mchk while a rodeo is open here; those stand.
const QStringList kCountedElsewhere{fields::rodsess::ridcurr, fields::rodsess::mchk};
}  // namespace

data::Record newPerformance(qint64 rodnum)
{
    data::Record r(data::findTable(tbl::rodsess));
    r.setInteger(fields::rodsess::rodnum, rodnum);
    return r;
}

void chooseEvent(data::Record& perf, const data::Record& event)
{
    perf.setText(fields::rodsess::event, event.text(fields::events::event));
    perf.setLogical(fields::rodsess::tevent, event.logical(fields::events::tevent));
    perf.setText(fields::rodsess::t_or_s, event.text(fields::events::t_or_s));
}

std::optional<data::Record> findEvent(data::Database& db, const QString& name)
{
    data::Table events(db, tbl::events);
    // The first match in `ev` order wins if two events have names that are equal once trimmed.
    for (const auto& e : events.ordered(QStringLiteral("ev")))
        if (data::trimmedEqual(e.text(fields::events::event), name)) return e;
    return std::nullopt;
}

bool savePerformance(data::View& view, const data::AppState& state, int row, const data::Record& copy,
                     const std::optional<data::Record>& event, const QDate& rodeoDate)
{
    data::Record r(data::findTable(tbl::rodsess));
    r.copyFieldsFrom(copy);
    r.setDate(fields::rodsess::perfdate, rodeoDate);
    // Flag and code are taken again from the event here, so whatever the copy held in these two
    // fields is overwritten, with false and blank when there is no event.
    r.setLogical(fields::rodsess::tevent, event ? event->logical(fields::events::tevent) : false);
    r.setText(fields::rodsess::t_or_s, event ? event->text(fields::events::t_or_s) : QString());
    if (row < 0) {
        r.setInteger(fields::rodsess::ridcurr, 0);
        r.setInteger(fields::rodsess::perfnum, 0);
        r.setLogical(fields::rodsess::mchk, false);
        view.append(r);
    } else {
        if (row >= view.size()) return false;
        // The entries screens raise ridcurr and set mchk meanwhile; those stand.
        for (const auto& f : r.def()->fields)
            if (f.name != QLatin1String("ridcurr") && f.name != QLatin1String("mchk"))
                view.setValue(row, f.name, r.raw(f.name));
    }
    // Has to come before the commit, which is where the view's rows meet the stored ones.
    view.setOthersMayChange(kCountedElsewhere);
    if (!view.commit()) return false;
    return view.requery(state);
}

bool deletePerformance(data::View& view, const data::AppState& state, int row)
{
    // A row outside the view counts as done: true comes back with no commit and no new query.
    if (row < 0 || row >= view.size()) return true;
    view.remove(row);
    view.setOthersMayChange(kCountedElsewhere);
    if (!view.commit()) return false;
    return view.requery(state);
}

bool applyRodeoDate(data::View& view, const data::AppState& state, const QDate& date)
{
    // With an empty view the loop does nothing, but commit and query still run.
    for (int i = 0; i < view.size(); ++i) view.setValue(i, fields::rodsess::perfdate, date);
    view.setOthersMayChange(kCountedElsewhere);
    if (!view.commit()) return false;
    return view.requery(state);
}

}  // namespace rodeos
