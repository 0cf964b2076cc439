#include "reports/indscores.h"

#include "data/table.h"
#include "reports/worktable.h"

#include <algorithm>

namespace reports {

bool buildAllScore(data::Database& db, data::TableUse& use, qint64 rodnum, qint64 ridnum, QList<data::Record>& rows,
                   data::TableHold& hold, QString* error)
{
    const data::TableDef& def = *data::findTable(QStringLiteral("allscore"));
    rows.clear();
    try {
        const QString where = ridnum ? QStringLiteral("rodnum=? AND ridnum=? AND (pts>0 OR aapts>0)") : QStringLiteral("rodnum=? AND (pts>0 OR aapts>0)");
        const QVariantList binds = ridnum ? QVariantList{rodnum, ridnum} : QVariantList{rodnum};
        for (const data::Record& e : data::Table(db, QStringLiteral("scores")).select(where, binds, QStringLiteral("scnum, id"))) {
            data::Record r(&def);
            r.copyFieldsFrom(e);
            rows << r;
        }
    } catch (const std::exception& e) {
        if (error) *error = QString::fromUtf8(e.what());
        return false;
    }
    std::stable_sort(rows.begin(), rows.end(), [](const data::Record& a, const data::Record& b) {
        if (a.text(QStringLiteral("rider")) != b.text(QStringLiteral("rider"))) return a.text(QStringLiteral("rider")) < b.text(QStringLiteral("rider"));
        return a.text(QStringLiteral("rname")) < b.text(QStringLiteral("rname"));
    });
    return rebuildWorkTable(db, use, def, rows, hold, error);
}

}  // namespace reports
