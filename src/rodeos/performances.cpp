#include "rodeos/performances.h"

#include "data/table.h"

namespace rodeos {

namespace {
// The entries screens raise ridcurr and set mchk while a rodeo is open here; those stand.
const QStringList kCountedElsewhere{QStringLiteral("ridcurr"), QStringLiteral("mchk")};
}  // namespace

data::Record newPerformance(qint64 rodnum)
{
    data::Record r(data::findTable(QStringLiteral("rodsess")));
    r.setInteger("rodnum", rodnum);
    return r;
}

void chooseEvent(data::Record& perf, const data::Record& event)
{
    perf.setText("event", event.text("event"));
    perf.setLogical("tevent", event.logical("tevent"));
    perf.setText("t_or_s", event.text("t_or_s"));
}

std::optional<data::Record> findEvent(data::Database& db, const QString& name)
{
    data::Table events(db, QStringLiteral("events"));
    for (const auto& e : events.ordered(QStringLiteral("ev")))
        if (data::trimmedEqual(e.text("event"), name)) return e;
    return std::nullopt;
}

bool savePerformance(data::View& view, const data::AppState& state, int row, const data::Record& copy,
                     const std::optional<data::Record>& event, const QDate& rodeoDate)
{
    data::Record r(data::findTable(QStringLiteral("rodsess")));
    r.copyFieldsFrom(copy);
    r.setDate("perfdate", rodeoDate);
    r.setLogical("tevent", event ? event->logical("tevent") : false);
    r.setText("t_or_s", event ? event->text("t_or_s") : QString());
    if (row < 0) {
        r.setInteger("ridcurr", 0);
        r.setInteger("perfnum", 0);
        r.setLogical("mchk", false);
        view.append(r);
    } else {
        if (row >= view.size()) return false;
        // The entries screens raise ridcurr and set mchk meanwhile; those stand.
        for (const auto& f : r.def()->fields)
            if (f.name != QLatin1String("ridcurr") && f.name != QLatin1String("mchk"))
                view.setValue(row, f.name, r.raw(f.name));
    }
    view.setOthersMayChange(kCountedElsewhere);
    if (!view.commit()) return false;
    return view.requery(state);
}

bool deletePerformance(data::View& view, const data::AppState& state, int row)
{
    if (row < 0 || row >= view.size()) return true;
    view.remove(row);
    view.setOthersMayChange(kCountedElsewhere);
    if (!view.commit()) return false;
    return view.requery(state);
}

bool applyRodeoDate(data::View& view, const data::AppState& state, const QDate& date)
{
    for (int i = 0; i < view.size(); ++i) view.setValue(i, QStringLiteral("perfdate"), date);
    view.setOthersMayChange(kCountedElsewhere);
    if (!view.commit()) return false;
    return view.requery(state);
}

}  // namespace rodeos
