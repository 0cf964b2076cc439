#include "reports/standings.h"

#include "data/database.h"
#include "data/table.h"
#include "data/tablehold.h"
#include "reports/worktable.h"

#include <QHash>
#include <algorithm>

namespace reports {

data::Result<QList<data::Record>> buildStandings(data::Database& db, data::TableUse& use, const QString& event,
                                                 int position, int counted)
{
    const QStringList work{QStringLiteral("indttmp"), QStringLiteral("tpts"), QStringLiteral("indtevnt"), QStringLiteral("indevent")};
    const data::Result<data::TableHold> hold = holdWorkTables(use, work);  // for this build only
    if (!hold) return hold.outcome;
    auto fail = [&](const QString& why) {
        return data::Outcome::failed(QStringLiteral("The event standings could not be built: %1").arg(why));
    };
    QList<data::Record> standings;
    try {
        const data::TableDef& tmpDef = *data::findTable(QStringLiteral("indttmp"));
        const data::TableDef& ptsDef = *data::findTable(QStringLiteral("tpts"));
        const data::TableDef& memberDef = *data::findTable(QStringLiteral("indtevnt"));
        const data::TableDef& outDef = *data::findTable(QStringLiteral("indevent"));
        const QString name = event.trimmed();
        QList<data::Record> selected;
        if (!name.isEmpty()) {
            for (const data::Record& e : data::Table(db, QStringLiteral("scores")).select({}, {}, QStringLiteral("scnum, id"))) {
                if (e.text(QStringLiteral("event")).trimmed() != name) continue;
                if (position > 0 && e.integer(QStringLiteral("teampos")) != position) continue;
                data::Record r(&tmpDef);
                r.copyFieldsFrom(e);
                r.setInteger(QStringLiteral("rodnum"), e.logical(QStringLiteral("finalrod")) ? 1 : 2);
                r.setInteger(QStringLiteral("pts"), e.integer(QStringLiteral("pts")) + e.integer(QStringLiteral("pts1")) +
                                                        e.integer(QStringLiteral("pts2")) + e.integer(QStringLiteral("ptsavg")));
                selected << r;
            }
        }
        // member, finals first, points descending: each member's first `counted` rows count
        QList<data::Record> kept;
        for (const data::Record& s : selected) {
            data::Record r(&ptsDef);
            r.copyFieldsFrom(s);
            kept << r;
        }
        std::stable_sort(kept.begin(), kept.end(), [](const data::Record& a, const data::Record& b) {
            return std::make_tuple(a.integer(QStringLiteral("ridnum")), a.integer(QStringLiteral("rodnum")), -a.integer(QStringLiteral("pts"))) <
                   std::make_tuple(b.integer(QStringLiteral("ridnum")), b.integer(QStringLiteral("rodnum")), -b.integer(QStringLiteral("pts")));
        });
        QList<data::Record> countedRows;
        qint64 member = -1;
        int place = 0;
        for (data::Record& r : kept) {
            if (r.integer(QStringLiteral("ridnum")) != member) {
                member = r.integer(QStringLiteral("ridnum"));
                place = 0;
            }
            if (++place > counted) continue;
            r.setInteger(QStringLiteral("knt"), place);
            countedRows << r;
        }
        QList<data::Record> members;
        QHash<qint64, int> at;
        for (const data::Record& r : countedRows) {
            const qint64 id = r.integer(QStringLiteral("ridnum"));
            auto it = at.find(id);
            if (it == at.end()) {
                data::Record m(&memberDef);
                m.copyFieldsFrom(r);
                m.setInteger(QStringLiteral("knt"), 1);
                at.insert(id, members.size());
                members << m;
                continue;
            }
            data::Record& m = members[*it];
            m.setInteger(QStringLiteral("pts"), m.integer(QStringLiteral("pts")) + r.integer(QStringLiteral("pts")));
            m.setInteger(QStringLiteral("aapts"), m.integer(QStringLiteral("aapts")) + r.integer(QStringLiteral("aapts")));
            m.setInteger(QStringLiteral("knt"), m.integer(QStringLiteral("knt")) + 1);
        }
        standings.clear();
        for (const data::Record& m : members) {
            data::Record r(&outDef);
            r.copyFieldsFrom(m);
            standings << r;
        }
        std::stable_sort(standings.begin(), standings.end(), [](const data::Record& a, const data::Record& b) {
            if (a.integer(QStringLiteral("pts")) != b.integer(QStringLiteral("pts"))) return a.integer(QStringLiteral("pts")) > b.integer(QStringLiteral("pts"));
            if (a.text(QStringLiteral("rider")) != b.text(QStringLiteral("rider"))) return a.text(QStringLiteral("rider")) < b.text(QStringLiteral("rider"));
            return a.integer(QStringLiteral("ridnum")) < b.integer(QStringLiteral("ridnum"));
        });

        data::Transaction t(db);
        if (!t.ok()) return fail(db.lastError().message);
        if (!fillWorkTable(db, tmpDef, selected) || !fillWorkTable(db, ptsDef, countedRows) ||
            !fillWorkTable(db, memberDef, members) || !fillWorkTable(db, outDef, standings))
            return fail(db.lastError().message);
        if (!t.commit()) return fail(db.lastError().message);
    } catch (const std::exception& e) {
        return fail(QString::fromUtf8(e.what()));
    }
    return standings;
}

}  // namespace reports
