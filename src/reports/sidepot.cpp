/*
 * Turns stored entries and fee lines into three lists and leaves them in work tables too. The
 * functions share no state and follow one path: read the source rows in a fixed order, shape them
 * in memory as records of the target table, then pass them to rebuildWorkTable. An exception while
 * reading comes back as a failed outcome. The hold decides how long a table stays taken:
 * buildSidePot uses a local one that ends on return, while the other two work with a hold the
 * caller owns.
 */
#include "reports/sidepot.h"

#include <QSet>
#include <algorithm>

#include "data/database.h"
#include "data/names.h"
#include "data/table.h"
#include "data/tablehold.h"
#include "reports/worktable.h"

namespace reports {

// The rows come back together with the outcome of the rebuild, so a caller must check that outcome
// before relying on jpot itself.
data::Result<QList<data::Record>> buildSidePot(data::Database& db, data::TableUse& use, qint64 rodnum)
{
    const data::TableDef& def = *data::findTable(tbl::jpot);
    QList<data::Record> rows;
    try {
        QList<std::pair<data::Record, qint64>> taken;
        // The order by scnum, then id, is the final tie-break: the stable sort below leaves rows
        // with the same event, time and score in it.
        for (const data::Record& e :
             data::Table(db, tbl::scores)
                 .select(QStringLiteral("rodnum=? AND jackpot<>0"), {rodnum}, QStringLiteral("scnum, id"))) {
            data::Record r(&def);
            r.copyFieldsFrom(e);
            taken.push_back({r, e.integer(fields::scores::scnum)});
        }
        // Time decides before score. Within one event, times 0, 0 and 12 with scores 70, 75 and 80
        // come out as 0/75, 0/70, 12/80.
        std::stable_sort(taken.begin(), taken.end(), [](const auto& a, const auto& b) {
            const data::Record &x = a.first, &y = b.first;
            if (x.text(fields::jpot::event) != y.text(fields::jpot::event))
                return x.text(fields::jpot::event) < y.text(fields::jpot::event);
            if (x.integer(fields::jpot::tyme) != y.integer(fields::jpot::tyme))
                return x.integer(fields::jpot::tyme) < y.integer(fields::jpot::tyme);
            return x.integer(fields::jpot::score) > y.integer(fields::jpot::score);
        });
        for (auto& t : taken) rows << t.first;
    } catch (const std::exception& e) {
        return data::Outcome::failed(QString::fromUtf8(e.what()));
    }
    data::TableHold hold;  // for this build only
    const data::Outcome built = rebuildWorkTable(db, use, def, rows, hold);
    return {rows, built};
}

// A failure while tmpline is being made returns before feeline is touched.
data::Outcome fillFeeLines(data::Database& db, data::TableUse& use, qint64 rodnum, data::TableHold& hold)
{
    try {
        // The list keeps the order of first appearance and the set answers whether a description
        // was already met. Descriptions are compared exactly, so two that differ in case or
        // spacing give two lines.
        QStringList descriptions;
        QSet<QString> seen;
        for (const data::Record& f :
             data::Table(db, tbl::feescore).select(QStringLiteral("rodnum=?"), {rodnum}, QStringLiteral("id"))) {
            const QString d = f.text(fields::feescore::sdesc);
            if (!seen.contains(d)) {
                seen.insert(d);
                descriptions << d;
            }
        }
        const data::TableDef& tmp = *data::findTable(tbl::tmpline);
        QList<data::Record> lines;
        for (const QString& d : descriptions) {
            data::Record r(&tmp);
            r.setText(fields::tmpline::sdesc, d);
            lines << r;
        }
        {
            // The inner block ends this hold before feeline is rebuilt. The caller's hold covers
            // feeline alone.
            data::TableHold through;  // tmpline only while feeline is made from it
            const data::Outcome made = rebuildWorkTable(db, use, tmp, lines, through);
            if (!made.ok()) return made;
        }
        // tmpline was written in first-seen order, and the sort affects just what goes into
        // feeline. No two descriptions are equal here, so an unstable sort still gives one
        // definite order.
        std::sort(lines.begin(), lines.end(), [](const data::Record& a, const data::Record& b) {
            return a.text(fields::tmpline::sdesc) < b.text(fields::tmpline::sdesc);
        });
        QList<data::Record> fee;
        const data::TableDef& def = *data::findTable(tbl::feeline);
        for (const data::Record& l : lines) {
            data::Record r(&def);
            r.copyFieldsFrom(l);
            fee << r;
        }
        return rebuildWorkTable(db, use, def, fee, hold);
    } catch (const std::exception& e) {
        return data::Outcome::failed(QString::fromUtf8(e.what()));
    }
}

data::Result<QList<data::Record>> countTickets(data::Database& db, data::TableUse& use, data::TableHold& hold)
{
    const data::TableDef& def = *data::findTable(tbl::tktcount);
    QList<data::Record> rows;
    try {
        // Reading by id decides the result, because an entry can join just the rows that earlier
        // entries opened. "Team Roping" followed by "Team" gives one row with count 2, while
        // "Team" followed by "Team Roping" gives two rows.
        for (const data::Record& e : data::Table(db, tbl::scores).select({}, {}, QStringLiteral("id"))) {
            const qint64 member = e.integer(fields::scores::ridnum);
            const QString event = e.text(fields::scores::event).trimmed();
            data::Record* row = nullptr;
            for (data::Record& r : rows) {
                if (r.integer(fields::tktcount::ridnum) != member) continue;
                const QString counted = r.text(fields::tktcount::event).trimmed();
                if (counted == event || data::prefixMatch(counted, event)) {
                    // The pointer stays valid because nothing is appended to rows between here and
                    // its last use; the branch that appends goes straight on to the next entry.
                    row = &r;
                    break;
                }
            }
            if (!row) {
                data::Record r(&def);
                r.setInteger(fields::tktcount::ridnum, member);
                // The event is stored as the entry has it; trimming is done for the comparison
                // alone.
                r.setText(fields::tktcount::event, e.text(fields::scores::event));
                r.setText(fields::tktcount::rider, e.text(fields::scores::rider));
                r.setInteger(fields::tktcount::cnt, 1);
                r.setInteger(fields::tktcount::bknum, e.integer(fields::scores::bknum));
                rows << r;
                continue;
            }
            row->setInteger(fields::tktcount::cnt, row->integer(fields::tktcount::cnt) + 1);
            // The row keeps the first book number that is not 0: entries with 0, 7 and 9 leave 7.
            if (row->integer(fields::tktcount::bknum) == 0)
                row->setInteger(fields::tktcount::bknum, e.integer(fields::scores::bknum));
        }
    } catch (const std::exception& e) {
        return data::Outcome::failed(QString::fromUtf8(e.what()));
    }
    // Sorted after counting, since the search above depends on the order in which rows were
    // opened.
    std::stable_sort(rows.begin(), rows.end(), [](const data::Record& a, const data::Record& b) {
        if (a.integer(fields::tktcount::ridnum) != b.integer(fields::tktcount::ridnum))
            return a.integer(fields::tktcount::ridnum) < b.integer(fields::tktcount::ridnum);
        return a.text(fields::tktcount::event) < b.text(fields::tktcount::event);
    });
    const data::Outcome built = rebuildWorkTable(db, use, def, rows, hold);
    return {rows, built};
}

}  // namespace reports
