#include "reports/worktable.h"

#include "data/table.h"
#include "data/tablehold.h"

#include <stdexcept>
#include <utility>

namespace reports {

data::TableHold holdWorkTables(data::TableUse& use, const QStringList& tables, QString* error)
{
    data::TableHold hold = data::TableHold::exclusive(use, tables);
    if (!hold && error) *error = hold.refusalMessage();
    return hold;
}

bool rebuildWorkTable(data::Database& db, data::TableUse& use, const data::TableDef& def, QList<data::Record>& rows,
                      data::TableHold& hold, QString* error, bool recreate)
{
    data::TableHold mine = holdWorkTables(use, {def.name}, error);
    if (!mine) return false;
    auto failed = [&](const QString& what) {
        if (error) *error = QStringLiteral("The work table %1 could not be built: %2").arg(def.name, what);
        return false;
    };
    try {
        data::Transaction t(db);
        if (!t.ok()) return failed(db.lastError().message);
        if (recreate && !db.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(data::quoteName(def.name))))
            return failed(db.lastError().message);
        if (!db.ensureTable(def)) return failed(db.lastError().message);
        data::Table table(db, def);
        if (!table.zap()) return failed(db.lastError().message);
        for (data::Record& r : rows)
            if (!table.insert(r)) return failed(db.lastError().message);
        if (!t.commit()) return failed(db.lastError().message);
    } catch (const std::exception& e) {
        return failed(QString::fromUtf8(e.what()));
    }
    hold = std::move(mine);
    return true;
}

}  // namespace reports
