/*
 * Collects the team entries of one rodeo that have no partner and refills the trorphans work table
 * with them. Scores rows are read from the database, copied field by field into trorphans records,
 * sorted in memory and handed to rebuildWorkTable. The caller gets both the rows and the outcome
 * of that rebuild.
 */
#include "reports/orphans.h"

#include <algorithm>

#include "data/names.h"
#include "data/table.h"
#include "reports/worktable.h"

namespace reports {

data::Result<QList<data::Record>> buildOrphans(data::Database& db, data::TableUse& use, qint64 rodnum,
                                               data::TableHold& hold)
{
    const data::TableDef& def = *data::findTable(tbl::trorphans);
    QList<data::Record> rows;
    try {
        for (const data::Record& e : data::Table(db, tbl::scores)
                                         .select(QStringLiteral("rodnum=? AND teampos IN (1, 2) AND ridnumt=0"),
                                                 {rodnum}, QStringLiteral("scnum, id"))) {
            data::Record r(&def);
            r.copyFieldsFrom(e);
            rows << r;
        }
    } catch (const std::exception& e) {
        // A failed read returns before the rebuild, so rebuildWorkTable never runs on a partial
        // list.
        return data::Outcome::failed(QString::fromUtf8(e.what()));
    }
    // The sort is stable, so entries equal in all three keys keep the scnum, id order of the
    // select.
    std::stable_sort(rows.begin(), rows.end(), [](const data::Record& a, const data::Record& b) {
        return std::make_tuple(a.integer(fields::trorphans::teampos), a.text(fields::trorphans::event),
                               a.text(fields::trorphans::rider)) <
               std::make_tuple(b.integer(fields::trorphans::teampos), b.text(fields::trorphans::event),
                               b.text(fields::trorphans::rider));
    });
    const data::Outcome built = rebuildWorkTable(db, use, def, rows, hold);
    return {rows, built};
}

}  // namespace reports
