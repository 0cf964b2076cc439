/*
 * Selects the scoring entries of one rodeo, copies them into allscore records, sorts them and
 * rebuilds the work table from the sorted list. A failed query returns before the rebuild.
 */
#include "reports/indscores.h"

#include <algorithm>

#include "data/names.h"
#include "data/table.h"
#include "reports/worktable.h"

namespace reports {

data::Result<QList<data::Record>> buildAllScore(data::Database& db, data::TableUse& use, qint64 rodnum, qint64 ridnum,
                                                data::TableHold& hold)
{
    const data::TableDef& def = *data::findTable(tbl::allscore);
    QList<data::Record> rows;
    try {
        // The placeholders here and the binds below must change together: member 0 drops both the
        // ridnum condition and its value.
        const QString where = ridnum ? QStringLiteral("rodnum=? AND ridnum=? AND (pts>0 OR aapts>0)")
                                     : QStringLiteral("rodnum=? AND (pts>0 OR aapts>0)");
        const QVariantList binds = ridnum ? QVariantList{rodnum, ridnum} : QVariantList{rodnum};
        for (const data::Record& e : data::Table(db, tbl::scores).select(where, binds, QStringLiteral("scnum, id"))) {
            data::Record r(&def);
            r.copyFieldsFrom(e);
            rows << r;
        }
    } catch (const std::exception& e) {
        return data::Outcome::failed(QString::fromUtf8(e.what()));
    }
    // QString's own order compares character codes, so capitals sort before small letters. Rows
    // with equal rider and rodeo name keep the query's scnum, id order.
    std::stable_sort(rows.begin(), rows.end(), [](const data::Record& a, const data::Record& b) {
        if (a.text(fields::allscore::rider) != b.text(fields::allscore::rider))
            return a.text(fields::allscore::rider) < b.text(fields::allscore::rider);
        return a.text(fields::allscore::rname) < b.text(fields::allscore::rname);
    });
    const data::Outcome built = rebuildWorkTable(db, use, def, rows, hold);
    return {rows, built};
}

}  // namespace reports
