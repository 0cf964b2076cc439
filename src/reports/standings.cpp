/*
 * Ranks the members of one event by the sum of their counted entries. The data passes through four
 * lists, one for each work table: matching entries, the counted ones among them, one summed row
 * per member, and the ranked result. The work tables are taken before anything is read, and all
 * lists are finished in memory before the first one is written. The writes then share one
 * transaction, and the ranked list is returned from memory rather than read back.
 */
#include "reports/standings.h"

#include <QHash>
#include <algorithm>

#include "data/database.h"
#include "data/names.h"
#include "data/table.h"
#include "data/tablehold.h"
#include "reports/worktable.h"

namespace reports {

data::Result<QList<data::Record>> buildStandings(data::Database& db, data::TableUse& use, const QString& event,
                                                 int position, int counted)
{
    const QStringList work{tbl::indttmp, tbl::tpts, tbl::indtevnt, tbl::indevent};
    // Taken first, so a table in use elsewhere ends the build before any work is done. The hold
    // lives until the function returns, which is after the commit.
    const data::Result<data::TableHold> hold = holdWorkTables(use, work);  // for this build only
    if (!hold) return hold.outcome;
    auto fail = [&](const QString& why) {
        return data::Outcome::failed(QStringLiteral("The event standings could not be built: %1").arg(why));
    };
    QList<data::Record> standings;
    try {
        const data::TableDef& tmpDef = *data::findTable(tbl::indttmp);
        const data::TableDef& ptsDef = *data::findTable(tbl::tpts);
        const data::TableDef& memberDef = *data::findTable(tbl::indtevnt);
        const data::TableDef& outDef = *data::findTable(tbl::indevent);
        const QString name = event.trimmed();
        QList<data::Record> selected;
        // A blank event selects nothing, yet the build goes on: the four tables are filled from
        // empty lists and the result is an empty ranking, not an error.
        if (!name.isEmpty()) {
            for (const data::Record& e : data::Table(db, tbl::scores).select({}, {}, QStringLiteral("scnum, id"))) {
                if (e.text(fields::scores::event).trimmed() != name) continue;
                if (position > 0 && e.integer(fields::scores::teampos) != position) continue;
                data::Record r(&tmpDef);
                r.copyFieldsFrom(e);
                // rodnum serves as a sort key from here on: 1 for a finals entry, 2 for any other,
                // so ascending order puts finals first. It is set after the copy so that the copy
                // cannot replace it.
                r.setInteger(fields::indttmp::rodnum, e.logical(fields::scores::finalrod) ? 1 : 2);
                // From here pts means the entry's whole total: 10, 0, 5 and 3 become 18. The
                // all-around points are not summed this way and stay as copied.
                r.setInteger(fields::indttmp::pts, e.integer(fields::scores::pts) + e.integer(fields::scores::pts1) +
                                                       e.integer(fields::scores::pts2) +
                                                       e.integer(fields::scores::ptsavg));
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
        // Points are negated so that one ascending comparison sorts them descending. Rows equal in
        // all three keys keep the scnum, id order of the read, which settles the one that counts
        // at the cut-off.
        std::stable_sort(kept.begin(), kept.end(), [](const data::Record& a, const data::Record& b) {
            return std::make_tuple(a.integer(fields::tpts::ridnum), a.integer(fields::tpts::rodnum),
                                   -a.integer(fields::tpts::pts)) < std::make_tuple(b.integer(fields::tpts::ridnum),
                                                                                    b.integer(fields::tpts::rodnum),
                                                                                    -b.integer(fields::tpts::pts));
        });
        QList<data::Record> countedRows;
        qint64 member = -1;
        int place = 0;
        for (data::Record& r : kept) {
            if (r.integer(fields::tpts::ridnum) != member) {
                member = r.integer(fields::tpts::ridnum);
                place = 0;
            }
            // With counted = 2, a finals entry of 5 and others of 20 and 12 count as 5 + 20 = 25;
            // the 12 is dropped although it beats the finals entry. A value of 0 or less counts
            // nothing and leaves the standings empty.
            if (++place > counted) continue;
            // In tpts knt is the row's place within its member; in indtevnt below it is the number
            // of rows summed.
            r.setInteger(fields::tpts::knt, place);
            countedRows << r;
        }
        QList<data::Record> members;
        // Maps a member number to an index in members. An index stays right when the list grows,
        // where a pointer or reference might not.
        QHash<qint64, int> at;
        for (const data::Record& r : countedRows) {
            const qint64 id = r.integer(fields::tpts::ridnum);
            auto it = at.find(id);
            if (it == at.end()) {
                data::Record m(&memberDef);
                // The copy already brings the first row's points, so the additions below are for
                // the member's later rows.
                m.copyFieldsFrom(r);
                m.setInteger(fields::indtevnt::knt, 1);
                at.insert(id, members.size());
                members << m;
                continue;
            }
            data::Record& m = members[*it];
            m.setInteger(fields::indtevnt::pts, m.integer(fields::indtevnt::pts) + r.integer(fields::tpts::pts));
            m.setInteger(fields::indtevnt::aapts, m.integer(fields::indtevnt::aapts) + r.integer(fields::tpts::aapts));
            m.setInteger(fields::indtevnt::knt, m.integer(fields::indtevnt::knt) + 1);
        }
        standings.clear();
        for (const data::Record& m : members) {
            data::Record r(&outDef);
            r.copyFieldsFrom(m);
            standings << r;
        }
        std::stable_sort(standings.begin(), standings.end(), [](const data::Record& a, const data::Record& b) {
            if (a.integer(fields::indevent::pts) != b.integer(fields::indevent::pts))
                return a.integer(fields::indevent::pts) > b.integer(fields::indevent::pts);
            if (a.text(fields::indevent::rider) != b.text(fields::indevent::rider))
                return a.text(fields::indevent::rider) < b.text(fields::indevent::rider);
            return a.integer(fields::indevent::ridnum) < b.integer(fields::indevent::ridnum);
        });

        // One transaction spans the four fills, so the tables are committed as a set.
        data::Transaction t(db);
        if (!t.ok()) return fail(db.lastError().message);
        // The || chain stops at the first fill that fails, so lastError() is read before another
        // fill can run.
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
