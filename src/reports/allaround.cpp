/*
 * Turns score entries into an all-around ranking in three in-memory stages: entries tagged with
 * the member's sex and rookie mark, one summed row per member, then the rows of the requested sex
 * in ranked order. The three lists are written to their work tables in one transaction at the end,
 * while a hold on those tables lasts for the whole build. A failed write or an exception comes
 * back as a failed outcome.
 */
#include "reports/allaround.h"

#include <QHash>
#include <algorithm>

#include "data/database.h"
#include "data/names.h"
#include "data/table.h"
#include "data/tablehold.h"
#include "reports/worktable.h"

namespace reports {

namespace {

// The same four names are read from tpts2 entries and from tpts1 member rows, so both tables must
// carry them.
const QStringList kGoFields{fields::tpts1::aapts, fields::tpts1::aapts1, fields::tpts1::aapts2,
                            fields::tpts1::aaptsavg};

qint64 fourGo(const data::Record& r)
{
    qint64 s = 0;
    for (const QString& f : kGoFields) s += r.integer(f);
    return s;
}

QString eventColumn(int i)
{
    return QStringLiteral("event%1").arg(i);
}
QString pointsColumn(int i)
{
    return QStringLiteral("event%1pts").arg(i);
}

}  // namespace

data::Result<QList<data::Record>> buildAllAround(data::Database& db, data::TableUse& use, qint64 rodnum, bool allRodeos,
                                                 const QString& sex)
{
    const QStringList work{tbl::tpts2, tbl::tpts1, tbl::tpoints};
    const data::Result<data::TableHold> hold = holdWorkTables(use, work);  // for this build only
    if (!hold) return hold.outcome;
    auto fail = [&](const QString& why) {
        return data::Outcome::failed(QStringLiteral("The all-around report could not be built: %1").arg(why));
    };
    QList<data::Record> ranking;
    try {
        const data::TableDef& def2 = *data::findTable(tbl::tpts2);
        const data::TableDef& def1 = *data::findTable(tbl::tpts1);
        const data::TableDef& defOut = *data::findTable(tbl::tpoints);
        const data::TableDef& riderDef = *data::findTable(tbl::rider);

        QHash<qint64, data::Record> members;  // by member number; a number without a member: no sex, no mark
        for (const data::Record& m : data::Table(db, tbl::rider).select())
            members.insert(m.integer(fields::rider::ridnum), m);
        const int riderWidth = def2.field(fields::tpts2::rider)->width;
        (void)riderDef;

        QList<data::Record> entries;
        // The id order matters later: the sort below is stable, so entries with the same member
        // and event keep it, and that decides which one counts as the first.
        const QList<data::Record> source =
            allRodeos ? data::Table(db, tbl::scores).select({}, {}, QStringLiteral("id"))
                      : data::Table(db, tbl::scores).select(QStringLiteral("rodnum=?"), {rodnum}, QStringLiteral("id"));
        for (const data::Record& e : source) {
            data::Record r(&def2);
            r.copyFieldsFrom(e);
            const auto m = members.constFind(e.integer(fields::scores::ridnum));
            r.setText(fields::tpts2::mf, m == members.constEnd() ? QString() : m->text(fields::rider::morf));
            if (m != members.constEnd() && m->logical(fields::rider::rookie))
                r.setText(fields::tpts2::rider,
                          (e.text(fields::scores::rider).trimmed() + QStringLiteral(" (R)")).left(riderWidth));
            entries << r;
        }
        // Sorting by event within a member makes event1 to event6 fill in name order.
        std::stable_sort(entries.begin(), entries.end(), [](const data::Record& a, const data::Record& b) {
            if (a.integer(fields::tpts2::ridnum) != b.integer(fields::tpts2::ridnum))
                return a.integer(fields::tpts2::ridnum) < b.integer(fields::tpts2::ridnum);
            return a.text(fields::tpts2::event) < b.text(fields::tpts2::event);
        });

        QList<data::Record> perMember;
        // Holds positions in perMember rather than pointers, because appending to the list may
        // move its rows.
        QHash<qint64, int> at;
        for (const data::Record& e : entries) {
            const qint64 id = e.integer(fields::tpts2::ridnum);
            const qint64 sum = fourGo(e);
            const QString event = e.text(fields::tpts2::event);
            auto it = at.find(id);
            // A member's first entry starts the row. With 10 points in event A and then 5 in event
            // B, this branch sets totpoints to 10 and event1 to A with 10; the second entry raises
            // totpoints to 15 and puts B with 5 into event2.
            if (it == at.end()) {
                data::Record row(&def1);
                row.copyFieldsFrom(e);
                row.setInteger(fields::tpts1::totpoints, sum);
                row.setText(eventColumn(1), event);
                row.setInteger(pointsColumn(1), sum);
                at.insert(id, perMember.size());
                perMember << row;
                continue;
            }
            data::Record& row = perMember[*it];
            // sums kept exact, beyond the entry fields' width
            for (const QString& f : kGoFields) row.setRaw(def1.fieldIndex(f), row.integer(f) + e.integer(f));
            // Recomputed from the four running sums, so those must be updated first.
            row.setInteger(fields::tpts1::totpoints, fourGo(row));
            int column = 0;
            for (int i = 1; i <= 6 && !column; ++i)
                if (row.text(eventColumn(i)) == event) column = i;
            if (column) {
                // one rodeo: the first entry's points stay; all rodeos: every entry adds
                if (allRodeos) row.setInteger(pointsColumn(column), row.integer(pointsColumn(column)) + sum);
                continue;
            }
            // event1 was filled when the row was created, so the search starts at 2. A seventh
            // event finds no empty column: its points are in the total, but it is not listed.
            for (int i = 2; i <= 6; ++i)
                if (row.text(eventColumn(i)).isEmpty()) {
                    row.setText(eventColumn(i), event);
                    row.setInteger(pointsColumn(i), sum);
                    break;
                }
        }

        ranking.clear();
        for (const data::Record& r : perMember) {
            // An entry without a member record has an empty mf and drops out here; an empty sex
            // selects nobody.
            if (sex.isEmpty() || r.text(fields::tpts1::mf) != sex) continue;
            if (allRodeos && r.text(eventColumn(1)).trimmed().isEmpty()) continue;
            data::Record out(&defOut);
            out.copyFieldsFrom(r);
            ranking << out;
        }
        // Equal totals fall back to name and then member number. With one row per member number,
        // the order is fully determined.
        std::stable_sort(ranking.begin(), ranking.end(), [](const data::Record& a, const data::Record& b) {
            if (a.integer(fields::tpoints::totpoints) != b.integer(fields::tpoints::totpoints))
                return a.integer(fields::tpoints::totpoints) > b.integer(fields::tpoints::totpoints);
            if (a.text(fields::tpoints::rider) != b.text(fields::tpoints::rider))
                return a.text(fields::tpoints::rider) < b.text(fields::tpoints::rider);
            return a.integer(fields::tpoints::ridnum) < b.integer(fields::tpoints::ridnum);
        });

        // The commit is reached only when all three fills succeeded. tpts2 and tpts1 receive the
        // members of both sexes; only tpoints is filtered.
        data::Transaction t(db);
        if (!t.ok()) return fail(db.lastError().message);
        if (!fillWorkTable(db, def2, entries) || !fillWorkTable(db, def1, perMember) ||
            !fillWorkTable(db, defOut, ranking))
            return fail(db.lastError().message);
        if (!t.commit()) return fail(db.lastError().message);
    } catch (const std::exception& e) {
        return fail(QString::fromUtf8(e.what()));
    }
    return ranking;
}

}  // namespace reports
