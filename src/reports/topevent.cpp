/*
 * Ranks members within each event by the sum of their best single results. An entry is split into
 * up to two results, one per go-round, which are sorted, added up per member and event, sorted
 * again by the sums and then numbered. Both sorts share evptsBefore, and the adding step depends
 * on the first sort having put the better results in front. The work tables are held from the
 * start and written together at the end, from the finished lists.
 */
#include "reports/topevent.h"

#include <QHash>
#include <algorithm>

#include "data/database.h"
#include "data/names.h"
#include "data/table.h"
#include "data/tablehold.h"
#include "reports/worktable.h"

namespace reports {

namespace {

// The evpts order: event descending, then points descending.
bool evptsBefore(const data::Record& a, const data::Record& b)
{
    const QString ea = a.text(fields::topevent::event), eb = b.text(fields::topevent::event);
    if (ea != eb) return ea > eb;
    return a.integer(fields::topevent::tpts) > b.integer(fields::topevent::tpts);
}

}  // namespace

data::Result<QList<data::Record>> buildTopEvents(data::Database& db, data::TableUse& use, int count)
{
    const QStringList work{tbl::toptemp, tbl::toptemp1, tbl::topevent, tbl::top14};
    const data::Result<data::TableHold> hold = holdWorkTables(use, work);  // for this build only
    if (!hold) return hold.outcome;
    auto fail = [&](const QString& why) {
        return data::Outcome::failed(QStringLiteral("The top event report could not be built: %1").arg(why));
    };
    QList<data::Record> top14;
    try {
        const data::TableDef* tempDef = data::findTable(tbl::toptemp);
        const data::TableDef* temp1Def = data::findTable(tbl::toptemp1);
        const data::TableDef* eventDef = data::findTable(tbl::topevent);
        const data::TableDef* topDef = data::findTable(tbl::top14);
        QList<data::Record> first, second, results;
        for (const data::Record& e : data::Table(db, tbl::scores).select({}, {}, QStringLiteral("ridnum, id"))) {
            // Go 0 reads pts and go 1 reads pts1. An entry with 30 and 20 lands in both lists, one
            // with 30 and 0 in the first alone, and one without points in neither.
            for (int go = 0; go < 2; ++go) {
                const QString pts = go ? fields::scores::pts1 : fields::scores::pts;
                if (e.integer(pts) <= 0) continue;
                data::Record copy(go ? temp1Def : tempDef);
                copy.copyFieldsFrom(e);
                (go ? second : first) << copy;
            }
        }
        // First-go results are added before second-go ones, and the stable sort keeps that order
        // for equal points in an event. Rows of both lists are read through the toptemp field
        // names, so toptemp1 must share them.
        for (int go = 0; go < 2; ++go)
            for (const data::Record& e : go ? second : first) {
                data::Record r(eventDef);
                r.setText(fields::topevent::ridname, e.text(fields::toptemp::rider));
                r.setInteger(fields::topevent::tpts, e.integer(go ? fields::toptemp::pts1 : fields::toptemp::pts));
                r.setInteger(fields::topevent::taapts,
                             e.integer(go ? fields::toptemp::aapts1 : fields::toptemp::aapts));
                // Each result starts as 1, which lets numrod in top14 count the results summed so
                // far.
                r.setInteger(fields::topevent::numrod, 1);
                r.setInteger(fields::topevent::ridnum, e.integer(fields::toptemp::ridnum));
                r.setText(fields::topevent::event, e.text(fields::toptemp::event));
                results << r;
            }
        std::stable_sort(results.begin(), results.end(), evptsBefore);

        // each member's best results per event, up to `count` (the first always)
        top14.clear();
        QHash<QString, int> at;
        for (const data::Record& r : results) {
            // The separator keeps number and name apart: without it member 1 with event "2D" and
            // member 12 with event "D" would share the key "12D".
            const QString key = QString::number(r.integer(fields::topevent::ridnum)) + QLatin1Char('|') +
                                r.text(fields::topevent::event);
            auto it = at.find(key);
            if (it == at.end()) {
                data::Record row(topDef);
                row.copyFieldsFrom(r);
                // A placeholder; places are known after the sums have been sorted.
                row.setInteger(fields::top14::cnter, 0);
                at.insert(key, top14.size());
                top14 << row;
                continue;
            }
            data::Record& row = top14[*it];
            // Results arrive best first, so stopping at the limit keeps the best: with count = 2,
            // results of 40, 30 and 20 add up to 70. The opening row is stored without this test,
            // so a count of 0 gives the same as 1.
            if (row.integer(fields::top14::numrod) >= count) continue;
            row.setInteger(fields::top14::tpts, row.integer(fields::top14::tpts) + r.integer(fields::topevent::tpts));
            row.setInteger(fields::top14::taapts,
                           row.integer(fields::top14::taapts) + r.integer(fields::topevent::taapts));
            row.setInteger(fields::top14::numrod, row.integer(fields::top14::numrod) + 1);
        }
        // Summing can change the order, hence the second sort: a single 50 came before 30 and 30,
        // but their sum of 60 now leads. Asking evptsBefore both ways finds the ties that name and
        // number then settle.
        std::stable_sort(top14.begin(), top14.end(), [](const data::Record& a, const data::Record& b) {
            if (evptsBefore(a, b)) return true;
            if (evptsBefore(b, a)) return false;
            const QString na = a.text(fields::top14::ridname), nb = b.text(fields::top14::ridname);
            if (na != nb) return na < nb;
            return a.integer(fields::top14::ridnum) < b.integer(fields::top14::ridnum);
        });
        QString event;
        int place = 0;
        for (data::Record& r : top14) {
            if (r.text(fields::top14::event) != event) {
                event = r.text(fields::top14::event);
                place = 0;
            }
            // Equal totals still get different places: 70, 70 and 60 are numbered 1, 2 and 3.
            r.setInteger(fields::top14::cnter, ++place);
        }

        data::Transaction t(db);
        if (!t.ok()) return fail(db.lastError().message);
        // topevent receives all single results, including those beyond the limit; just top14 holds
        // the limited sums.
        if (!fillWorkTable(db, *tempDef, first) || !fillWorkTable(db, *temp1Def, second) ||
            !fillWorkTable(db, *eventDef, results) || !fillWorkTable(db, *topDef, top14))
            return fail(db.lastError().message);
        if (!t.commit()) return fail(db.lastError().message);
    } catch (const std::exception& e) {
        return fail(QString::fromUtf8(e.what()));
    }
    return top14;
}

}  // namespace reports
