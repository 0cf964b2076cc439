#include "reports/topevent.h"

#include "data/database.h"
#include "data/table.h"
#include "data/tablehold.h"
#include "reports/worktable.h"

#include <QHash>
#include <algorithm>

namespace reports {

namespace {

// The evpts order: event descending, then points descending.
bool evptsBefore(const data::Record& a, const data::Record& b)
{
    const QString ea = a.text(QStringLiteral("event")), eb = b.text(QStringLiteral("event"));
    if (ea != eb) return ea > eb;
    return a.integer(QStringLiteral("tpts")) > b.integer(QStringLiteral("tpts"));
}

}  // namespace

data::Result<QList<data::Record>> buildTopEvents(data::Database& db, data::TableUse& use, int count)
{
    const QStringList work{QStringLiteral("toptemp"), QStringLiteral("toptemp1"), QStringLiteral("topevent"), QStringLiteral("top14")};
    const data::Result<data::TableHold> hold = holdWorkTables(use, work);  // for this build only
    if (!hold) return hold.outcome;
    auto fail = [&](const QString& why) {
        return data::Outcome::failed(QStringLiteral("The top event report could not be built: %1").arg(why));
    };
    QList<data::Record> top14;
    try {
        const data::TableDef* tempDef = data::findTable(QStringLiteral("toptemp"));
        const data::TableDef* temp1Def = data::findTable(QStringLiteral("toptemp1"));
        const data::TableDef* eventDef = data::findTable(QStringLiteral("topevent"));
        const data::TableDef* topDef = data::findTable(QStringLiteral("top14"));
        QList<data::Record> first, second, results;
        for (const data::Record& e : data::Table(db, QStringLiteral("scores")).select({}, {}, QStringLiteral("ridnum, id"))) {
            for (int go = 0; go < 2; ++go) {
                const QString pts = go ? QStringLiteral("pts1") : QStringLiteral("pts");
                if (e.integer(pts) <= 0) continue;
                data::Record copy(go ? temp1Def : tempDef);
                copy.copyFieldsFrom(e);
                (go ? second : first) << copy;
            }
        }
        for (int go = 0; go < 2; ++go)
            for (const data::Record& e : go ? second : first) {
                data::Record r(eventDef);
                r.setText(QStringLiteral("ridname"), e.text(QStringLiteral("rider")));
                r.setInteger(QStringLiteral("tpts"), e.integer(go ? QStringLiteral("pts1") : QStringLiteral("pts")));
                r.setInteger(QStringLiteral("taapts"), e.integer(go ? QStringLiteral("aapts1") : QStringLiteral("aapts")));
                r.setInteger(QStringLiteral("numrod"), 1);
                r.setInteger(QStringLiteral("ridnum"), e.integer(QStringLiteral("ridnum")));
                r.setText(QStringLiteral("event"), e.text(QStringLiteral("event")));
                results << r;
            }
        std::stable_sort(results.begin(), results.end(), evptsBefore);

        // each member's best results per event, up to `count` (the first always)
        top14.clear();
        QHash<QString, int> at;
        for (const data::Record& r : results) {
            const QString key = QString::number(r.integer(QStringLiteral("ridnum"))) + QLatin1Char('|') + r.text(QStringLiteral("event"));
            auto it = at.find(key);
            if (it == at.end()) {
                data::Record row(topDef);
                row.copyFieldsFrom(r);
                row.setInteger(QStringLiteral("cnter"), 0);
                at.insert(key, top14.size());
                top14 << row;
                continue;
            }
            data::Record& row = top14[*it];
            if (row.integer(QStringLiteral("numrod")) >= count) continue;
            row.setInteger(QStringLiteral("tpts"), row.integer(QStringLiteral("tpts")) + r.integer(QStringLiteral("tpts")));
            row.setInteger(QStringLiteral("taapts"), row.integer(QStringLiteral("taapts")) + r.integer(QStringLiteral("taapts")));
            row.setInteger(QStringLiteral("numrod"), row.integer(QStringLiteral("numrod")) + 1);
        }
        std::stable_sort(top14.begin(), top14.end(), [](const data::Record& a, const data::Record& b) {
            if (evptsBefore(a, b)) return true;
            if (evptsBefore(b, a)) return false;
            const QString na = a.text(QStringLiteral("ridname")), nb = b.text(QStringLiteral("ridname"));
            if (na != nb) return na < nb;
            return a.integer(QStringLiteral("ridnum")) < b.integer(QStringLiteral("ridnum"));
        });
        QString event;
        int place = 0;
        for (data::Record& r : top14) {
            if (r.text(QStringLiteral("event")) != event) {
                event = r.text(QStringLiteral("event"));
                place = 0;
            }
            r.setInteger(QStringLiteral("cnter"), ++place);
        }

        data::Transaction t(db);
        if (!t.ok()) return fail(db.lastError().message);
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
