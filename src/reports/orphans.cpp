#include "reports/orphans.h"

#include "data/table.h"
#include "reports/worktable.h"

#include <algorithm>

namespace reports {

bool buildOrphans(data::Database& db, data::TableUse& use, qint64 rodnum, QList<data::Record>& rows, data::TableHold& hold,
                  QString* error)
{
    const data::TableDef& def = *data::findTable(QStringLiteral("trorphans"));
    rows.clear();
    try {
        for (const data::Record& e : data::Table(db, QStringLiteral("scores"))
                                         .select(QStringLiteral("rodnum=? AND teampos IN (1, 2) AND ridnumt=0"), {rodnum},
                                                 QStringLiteral("scnum, id"))) {
            data::Record r(&def);
            r.copyFieldsFrom(e);
            rows << r;
        }
    } catch (const std::exception& e) {
        if (error) *error = QString::fromUtf8(e.what());
        return false;
    }
    std::stable_sort(rows.begin(), rows.end(), [](const data::Record& a, const data::Record& b) {
        return std::make_tuple(a.integer(QStringLiteral("teampos")), a.text(QStringLiteral("event")), a.text(QStringLiteral("rider"))) <
               std::make_tuple(b.integer(QStringLiteral("teampos")), b.text(QStringLiteral("event")), b.text(QStringLiteral("rider")));
    });
    return rebuildWorkTable(db, use, def, rows, hold, error);
}

}  // namespace reports
